#include "classefluxozeva.h"

#include "uintegrafluxo.h"

#include "docflow/filemanager/filemanager.h"
#include "docflow/tramova/guidutils.h"
#include "docflow/tramova/tramova.h"
#include "docflow/tramova/tramovaconfig.h"
#include "docflow/tramova/tramovaerror.h"
#include "docflow/tramova/tramovafilescadastro.h"

#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/ini_programa.h"
#include "app/shared/mensagens.h"

#include "platform/fb/error.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <stdexcept>

namespace {

const QString kFluxo = QStringLiteral("FLUXO");
const QString kAnexos = QStringLiteral("DB_ANEXOS");

QString esc(const QString& s)
{
    return s.toHtmlEscaped();
}

QString mensagemDe(const std::exception& e)
{
    if (const auto* t = dynamic_cast<const ETramova*>(&e))
        return t->mensagem();
    if (const auto* f = dynamic_cast<const fb::Error*>(&e))
        return f->message();
    return QString::fromUtf8(e.what());
}

// A stored cancellation-log id; the two old sample ids and anything non-numeric count as 0.
qint64 idConfigurado(const QString& valor, qint64 amostra)
{
    bool ok = false;
    const qint64 n = valor.trimmed().toLongLong(&ok);
    if (!ok || n == amostra)
        return 0;
    return n;
}

QMutex& abreMutex()
{
    static QMutex m;
    return m;
}
TFluxoZEVA::TAbreEndereco& abreEndereco()
{
    static TFluxoZEVA::TAbreEndereco f;
    return f;
}

QString codifica(const QString& s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

// Deletes the file when the scope ends, also through an exception.
class ApagaAoSair
{
public:
    explicit ApagaAoSair(QString caminho) : m_caminho(std::move(caminho)) {}
    ~ApagaAoSair() { QFile::remove(m_caminho); }
    ApagaAoSair(const ApagaAoSair&) = delete;
    ApagaAoSair& operator=(const ApagaAoSair&) = delete;

private:
    QString m_caminho;
};

// The address Processo opens: the service's login page with the one-time key, going on to the
// send page of a new process or of an existing flow.
QString enderecoProcesso(const QString& AUrlBase, const QString& AChave, bool ANovoProcesso, const QString& AIdFluxo,
                         qint64 AIdPasta)
{
    // The base is kept with its final "/": no second one before "credentials".
    QString base = AUrlBase.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The key is a query value: encoded, so that "&", "+" or "=" in it stay part of it. The flow
    // id sits in a path inside continueTo, which is itself a query value: encoded for the inner
    // address, then again for the outer one.
    QString endereco = base + QStringLiteral("/credentials/login?sys=KDW&key=") + codifica(AChave);
    if (ANovoProcesso)
        endereco += QStringLiteral("&continueTo=%2Fadmin%2Finbox%2Fsend%3FfolderId%3D") + QString::number(AIdPasta);
    else
        endereco += QStringLiteral("&continueTo=%2Fadmin%2Finbox%2Fsend/%2F") + codifica(codifica(AIdFluxo))
                    + QStringLiteral("%3Fsys%3DKDW%26type%3D1%26folderId%3D") + QString::number(AIdPasta);
    return endereco;
}

} // namespace

TFluxoZEVAEntrada TFluxoZEVA::entradaDasConfiguracoes(const QString& StringConexao, const QString& Login,
                                                      const QString& Senha, const QString& AIdEmpresa)
{
    TFluxoZEVAEntrada e;
    const orvek::ini::ConfiguracaoPrograma& cfg = orvek::ini::configuracaoPrograma();
    e.conexao.database = StringConexao;
    e.conexao.user = cfg.usuarioBanco;
    e.conexao.password = cfg.senhaBanco;
    e.login = Login;
    e.senha = Senha;
    e.idEmpresa = AIdEmpresa;
    e.fallbackUsuario = orvek::ini::valorConfiguracao(QStringLiteral("ArquivosUsuario"));
    e.fallbackSenha = orvek::ini::valorConfiguracao(QStringLiteral("ArquivosSenha"));
    return e;
}

TFluxoZEVA::TFluxoZEVA(const QString& StringConexao, const QString& Login, const QString& Senha, const QString& AIdEmpresa)
    : TFluxoZEVA(entradaDasConfiguracoes(StringConexao, Login, Senha, AIdEmpresa))
{
}

TFluxoZEVA::TFluxoZEVA(const TFluxoZEVAEntrada& entrada) : FEntrada(entrada)
{
    FConfIntegrado.clear();
    FAssinaDigital.clear();
    FConfIntegraAPI.clear();
    log(QStringLiteral("<p>TFluxoZEVA.Create<ul><li>StringConexao=\"") + esc(entrada.conexao.database)
        + QStringLiteral("\"</li><li>Login=\"") + esc(entrada.login) + QStringLiteral("\"</li></ul></p>"));
    bool ok = false;
    const int id = entrada.idEmpresa.trimmed().toInt(&ok);
    FIdEmpresa = ok ? id : -1;
    SetConexao();
    if (entrada.login.trimmed().startsWith(QLatin1Char('@'))) {
        FLogin.clear();
        FSenha.clear();
    } else {
        FLogin = entrada.login;
        FSenha = entrada.senha;
    }
    if (FLogin.trimmed().isEmpty())
        FLogin = QStringLiteral("-1");
    if (FSenha.trimmed().isEmpty())
        FSenha = QStringLiteral("-1");
    if (FLogin != entrada.login)
        log(QStringLiteral("<p>TFluxoZEVA.Create<ul><li>FLogin=\"") + esc(FLogin) + QStringLiteral("\"</li></ul></p>"));
    GetParametros();
}

TFluxoZEVA::~TFluxoZEVA() = default;

void TFluxoZEVA::log(const QString& html)
{
    QMutexLocker t(&FMutex);
    FLogInicializacao += html;
}

void TFluxoZEVA::erroLogin(const QString& html)
{
    QMutexLocker t(&FMutex);
    if (!FMsgErroLogin.trimmed().isEmpty())
        FMsgErroLogin += QStringLiteral("<hr/>");
    FMsgErroLogin += html;
}

void TFluxoZEVA::SetConexao()
{
    // No connection is kept: each read attaches on its own thread (see the header).
    log(QStringLiteral("<p>SetConexao()</p>"));
    TTramovaConfig::GetInstance().setFallbackAccount(FEntrada.fallbackUsuario, FEntrada.fallbackSenha);
}

QString TFluxoZEVA::LeIntegracao(const QString& Campo, const QString& Sistema)
{
    // the settings of the facade's partition (the dataset layer's rewriter on a connection of its own)
    fb::Attachment att(FEntrada.conexao);
    orvek::app::TFDConnection c(att);
    c.setParticao(FEntrada.particao);
    orvek::app::TFDQuery q(&c);
    q.setSQL(QStringLiteral(
        "SELECT FIRST 1 VALOR FROM INTEGRACAO WHERE SISTEMA = :SISTEMA AND CAMPO = :CAMPO ORDER BY PK_INTEGRACAO"));
    q.setParam(QStringLiteral("SISTEMA"), Sistema == kFluxo ? kFluxo : kAnexos);
    q.setParam(QStringLiteral("CAMPO"), Campo);
    q.open();
    return q.isEmpty() ? QString() : q.row(0).at(0).toStringOrEmpty().trimmed();
}

QString TFluxoZEVA::IdEmpresa() const
{
    return QString::number(FIdEmpresa);
}

void TFluxoZEVA::setIdEmpresa(const QString& v)
{
    bool ok = false;
    qint64 n = v.trimmed().toLongLong(&ok);
    if (!ok)
        n = -1;
    if (n == FIdEmpresa)
        return;
    FIdEmpresa = n;
    FConfIntegrado.clear();
    FAssinaDigital.clear();
    FConfIntegraAPI.clear();
    FTokenAccess.clear();
    FTokenRefresh.clear();
    GetParametros();
}

bool TFluxoZEVA::Integrado() const
{
    QMutexLocker t(&FMutex);
    return FIntegrado;
}
bool TFluxoZEVA::LoginEfetuado() const
{
    QMutexLocker t(&FMutex);
    return FLoginEfetuado;
}
bool TFluxoZEVA::PermiteProcesso() const
{
    QMutexLocker t(&FMutex);
    return FLoginEfetuado && FPermiteProcesso;
}
void TFluxoZEVA::setPermiteProcesso(bool v)
{
    QMutexLocker t(&FMutex);
    FPermiteProcesso = v;
}
QString TFluxoZEVA::MsgErroLogin() const
{
    QMutexLocker t(&FMutex);
    return FMsgErroLogin;
}
QString TFluxoZEVA::LogInicializacao() const
{
    QMutexLocker t(&FMutex);
    return FLogInicializacao;
}

QString TFluxoZEVA::LeUrl(const QString& ACampoFluxo, const QString& ACampoAnexos)
{
    try {
        const QString u = LeIntegracao(ACampoFluxo, kFluxo);
        return u.isEmpty() ? LeIntegracao(ACampoAnexos, kAnexos) : u;
    } catch (const std::exception&) {
        return QString();
    }
}

QString TFluxoZEVA::ConfUrlAPI()
{
    return LeUrl(QStringLiteral("URLAPI"), QStringLiteral("URL_API"));
}

QString TFluxoZEVA::ConfUrlFluxo()
{
    return LeUrl(QStringLiteral("URLBASE"), QStringLiteral("URL_BASE"));
}

bool TFluxoZEVA::IntegradoAPIArquivos()
{
    try {
        if (FConfIntegrado.isEmpty())
            FConfIntegrado = LeIntegracao(QStringLiteral("INTEGRADO"), kFluxo);
        if (FConfIntegrado == QLatin1String("S"))
            return false;
        if (FConfIntegraAPI.isEmpty())
            FConfIntegraAPI = LeIntegracao(QStringLiteral("INTEGRADO"), kAnexos);
        if (FAssinaDigital.isEmpty())
            FAssinaDigital = LeIntegracao(QStringLiteral("ASSINADIGITAL"), kFluxo);
        if (FConfIntegraAPI != QLatin1String("S") && FAssinaDigital != QLatin1String("S"))
            return false;
        return !ConfUrlAPI().isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

bool TFluxoZEVA::AssinarDocumentos()
{
    try {
        if (FAssinaDigital.isEmpty())
            FAssinaDigital = LeIntegracao(QStringLiteral("ASSINADIGITAL"), kFluxo);
    } catch (const std::exception&) {
        return false;
    }
    return FAssinaDigital == QLatin1String("S");
}

QString TFluxoZEVA::TokenAcessoUsuario() const
{
    return TTramovaConfig::GetInstance().AccessToken();
}

void TFluxoZEVA::GetParametros()
{
    log(QStringLiteral("<p>GetParametros()<ul><li>FLogin=\"") + esc(FLogin) + QStringLiteral("\"</li></ul></p>"));
    {
        QMutexLocker t(&FMutex);
        FPermiteProcesso = false;
        FIntegrado = false;
        FLoginEfetuado = false;
    }
    TTramovaConfig& config = TTramovaConfig::GetInstance();
    try {
        config.setTramovaApiUrl(ConfUrlAPI());
        config.setTramovaUrl(ConfUrlFluxo());
        if (FConfIntegrado.isEmpty())
            FConfIntegrado = LeIntegracao(QStringLiteral("INTEGRADO"), kFluxo);
        if (FConfIntegrado == QLatin1String("S")) {
            {
                QMutexLocker t(&FMutex);
                FIntegrado = true;
            }
            bool ok = false;
            try {
                ok = GetToken();
            } catch (...) {
                ok = false;
            }
            QMutexLocker t(&FMutex);
            FLoginEfetuado = ok;
        }
        if ((!Integrado() || !LoginEfetuado()) && !IntegradoAPIArquivos()) {
            erroLogin(QStringLiteral("<b>INTEGRAÇÃO COM API DE ARQUIVOS NÃO CONFIGURADA!</b>")
                      + QStringLiteral("<br><br>Entre em contato com o suporte técnico para verificar a possibilidade "
                                       "de configurar a integração."));
            return;
        }
        if (!FTokenAccess.isEmpty()) {
            config.setAccessToken(QStringLiteral("Bearer ") + FTokenAccess);
            config.setRefreshToken(QStringLiteral("Bearer ") + FTokenRefresh);
        }
        if (config.TramovaApiUrl().isEmpty())
            throw ETramova(QStringLiteral("Falha na integração Tramova: configuração \"URL API\" não encontrada!"));
        if (config.TramovaUrl().isEmpty())
            throw ETramova(QStringLiteral("Falha na integração Tramova: configuração \"URL BASE\" não encontrada!"));
        config.setCallbackUrl(LeIntegracao(QStringLiteral("URLCALLBACK"), kFluxo));

        const RecordCadPasta atual = GetConfBucketCancelamento();
        if (atual.IdCad >= 1 && atual.IdPasta >= 1)
            return;
        const RecordCadPasta novo = CriarBucketLogCancelamento();
        if (novo.IdCad < 1)
            throw ETramova(QStringLiteral("Falha na integração com Tramova: cadastro log de cancelamento não foi criado"));
        if (novo.IdPasta < 1)
            throw ETramova(QStringLiteral("Falha na integração com Tramova: pasta virtual log de cancelamento não foi criada"));
        try {
            // both ids in one save of the facade's partition
            fb::Attachment att(FEntrada.conexao);
            orvek::app::TFDConnection c(att);
            c.setParticao(FEntrada.particao);
            const orvek::app::ResultadoGravacao r = orvek::app::Grava(
                c, {}, {.antes = [&](orvek::app::UnidadeTrabalho&) {
                    gravaIntegracao(c, QStringLiteral("CANCEL_ID_ANEXOS"), QString::number(novo.IdCad));
                    gravaIntegracao(c, QStringLiteral("CANCEL_ID_FX_PASTA"), QString::number(novo.IdPasta));
                    return true;
                }});
            if (r.excecao)
                std::rethrow_exception(r.excecao);
        } catch (const std::exception& e) {
            throw ETramova(
                QStringLiteral("Falha ao gravar configurações de pasta virtual do log cancelamento Tramova, com erro: \"%1\".")
                    .arg(mensagemDe(e)));
        }
    } catch (const std::exception& e) {
        erroLogin(QStringLiteral("<p>Falha ao logar na API, erro: <br/>") + esc(mensagemDe(e)) + QStringLiteral("</p>"));
    }
}

void TFluxoZEVA::gravaIntegracao(orvek::app::TFDConnection& c, const QString& campo, const QString& valor)
{
    orvek::app::TFDQuery q(&c);
    q.setSQL(QStringLiteral("UPDATE OR INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR, FK_EMPRESA) "
                            "VALUES (:SISTEMA, :CAMPO, :VALOR, :FK_EMPRESA) MATCHING (SISTEMA, CAMPO)"));
    q.setParam(QStringLiteral("SISTEMA"), kFluxo);
    q.setParam(QStringLiteral("CAMPO"), campo);
    q.setParam(QStringLiteral("VALOR"), valor);
    q.setParam(QStringLiteral("FK_EMPRESA"), qint64(FIdEmpresa));
    q.execSQL();
}

bool TFluxoZEVA::GetToken()
{
    log(QStringLiteral("<p>GetToken()</p>"));
    if (!FTokenAccess.isEmpty()) {
        QMutexLocker t(&FMutex);
        FMsgErroLogin = QStringLiteral("Token de acesso já gerado!");
        return true;
    }
    if (FLogin.isEmpty() || FLogin == QLatin1String("-1")) {
        log(QStringLiteral("<p>GetToken()<ul><li>Login \"") + esc(FLogin)
            + QStringLiteral("\" inválido para obter token</li></ul></p>"));
        QMutexLocker t(&FMutex);
        FMsgErroLogin = QStringLiteral("Login inválido!");
        return false;
    }
    bool resultado = false;
    try {
        TIntegraFluxo identidade(FEntrada.conexao, FEntrada.particao);
        const QString cpf = identidade.identificaCPF(FLogin);
        const TTramovaPessoa pessoa = identidade.LTramova->ConsultarDocumento(cpf);
        if (pessoa.Login.trimmed().isEmpty()) {
            QMutexLocker t(&FMutex);
            FMsgErroLogin = QStringLiteral("Falhou ao recuperar dados do login pelo cpf do usuário!");
            return false;
        }
        identidade.LPessoa = pessoa;
        FLoginFlow = pessoa.Login;
        const TTramovaToken token = identidade.LTramova->Login(pessoa.Login, FSenha, identidade.vSiglaSistema);
        if (token.Access().trimmed().isEmpty()) {
            QMutexLocker t(&FMutex);
            FMsgErroLogin = QStringLiteral("Falhou a gerar token para login!");
            return false;
        }
        identidade.LToken = token;
        FTramovaContract = identidade.LTramova;
        FTokenRefresh = token.Refresh();
        FTokenAccess = token.Access();
        resultado = true;
    } catch (const fb::Error& e) {
        // The user could not be looked up in the database: that is no refused login, and the
        // user must not be sent to check a password that was never tried.
        const QString texto = QStringLiteral("Erro no banco de dados ao identificar o usuário: ") + esc(mensagemDe(e));
        {
            QMutexLocker t(&FMutex);
            FMsgErroLogin = texto;
        }
        if (FEntrada.mostraFalhaLogin)
            ExibeMensagem(
                QStringLiteral(
                    "<span style=\"color: black; font-weight: bold;\">FALHA NO BANCO DE DADOS!</span><br/>"
                    "<p style=\"border: 1px solid rgb(255, 201, 201); padding: 10px; background-color: rgb(255, 201, 201);\">"
                    "    Não foi possível ler o banco de dados para identificar o usuário do Tramova; o login "
                    "e a senha não chegaram a ser verificados. Recursos relacionados à assinatura digital de "
                    "documentos podem não funcionar corretamente.<br><br>    <b>Seção</b>: Token de acesso do "
                    "usuário<br/>    <b>Mensagem de erro</b>: <em><q>")
                    + texto + QStringLiteral("</q></em></p>"),
                MsgTipo::Erro, MsgBotao::OK);
        return false;
    } catch (const std::exception& e) {
        const QString msg = mensagemDe(e);
        QString texto;
        {
            QMutexLocker t(&FMutex);
            FMsgErroLogin
                = (msg.contains(QLatin1String("401")) ? QStringLiteral("<b>NÂO AUTORIZADO!</b>") : QString()) + esc(msg);
            texto = FMsgErroLogin;
        }
        if (FEntrada.mostraFalhaLogin)
            ExibeMensagem(
                QStringLiteral(
                    "<span style=\"color: black; font-weight: bold;\">FALHA NO LOGIN!</span><br/>"
                    "<p style=\"border: 1px solid rgb(255, 201, 201); padding: 10px; background-color: rgb(255, 201, 201);\">"
                    "    Falha ao fazer login na API do Tramova! Recursos relacionados à assinatura digital de "
                    "documentos podem não funcionar corretamente.Verifique o login/CPF utilizados no ZEVA e no "
                    "Tramova.<br><br>    <b>Seção</b>: Token de acesso do usuário<br/>    <b>Mensagem de erro</b>: <em><q>")
                    + texto + QStringLiteral("</q></em></p>"),
                MsgTipo::Erro, MsgBotao::OK);
        return false;
    }
    return resultado;
}

RecordCadPasta TFluxoZEVA::GetConfBucketCancelamento()
{
    RecordCadPasta r;
    r.IdCad = idConfigurado(LeIntegracao(QStringLiteral("CANCEL_ID_ANEXOS"), kFluxo), 21958);
    r.IdPasta = idConfigurado(LeIntegracao(QStringLiteral("CANCEL_ID_FX_PASTA"), kFluxo), 48598);
    return r;
}

RecordCadPasta TFluxoZEVA::CriarBucketLogCancelamento()
{
    try {
        TTramovaFilesPasta p;
        p.Descricao = QStringLiteral("Log cancelamento arquivos assinados");
        return CriarPastaVirtualAnexos(p, QStringLiteral("LOG_CANCEL_ARQ_ASSINADOS"), QStringLiteral("DG_DOCASSINADO_CANCEL"));
    } catch (const std::exception&) {
        return RecordCadPasta();
    }
}

RecordCadPasta TFluxoZEVA::CriarPastaVirtualAnexos(const TTramovaFilesPasta& ADadosPasta, const QString& AIdRegistro,
                                                   const QString& ATabela, bool ASubPasta, const QString& AIdPastaRaiz)
{
    RecordCadPasta r;
    try {
        if (ADadosPasta.Cadastro < 1)
            return CriarCadastroAnexos(AIdRegistro, ATabela, ADadosPasta.Descricao);
        ITramovaFiles files = TTramova::New()->Files();
        const qint64 raiz = !AIdPastaRaiz.trimmed().isEmpty() ? AIdPastaRaiz.trimmed().toLongLong()
                                                              : files->GetPastaRaiz(ADadosPasta.Cadastro);
        r.IdPasta = ASubPasta ? files->CriarPasta(ADadosPasta, raiz) : raiz;
        r.IdCad = ADadosPasta.Cadastro;
        return r;
    } catch (...) {
        throw;
    }
}

RecordCadPasta TFluxoZEVA::CriarCadastroAnexos(const QString& AIdRegistro, const QString& ATabela, const QString& ANomePasta)
{
    log(QStringLiteral("<p>TFluxoZEVA.CriarCadastroAnexos<ul><li>ID=") + esc(AIdRegistro) + QStringLiteral("</li><li>Tabela=")
        + esc(ATabela) + QStringLiteral("</li><li>NomePasta=") + esc(ANomePasta) + QStringLiteral("</li></ul></p>"));
    RecordCadPasta r;
    ITramovaFiles files = TTramova::New()->Files();
    qint64 id = 0;
    try {
        TTramovaFilesCadastro c;
        c.Origem = AIdRegistro;
        c.Tabela = ATabela;
        c.Sistema = QStringLiteral("ZEVA");
        id = files->BuscarCadastro(c);
    } catch (const std::exception& e) {
        erroLogin(QStringLiteral("<p>Falha ao criar Cadastro (CriarCadastroAnexos), erro: <br/>") + esc(mensagemDe(e))
                  + QStringLiteral("</p>"));
        throw;
    }
    if (id > 0) {
        r.IdCad = id;
        r.IdPasta = files->GetPastaRaiz(id);
        return r;
    }
    TGrCadastro registro = TFileManagerUtils::GetNewRegister(AIdRegistro, ATabela, ANomePasta);
    TFileManagerUtils::GetNew(5, true)->CreateRegister(registro);
    r.IdCad = registro.Id;
    r.IdPasta = registro.MainFolder.Id;
    return r;
}

qint64 TFluxoZEVA::UploadArquivo(QString& AMsgErroOutput, const TTramovaFilesArquivo* AArquivo)
{
    AMsgErroOutput.clear();
    if (!AArquivo)
        return -1;
    try {
        return TTramova::New()->Files()->EnviarArquivo(*AArquivo);
    } catch (const std::exception& e) {
        AMsgErroOutput = mensagemDe(e);
        return 0;
    }
}

std::optional<QByteArray> TFluxoZEVA::baixa(QString& AMsgErroOutput, qint64 AIdArquivo, bool pades)
{
    AMsgErroOutput.clear();
    try {
        ITramovaFiles files = TTramova::New()->Files();
        const QByteArray bytes = pades ? files->DownloadPades(AIdArquivo) : files->Download(AIdArquivo);
        if (bytes.isEmpty())
            return std::nullopt;
        return bytes;
    } catch (const std::exception& e) {
        const QString url
            = QStringLiteral("%1api/files/arquivos/%2/download").arg(TTramovaConfig::GetInstance().TramovaApiUrl()).arg(AIdArquivo);
        AMsgErroOutput = QStringLiteral("URL: \"%1\", %2erro: \"%3\"").arg(url, QStringLiteral("\r\n"), mensagemDe(e));
        return std::nullopt;
    }
}

std::optional<QByteArray> TFluxoZEVA::DownloadArquivo(QString& AMsgErroOutput, qint64 AIdArquivo)
{
    return baixa(AMsgErroOutput, AIdArquivo, false);
}

std::optional<QByteArray> TFluxoZEVA::DownloadArquivo(qint64 AIdArquivo)
{
    QString msg;
    std::optional<QByteArray> r = DownloadArquivo(msg, AIdArquivo);
    if (!msg.trimmed().isEmpty())
        throw ETramova(msg.trimmed());
    return r;
}

std::optional<QByteArray> TFluxoZEVA::DownloadArquivoPAdES(QString& AMsgErroOutput, qint64 AIdArquivo)
{
    return baixa(AMsgErroOutput, AIdArquivo, true);
}

bool TFluxoZEVA::RemoverArquivo(QString& AMsgErroOutput, qint64 AIdArquivo)
{
    AMsgErroOutput.clear();
    try {
        if (AIdArquivo < 1)
            throw ETramova(QStringLiteral("Id do arquivo inválido (%1)!").arg(AIdArquivo));
        TTramova::New()->Files()->ExcluirArquivo(AIdArquivo);
        return true;
    } catch (const std::exception& e) {
        AMsgErroOutput = mensagemDe(e);
        return false;
    }
}

void TFluxoZEVA::MoverArquivoPasta(qint64 AIdArquivo, qint64 AIdPasta)
{
    TTramova::New()->Files()->MoverArquivo(AIdArquivo, AIdPasta);
}

bool TFluxoZEVA::MoverArquivoLogCancelamento(QString& AMsgErroOutput, qint64 AIdArquivo)
{
    AMsgErroOutput.clear();
    try {
        const RecordCadPasta c = GetConfBucketCancelamento();
        if (c.IdCad < 1)
            throw ETramova(QStringLiteral("Falha na integração com Tramova: cadastro log de cancelamento não foi criado"));
        if (c.IdPasta < 1)
            throw ETramova(QStringLiteral("Falha na integração com Tramova: pasta virtual log de cancelamento não foi criada"));
        MoverArquivoPasta(AIdArquivo, c.IdPasta);
        return true;
    } catch (const std::exception& e) {
        AMsgErroOutput = mensagemDe(e);
        return false;
    }
}

void TFluxoZEVA::ExcluirPastaVirtualAnexos(qint64 AId, const QString& ATpId)
{
    if (ATpId == QLatin1String("C"))
        TTramova::New()->Files()->ExcluirCadastro(AId);
    else if (ATpId == QLatin1String("P"))
        TTramova::New()->Files()->ExcluirPasta(AId);
}

void TFluxoZEVA::RelacionarPasta(const QString& APastaPai, const QString& APastaFilha)
{
    try {
        if (!TTramova::New()->Files()->RelacionarPastas(APastaPai, APastaFilha))
            throw ETramova(QStringLiteral("o servidor de arquivos recusou o relacionamento"));
    } catch (const std::exception& e) {
        throw ETramova(QStringLiteral("Erro ao Relacionar as Pastas: ") + mensagemDe(e));
    }
}

void TFluxoZEVA::ExcluirRelacionamentoPasta(const QString& APastaPai, const QString& APastaFilha)
{
    try {
        TTramova::New()->Files()->ExcluirRelacionamento(APastaPai.toLongLong(), APastaFilha.toLongLong());
    } catch (const std::exception& e) {
        throw ETramova(QStringLiteral("Erro o Excluir o Relacionamento de Pastas: ") + mensagemDe(e));
    }
}

void TFluxoZEVA::CarregarPastaVirtual(const QString& AIDCadastro, const QString& AIDPasta)
{
    TFileManagerUtils::GetNew(5, false)->Start(AIDCadastro, AIDPasta);
}

bool TFluxoZEVA::AssinarArquivoUsuarioLogado(qint64 AIdArquivo, const QString& ACaminhoCertificado, const QString& ASenha,
                                             QString& AMsgErroOutput)
{
    AMsgErroOutput.clear();
    if (AIdArquivo == 0)
        return false;
    try {
        ITramovaFiles files = TTramova::New()->Files();
        QFile f(ACaminhoCertificado);
        if (!ACaminhoCertificado.isEmpty() && f.exists() && !ASenha.isEmpty()) {
            if (!f.open(QIODevice::ReadOnly))
                throw ETramova(QStringLiteral("Não foi possível ler o certificado \"%1\".").arg(ACaminhoCertificado));
            files->AssinarArquivo(f.readAll(), ASenha, AIdArquivo);
        } else {
            files->SolicitarAssinatura(AIdArquivo);
        }
        return true;
    } catch (const std::exception& e) {
        AMsgErroOutput = mensagemDe(e);
        return false;
    }
}

TFluxoZEVA::TAbreEndereco TFluxoZEVA::setAbreEndereco(TAbreEndereco AAbre)
{
    QMutexLocker t(&abreMutex());
    TAbreEndereco anterior = std::move(abreEndereco());
    abreEndereco() = std::move(AAbre);
    return anterior;
}

void TFluxoZEVA::Processo(const QString& aNomeArquivo, quintptr, bool aNovoProcesso, const QString& aIdFluxo,
                          qint64 aIdCadastro)
{
    if (aNomeArquivo.trimmed().isEmpty())
        return;
    const ApagaAoSair apaga(aNomeArquivo);
    if (!QFileInfo(aNomeArquivo).isFile())
        throw ETramova(QStringLiteral("Arquivo \"%1\" não encontrado.").arg(aNomeArquivo));

    // Checked before anything is sent, so that a refusal leaves nothing behind in the service.
    const QString base = TTramovaConfig::GetInstance().TramovaUrl();
    if (base.trimmed().isEmpty())
        throw ETramova(QStringLiteral("Falha na integração Tramova: configuração \"URL BASE\" não encontrada!"));
    ITramova contrato;
    {
        QMutexLocker t(&FMutex);
        contrato = FTramovaContract;
    }
    if (!contrato)
        throw ETramova(QStringLiteral("Falha na integração com Tramova: o login do usuário não foi efetuado."));

    ITramovaFiles files = TTramova::New()->Files();
    qint64 cadastro = aIdCadastro;
    if (aNovoProcesso) {
        TTramovaFilesCadastro c;
        c.Origem = TGUIDUtils::GetAuthenticityCode();
        c.Tabela = QStringLiteral("doc_fluxo");
        cadastro = files->CriarCadastro(c);
        if (cadastro < 1)
            throw ETramova(QStringLiteral("Falha na integração com Tramova: cadastro do processo não foi criado"));
    } else if (cadastro < 1) {
        throw ETramova(QStringLiteral("Falha na integração com Tramova: cadastro do processo inválido (%1)").arg(cadastro));
    }

    TTramovaFilesPasta pasta;
    pasta.Cadastro = cadastro;
    const qint64 idPasta = files->CriarPastaNaRaiz(pasta);
    if (idPasta < 1)
        throw ETramova(QStringLiteral("Falha na integração com Tramova: pasta do processo não foi criada"));

    TTramovaFilesArquivo arquivo;
    arquivo.setArquivo(aNomeArquivo);
    arquivo.Pasta = idPasta;
    arquivo.Descricao = QFileInfo(aNomeArquivo).fileName();
    files->EnviarArquivo(arquivo);

    const QString chave = contrato->GerarChave(FLoginFlow, FSenha);
    const QUrl url(enderecoProcesso(base, chave, aNovoProcesso, aIdFluxo, idPasta), QUrl::StrictMode);
    TAbreEndereco abre;
    {
        QMutexLocker t(&abreMutex());
        abre = abreEndereco();
    }
    if (abre)
        abre(url);
    else
        QDesktopServices::openUrl(url);
}
