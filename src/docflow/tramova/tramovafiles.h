// Client of the document-flow file service. JSON calls go through TTramovaRequest; the two
// multipart uploads and the two downloads are plain HTTP exchanges with long time-outs.
#pragma once

#include "tramovafilescontract.h"
#include "tramovahttp.h"
#include "tramovarequestcontract.h"

class TTramovaFiles final : public ITramovaFilesContract
{
public:
    static constexpr int kTempoLimiteArquivos = 900000;
    static constexpr const char* kUserAgent
        = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/58.0.3029.96 Safari/537.36";

    static ITramovaFiles New();

    bool SubstituirArquivo(const TTramovaFilesArquivo& AArquivo) override;
    bool AlterarCadastro(const TTramovaFilesCadastro& ACadastro) override;
    QByteArray Download(qint64 AIdArquivo) override;
    QByteArray DownloadPades(qint64 AIdArquivo) override;
    qint64 CriarCadastro(const TTramovaFilesCadastro& ACadastro) override;
    bool RelacionarPastas(const QString& APastaPai, const QString& APastaFilha) override;
    qint64 CriarPastaNaRaiz(const TTramovaFilesPasta& APasta) override;
    qint64 CriarPasta(const TTramovaFilesPasta& APasta, qint64 APastaPai) override;
    qint64 EnviarArquivo(const TTramovaFilesArquivo& AArquivo) override;
    qint64 BuscarCadastro(const TTramovaFilesCadastro& ACadastro) override;
    qint64 GetPastaRaiz(qint64 AIdCadastro) override;
    qint64 GetPastaPorDescricao(const QString& ADescricao, qint64 AIdCadastro) override;
    void AssinarArquivo(const QByteArray& ACertificado, const QString& ASenha, qint64 AIdArquivo) override;
    void SolicitarAssinatura(qint64 AIdArquivo) override;
    void OcultarArquivo(qint64 AIdArquivo) override;
    void MoverArquivo(qint64 AIdArquivo, qint64 AIdPasta) override;
    void ExcluirArquivo(qint64 AIdArquivo) override;
    void ExcluirPasta(qint64 AIdPasta) override;
    void ExcluirCadastro(qint64 AIdCadastro) override;
    void ExcluirRelacionamento(qint64 APastaPai, qint64 APastaFilha) override;

    // Inactivity limit of the uploads and downloads (900000 ms unless changed, e.g. by tests).
    void setTempoLimiteArquivos(int ms) { m_tempoLimiteArquivos = ms; }

private:
    // A JSON request on the API base address: with the access token when one is held, else with
    // the fallback account's Basic credentials.
    ITramovaRequest NovaRequisicao(const QString& recurso) const;
    void AlterarArquivo(qint64 AIdArquivo, const QJsonObject& alteracao);
    // Upload/download exchange with the headers of the file transfers.
    TTramovaHttpPedido pedidoArquivo(const QByteArray& verbo, const QString& caminho) const;
    TTramovaHttpPedido pedidoMultipart(const QByteArray& verbo, const QString& caminho,
                                       const TTramovaFilesArquivo& AArquivo) const;
    QByteArray baixar(const QString& caminho);

    int m_tempoLimiteArquivos = kTempoLimiteArquivos;
};

namespace tramovafiles {
// The message of a refused upload/download: the status line unless the answer is JSON, then its
// "error" text (the "error" of every element, joined with CR LF, for a list).
QString ErroDoServico(const TTramovaHttpResposta& resposta);
// The message of a refused JSON call: the answer's "error", else the whole answer text.
QString ErroDaResposta(const ITramovaRequestContract& requisicao);
} // namespace tramovafiles
