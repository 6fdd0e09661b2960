#pragma once
// The general settings of the court module (screen "Configurações Gerais"): what is kept where
// and how it is saved, without widgets.
//
//   ConfiguracoesGerais cfg(ResolveContexto({}));
//   OpcoesGerais o = cfg.carrega();           // parameter file, client row, INI, counters
//   o.nivelDetalha = 1; o.contadores[0] = {true, "12"};
//   cfg.confirma(o);                          // false after any failure (message already shown)
//
// Stores:
// - PARAM_ZOVEV_PCASP.XML beside the executable: LOCAL_APLIC, the court program's folder;
// - the partition's CADCLI row: the court options, each change posted and applied at once;
// - TCEMTPARAM.INI [ZOVEV] in the data folder "D": DATAMOVDIARIO and DATATEMPESTIVO;
// - PR_SEQGERENCIA: the counters of five contract and participant files of the exercise and the
//   bid-document counters dated by day. Every read and write of a counter is restricted to the
//   session's partition, and new rows carry it, so one partition never moves another's counters.
// A failure stops the confirmation where it happened and is reported; the success message is
// shown only when everything was stored.
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace orvek::app {

class TCadCli;
class TFDConnection;

// What the settings screens reach outside themselves; empty members take the program's own
// (the main data module's exercise connection and client parameters, the resolver's folders).
struct ContextoConfiguracoes
{
    TFDConnection* conexao = nullptr;
    TCadCli* cadCli = nullptr;
    QString pastaExecutavel; // with a trailing separator; where PARAM_ZOVEV_PCASP.XML lives
    QString arquivoIni;      // TCEMTPARAM.INI
};
// Fills the empty members. Throws when the main data module is not there to give them.
ContextoConfiguracoes ResolveContexto(ContextoConfiguracoes c);

inline constexpr char16_t kArquivoParametrosAplic[] = u"PARAM_ZOVEV_PCASP.XML";
inline constexpr char16_t kArquivoTCEMTPARAM[] = u"TCEMTPARAM.INI";
inline constexpr char16_t kSecaoZOVEV[] = u"ZOVEV";
inline constexpr char16_t kTabelaDocumentoLicitacao[] = u"PROCESSO_LICITATORIO_DOCUMENTO.XML";

// LOCAL_APLIC of the parameter file; empty when the file does not exist. Throws PacketError when
// it cannot be read.
QString LeLocalAplic(const QString& arquivo);
// Writes the one-row packet (UTF-8 form) with LOCAL_APLIC. The new file replaces the old one only
// once it is complete. Throws PacketError.
void GravaLocalAplic(const QString& arquivo, const QString& pasta);
// The folder as it is saved: a final separator is added when missing, "/" when the text holds a
// "/" anywhere, else "\" (an empty text becomes a single "\").
QString CompletaPastaAplic(const QString& pasta);

// The five counter files of the screen, in its order.
const QStringList& TabelasContadores();

// The option groups kept in CADCLI: column and stored value of each choice (index 0, 1).
struct GrupoOpcao
{
    const char* coluna;
    const char* valores[2];
};
// In saving order: detail level, contract number, bid number, only-with-records, signature,
// revenue-expense check.
const std::array<GrupoOpcao, 6>& GruposOpcoes();

struct OpcoesGerais
{
    // Chosen index of each option group (GruposOpcoes order); -1: no choice.
    std::array<int, 6> grupos{-1, -1, -1, -1, -1, -1};
    QString anoInscricao;
    bool dataMovFinal = false; // "Data Final do Exercicio Anterior"
    QString localAplic;
    std::optional<int> remanejamento; // 1..12
    struct Contador
    {
        bool ativo = false;
        QString valor; // last number used
    };
    std::array<Contador, 5> contadores;

    // Index of the detail-level group ("01 - Modalidade de Aplicação" is 0).
    static constexpr int NivelDetalha = 0;
};

// The counter rows of PR_SEQGERENCIA of the partition.
class SequenciasGerencia
{
public:
    SequenciasGerencia(TFDConnection& conexao, TCadCli* cadCli);

    // ULTSEQ of the row IDPESSOA 1, ANO, TABELA; nullopt when there is no such row.
    std::optional<QString> contador(const QString& tabela, const QString& ano);
    // Inserts the row when the file has none in the exercise, then sets its ULTSEQ.
    void gravaContador(const QString& tabela, const QString& ano, qint64 valor);
    void removeContador(const QString& tabela, const QString& ano);

    // The bid-document row dated latest strictly before `data`.
    struct Documento
    {
        QDate data;
        QString ultseq;
    };
    std::optional<Documento> documentoAnterior(const QDate& data);
    // "Atualizar": replaces the bid-document row of the day before `data` (the latest earlier row's
    // date, or the day before) with `sequencia`, in one transaction. Throws; nothing is kept then.
    QDate gravaDocumento(const QDate& data, const QString& sequencia);

private:
    // Its statements keep to the session's partition through the connection's units of work.
    TFDConnection& m_conexao;
    [[maybe_unused]] TCadCli* m_cadCli;
};

class ConfiguracoesGerais
{
public:
    explicit ConfiguracoesGerais(const ContextoConfiguracoes& contexto);
    ~ConfiguracoesGerais();

    const ContextoConfiguracoes& contexto() const { return m_ctx; }
    QString arquivoParametros() const;
    QString exercicio() const;

    // Everything but DATATEMPESTIVO, as the screen shows it; the client row is read again
    // (what was not applied is dropped). Throws on a database or file error.
    OpcoesGerais carrega();
    // [ZOVEV] DATATEMPESTIVO (empty when absent).
    QString dataTempestivo() const;

    // "Confirmar": saves every setting but the bid-document counter and DATATEMPESTIVO, in the
    // screen's order. localAplic comes back completed with its separator. Returns false, after
    // showing why, as soon as one store fails; shows "Alteração efetuada com Sucesso!!!" when all
    // were saved.
    bool confirma(OpcoesGerais& opcoes);

    // "Atualizar": the bid-document counter of the reference month and DATATEMPESTIVO (the date
    // as DD/MM/YYYY). Shows the success message, or the error (nothing then changed).
    bool atualizaSequencia(const QDate& data, const QString& sequencia);

    SequenciasGerencia& sequencias() { return m_seq; }
    TClientDataSet& cliente() { return m_cds; }

private:
    bool gravaCliente(const QString& coluna, const fb::Value& valor);

    ContextoConfiguracoes m_ctx;
    TFDQuery m_query;
    TClientDataSet m_cds;
    SequenciasGerencia m_seq;
};

} // namespace orvek::app
