#include "app/passagem.h"

#include "app/desenvolvedor.h"
#include "app/linhacomando.h"
#include "app/shared/ini.h"
#include "app/shared/ini_programa.h"
#include "app/shared/mensagens.h"
#include "components/criptokeys.h"
#include "components/ecripto.h"
#include "platform/localsocket.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <exception>

namespace orvek::app {

namespace {

const QString& msgSomentePrincipal()
{
    static const QString t
        = QStringLiteral("Este Módulo só poderá ser aberto pelo Módulo Principal!!!\rOperação Cancelada!!!");
    return t;
}

void aviso(const QString& texto)
{
    MostraCaixa(texto, QStringLiteral("Atenção"), MsgTipo::Aviso);
}

class CanalSocket : public CanalPassagem
{
public:
    explicit CanalSocket(int limite) : m_limite(limite) {}
    bool localiza(const QString& classe) override { return platform::ClienteCopia::existe(classe); }
    std::optional<QByteArray> envia(const QString& classe, const QByteArray& pedido, quint64 remetente) override
    {
        platform::RegistroCopia r;
        r.dwData = 0;
        r.remetente = remetente;
        r.dados = pedido;
        std::optional<platform::RegistroCopia> resp = platform::ClienteCopia::envia(classe, r, m_limite);
        if (!resp)
            return std::nullopt;
        return resp->dados;
    }

private:
    int m_limite;
};

} // namespace

CanalPassagem::~CanalPassagem() = default;

std::unique_ptr<CanalPassagem> CanalPassagemSocket(int limiteMs)
{
    return std::make_unique<CanalSocket>(limiteMs);
}

ConfiguracaoPassagem ConfiguracaoPassagem::doPrograma()
{
    ConfiguracaoPassagem c;
    c.classeLancador = ini::valorConfiguracao(QStringLiteral("ClasseLancador"), QStringLiteral("TFrmPrincipalZEVA"));
    c.palavraLancadorAlternativo
        = ini::valorConfiguracao(QStringLiteral("PalavraLancadorAlternativo"), QStringLiteral("ZCOMPRAS"));
    c.classeLancadorAlternativo
        = ini::valorConfiguracao(QStringLiteral("ClasseLancadorAlternativo"), QStringLiteral("TFrmPrincipalCompras"));
    c.textoAutenticacao = ini::valorConfiguracao(QStringLiteral("TextoAutenticacao"), QStringLiteral("ZEVAMODULO20140418"));
    const QString chave = ini::valorConfiguracao(QStringLiteral("ChavePassagem"));
    if (!chave.isEmpty())
        CriptoKeys::setHandOverKey(chave);
    return c;
}

void EscreveCampo(QByteArray& registro, int offset, const QByteArray& texto)
{
    if (offset < 0 || offset >= registro.size())
        return;
    const qsizetype cabe = registro.size() - offset - 1;
    const int n = int(std::min<qsizetype>({texto.size(), 255, cabe}));
    registro[offset] = char(quint8(n));
    for (int i = 0; i < n; ++i)
        registro[offset + 1 + i] = texto.at(i);
}

QByteArray LeCampo(const QByteArray& registro, int offset)
{
    if (offset < 0 || offset >= registro.size())
        return QByteArray();
    const qsizetype n = std::min<qsizetype>(quint8(registro.at(offset)), registro.size() - offset - 1);
    return registro.mid(offset + 1, n);
}

QString RETORNA_CODIGO_MODULO(const QString& arquivo)
{
    const QString nome = QFileInfo(arquivo).fileName().toUpper();
    const QString ini = ini::arquivoConfiguracaoPrograma();
    const QString secao = QStringLiteral("MODULOS_SUITE");
    if (nome.isEmpty())
        return QStringLiteral("0");
    const QString palavra = ParamStr(2);
    if (!palavra.isEmpty()) {
        const QString alt = ini::readIniString(ini, secao, nome + u'@' + palavra).trimmed();
        if (!alt.isEmpty())
            return alt;
    }
    const QString codigo = ini::readIniString(ini, secao, nome).trimmed();
    return codigo.isEmpty() ? QStringLiteral("0") : codigo;
}

ResultadoPassagem& ResultadosPassagem()
{
    static ResultadoPassagem r;
    return r;
}

TfrmQTRModulo::TfrmQTRModulo(QObject* parent) : QObject(parent), m_config(ConfiguracaoPassagem::doPrograma())
{
    setObjectName(QStringLiteral("frmQTRModulo"));
}

TfrmQTRModulo::~TfrmQTRModulo() = default;

void TfrmQTRModulo::setCanal(std::unique_ptr<CanalPassagem> canal)
{
    m_canal = std::move(canal);
}

quint64 TfrmQTRModulo::handle() const
{
    return quint64(QCoreApplication::applicationPid());
}

QString TfrmQTRModulo::cifra(const QString& texto) const
{
    TEvCriptografa c;
    c.setKey(CriptoKeys::handOverKey());
    return c.TextToCriptoHex(texto).left(100);
}

QString TfrmQTRModulo::decifra(const QByteArray& campo, int mantidos) const
{
    TEvCriptografa c;
    c.setKey(CriptoKeys::handOverKey());
    return c.CriptoHexToText(QString::fromLatin1(campo)).left(mantidos);
}

bool TfrmQTRModulo::MODULO_LIBERADO()
{
    m_res.respostaRecebida = false;
    m_res.direitoModulo = false;

    if (vAbreDesenv()) {
        m_res.login = m_res.nome = QStringLiteral("MASTER");
        m_res.senha.clear();
        m_res.codigoUsuario.clear();
        m_res.codigoCurto = QStringLiteral("1");
        m_res.texto902 = QStringLiteral("-1");
        m_res.particao = m_particaoDesenv ? m_particaoDesenv() : RETORNA_DB_DEBUG();
        m_res.respostaRecebida = m_res.aceito = m_res.direitoModulo = m_res.logado = true;
    } else {
        try {
            if (!m_canal)
                m_canal = CanalPassagemSocket();
            const QString classe = !ParamStr(1).isEmpty() && ParamStr(1) == m_config.palavraLancadorAlternativo
                                       ? m_config.classeLancadorAlternativo
                                       : m_config.classeLancador;
            if (!m_canal->localiza(classe)) {
                m_res.aceito = false;
                m_res.respostaRecebida = true;
                aviso(msgSomentePrincipal());
            } else {
                const QString h = QString::number(handle());
                m_autenticacaoEnviada = m_config.textoAutenticacao + h;
                QByteArray pedido(kTamanhoPedido, '\0');
                EscreveCampo(pedido, 0, cifra(h).toLatin1());
                EscreveCampo(pedido, 101, cifra(m_autenticacaoEnviada).toLatin1());
                EscreveCampo(pedido, 202, cifra(RETORNA_CODIGO_MODULO(QCoreApplication::applicationFilePath())).toLatin1());
                std::optional<QByteArray> resposta = m_canal->envia(classe, pedido, handle());
                if (resposta)
                    WMCopyData(*resposta);
            }
        } catch (const std::exception&) {
            aviso(msgSomentePrincipal());
            ResultadosPassagem() = m_res;
            return false;
        }
    }
    ResultadosPassagem() = m_res;

    const QString semPermissao = QStringLiteral("Usuário não tem permissão para abrir o Módulo!!!");
    if (!m_res.respostaRecebida) {
        aviso(QStringLiteral("Efetue a atualização do Módulo Principal para a Versão 8.21.14.418 ou superior!!!"));
        return false;
    }
    if (!m_res.aceito || !m_res.direitoModulo) {
        aviso(semPermissao);
        return false;
    }
    return true;
}

void TfrmQTRModulo::WMCopyData(const QByteArray& dados)
{
    m_res.respostaRecebida = true;
    auto campo = [&](const CampoResposta& c) { return decifra(LeCampo(dados, c.offset), c.mantidos); };
    ResultadoPassagem lido;
    lido.login = campo(resposta::Login);
    lido.senha = campo(resposta::Senha);
    lido.nome = campo(resposta::Nome);
    lido.codigoUsuario = campo(resposta::Codigo);
    lido.codigoCurto = campo(resposta::CodigoCurto);
    lido.texto545 = campo(resposta::Texto545);
    const QString eco = campo(resposta::Eco);
    const QString estado = campo(resposta::EstadoLogin);
    const QString direito = campo(resposta::DireitoModulo);
    lido.particao = campo(resposta::Particao);
    lido.texto902 = campo(resposta::Texto902);

    if (vAbreDesenv())
        return;

    // The echo must be what this exchange sent (an empty exchange has sent nothing).
    if (m_autenticacaoEnviada.isEmpty() || eco != m_autenticacaoEnviada.left(resposta::Eco.mantidos)) {
        m_res.aceito = false;
        aviso(msgSomentePrincipal());
    } else if (estado == QLatin1String("F")) {
        m_res.aceito = false;
        aviso(QStringLiteral("Entre com o Usuário e Senha no Módulo Principal!!!\rOperação Cancelada!!!"));
    } else {
        m_res.aceito = true;
    }
    m_res.login = lido.login;
    m_res.senha = lido.senha;
    m_res.nome = lido.nome;
    m_res.codigoUsuario = lido.codigoUsuario;
    m_res.codigoCurto = lido.codigoCurto;
    m_res.texto545 = lido.texto545;
    m_res.texto902 = lido.texto902;
    m_res.particao = lido.particao;
    m_res.direitoModulo = direito == QLatin1String("T");
    m_res.logado = estado == QLatin1String("T");
    ResultadosPassagem() = m_res;
}

} // namespace orvek::app
