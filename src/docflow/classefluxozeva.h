// The one object through which the program talks to the document-flow service about
// attachments: reads the integration settings of INTEGRACAO, logs the session user in, fills
// the process-wide Tramova configuration, and finds or creates the attachment folders, uploads,
// downloads and removes files. Created and held only by TdmIntegra.
//
// Threads: it may be built on a pool thread and used on the user-interface thread afterwards,
// so it keeps no connection and no network client between calls: every settings read attaches
// anew (and detaches) on the calling thread, and every operation makes its own service client.
#pragma once

#include "recordcadpasta.h"

#include "docflow/tramova/tramovacontract.h"
#include "docflow/tramova/tramovafilesarquivo.h"
#include "docflow/tramova/tramovafilespasta.h"

#include "platform/fb/attachment.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QUrl>

#include <functional>

namespace orvek::app {
class TFDConnection;
}
#include <memory>
#include <optional>

// Everything a facade is built from.
struct TFluxoZEVAEntrada
{
    fb::ConnectParams conexao; // the exercise database and the suite's database login
    QString login;             // session user
    QString senha;             // never logged
    QString idEmpresa = QStringLiteral("-1");
    // The session's partition: the flow settings and the user's identity are read in it (-1: a
    // database without partitions, or none given, and every row is read).
    int particao = -1;
    QString fallbackUsuario; // the file service's fallback account (settings)
    QString fallbackSenha;
    // The login-failure dialog belongs to the user-interface thread: a facade built elsewhere
    // leaves it to the one built there, which reports the same failure.
    bool mostraFalhaLogin = true;
};

class TFluxoZEVA
{
public:
    // Database path, session login and password, entity ("-1"); the database login and the
    // fallback account come from the program's settings. Never raises for database or service
    // failures: they end up in MsgErroLogin and the flags.
    TFluxoZEVA(const QString& StringConexao, const QString& Login, const QString& Senha, const QString& AIdEmpresa);
    explicit TFluxoZEVA(const TFluxoZEVAEntrada& entrada);
    ~TFluxoZEVA();
    TFluxoZEVA(const TFluxoZEVA&) = delete;
    TFluxoZEVA& operator=(const TFluxoZEVA&) = delete;

    // The settings file keys of the fallback account (ORVEK9.INI).
    static TFluxoZEVAEntrada entradaDasConfiguracoes(const QString& StringConexao, const QString& Login,
                                                     const QString& Senha, const QString& AIdEmpresa);

    QString IdEmpresa() const;
    void setIdEmpresa(const QString& v);
    bool Integrado() const;
    bool LoginEfetuado() const;
    bool HabilitaServidorArquivos() const { return LoginEfetuado(); }
    bool PermiteProcesso() const;
    void setPermiteProcesso(bool v);
    bool IntegradoAPIArquivos();
    QString MsgErroLogin() const;
    QString Login() const { return FLogin; }
    QString LogInicializacao() const;
    QString ConfUrlAPI();
    QString ConfUrlFluxo();

    // Attachment operations.
    RecordCadPasta CriarPastaVirtualAnexos(const TTramovaFilesPasta& ADadosPasta, const QString& AIdRegistro,
                                           const QString& ATabela, bool ASubPasta = false,
                                           const QString& AIdPastaRaiz = QString());
    RecordCadPasta CriarCadastroAnexos(const QString& AIdRegistro, const QString& ATabela, const QString& ANomePasta);
    // -1 without a descriptor; 0 and the message on failure.
    qint64 UploadArquivo(QString& AMsgErroOutput, const TTramovaFilesArquivo* AArquivo);
    // The bytes, or nothing when the service sent an empty file or the download failed (message set).
    std::optional<QByteArray> DownloadArquivo(QString& AMsgErroOutput, qint64 AIdArquivo);
    // The same, raising std::runtime_error with the message when the download fails.
    std::optional<QByteArray> DownloadArquivo(qint64 AIdArquivo);
    bool RemoverArquivo(QString& AMsgErroOutput, qint64 AIdArquivo);

    RecordCadPasta GetConfBucketCancelamento();
    RecordCadPasta CriarBucketLogCancelamento();
    void MoverArquivoPasta(qint64 AIdArquivo, qint64 AIdPasta);
    bool MoverArquivoLogCancelamento(QString& AMsgErroOutput, qint64 AIdArquivo);
    void ExcluirPastaVirtualAnexos(qint64 AId, const QString& ATpId);
    void RelacionarPasta(const QString& APastaPai, const QString& APastaFilha);
    void ExcluirRelacionamentoPasta(const QString& APastaPai, const QString& APastaFilha);
    void CarregarPastaVirtual(const QString& AIDCadastro, const QString& AIDPasta);
    bool AssinarArquivoUsuarioLogado(qint64 AIdArquivo, const QString& ACaminhoCertificado, const QString& ASenha,
                                     QString& AMsgErroOutput);
    bool AssinarDocumentos();
    QString TokenAcessoUsuario() const;
    std::optional<QByteArray> DownloadArquivoPAdES(QString& AMsgErroOutput, qint64 AIdArquivo);

    // Sends the file into a new folder of a new register (aNovoProcesso) or of register
    // aIdCadastro and opens the flow's web page on it, logged in with a one-time key: a new
    // process, or the send page of flow aIdFluxo. The file is deleted at the end, whatever
    // happens; failures raise ETramova. aHandle (the calling window) is not needed here: the
    // desktop's browser opens the page.
    void Processo(const QString& aNomeArquivo, quintptr aHandle, bool aNovoProcesso, const QString& aIdFluxo,
                  qint64 aIdCadastro);

    // How a web address reaches the user's browser (the desktop services by default). Tests put a
    // recorder here; an empty function restores the default. Answers the one it replaces.
    using TAbreEndereco = std::function<bool(const QUrl&)>;
    static TAbreEndereco setAbreEndereco(TAbreEndereco AAbre);

private:
    void SetConexao();
    void GetParametros();
    bool GetToken();
    QString LeIntegracao(const QString& Campo, const QString& Sistema);
    // An address of the flow's settings, else the attachments' (blank when neither can be read).
    QString LeUrl(const QString& ACampoFluxo, const QString& ACampoAnexos);
    void gravaIntegracao(orvek::app::TFDConnection& c, const QString& campo, const QString& valor);
    void log(const QString& html);
    void erroLogin(const QString& html);
    std::optional<QByteArray> baixa(QString& AMsgErroOutput, qint64 AIdArquivo, bool pades);

    TFluxoZEVAEntrada FEntrada;
    QString FLogin;
    QString FLoginFlow;
    QString FSenha;
    QString FConfIntegrado;
    QString FAssinaDigital;
    QString FConfIntegraAPI;
    qint64 FIdEmpresa = -1;
    bool FIntegrado = false;
    bool FLoginEfetuado = false;
    QString FTokenAccess;
    QString FTokenRefresh;
    bool FPermiteProcesso = false;
    QString FMsgErroLogin;
    QString FLogInicializacao;
    ITramova FTramovaContract;
    mutable QMutex FMutex; // the flags and texts read while another thread may set PermiteProcesso
};
