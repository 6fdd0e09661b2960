#include "app/basedados.h"

#include "app/classecadcli.h"
#include "app/inicio.h"
#include "app/ordemcriacao.h"
#include "app/shared/ini.h"
#include "app/shared/ini_programa.h"
#include "app/shared/pastas.h"

#include "platform/fb/error.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace orvek::app {

TDM* DM = nullptr;
QString vZEVA_Login;
QString vZEVA_Usuario;
QString vZEVA_Senha;
QString vZEVA_CodUsuario;
QString vSistemaTCE;
int vErroApply = 0;

namespace {

constexpr qint64 kTamanhoMaximoAnexo = 20000000;
const QString kArquivoPCASP = QStringLiteral("TCE_PCASP.FDB");
const QString kFinalizado = QStringLiteral("\r\rO Sistema será finalizado.");

QString mensagemBiblioteca(const QString& nome)
{
    return QStringLiteral("Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado (")
           + nome
           + QStringLiteral(") !!! \r\rSOLUÇÃO:\rFaça atualização do sistema utilizando o atualizador automático e "
                            "marque a opção \"Biblioteca para Conexão Nova\" .\r\rO Sistema será finalizado.");
}

void testaBiblioteca()
{
    const QString ausente = BibliotecaDriverAusente();
    if (!ausente.isEmpty())
        finalizaPrograma(mensagemBiblioteca(ausente));
}

void aplicaLogin(ConexaoBanco& c)
{
    const ini::ConfiguracaoPrograma& cfg = ini::configuracaoPrograma();
    c.parametros().user = cfg.usuarioBanco;
    c.parametros().password = cfg.senhaBanco;
}

// ZEVA.INI must name the exercise and its folders before any path is built from it.
void testaArquivoINI()
{
    const QString problema = pastas::VerificaArquivoINI();
    if (!problema.isEmpty())
        finalizaPrograma(problema);
}

// A folder code read through the resolver; its errors become the start-up message.
QString pasta(const QString& codigo)
{
    try {
        const QString p = pastas::RetornaDiretorio(codigo);
        if (p.trimmed().isEmpty()) {
            finalizaPrograma(QStringLiteral("A pasta de código \"") + codigo
                             + QStringLiteral("\" não pôde ser determinada pelo arquivo de configuração ")
                             + pastas::CaminhoArquivoINI() + QStringLiteral(" !!!") + kFinalizado);
        }
        return p;
    } catch (const EEvError& e) {
        finalizaPrograma(e.message() + kFinalizado);
    }
}

QString anoINI()
{
    return ini::readIniString(pastas::CaminhoArquivoINI(), QString::fromUtf16(pastas::kSecaoZEVA),
                              QStringLiteral("Ano"));
}

// A database file on this machine (the embedded engine) must exist: the engine would create
// nothing, but its own message names no file.
void testaArquivoLocal(const ConexaoBanco& c)
{
    fb::ConnectParams p = c.parametros();
    if (!p.isRemote() && !QFileInfo::exists(p.path()))
        finalizaPrograma(QStringLiteral("Base de Dados do sistema não encontrada ") + p.path()
                         + QStringLiteral("!!! O Sistema será finalizado."));
}

} // namespace

QString BibliotecaDriverAusente()
{
    const QString nome = ini::valorConfiguracao(QStringLiteral("BibliotecaDriver"));
    if (!nome.trimmed().isEmpty()) {
        const QString arquivo = pastas::arquivoNaPasta(pastas::ambiente().pastaExecutavel, nome.trimmed());
        return QFileInfo::exists(arquivo) ? QString() : nome.trimmed();
    }
    QLibrary cliente(QStringLiteral("fbclient"), 2);
    if (cliente.load())
        return QString();
    return QStringLiteral("libfbclient.so.2");
}

QString TDM::caminhoExercicio()
{
    return pastas::RetornaDiretorio(QStringLiteral("B")) + QStringLiteral("ZEVA") + anoINI() + QStringLiteral(".FDB");
}

QString TDM::caminhoExercicioAnterior()
{
    bool ok = false;
    const QString ano = anoINI();
    const int n = ano.toInt(&ok);
    if (!ok)
        throw ErroConversao(QStringLiteral("'%1' não é um valor inteiro válido").arg(ano));
    return pastas::RetornaDiretorio(QStringLiteral("BA")) + QStringLiteral("ZEVA") + QString::number(n - 1)
           + QStringLiteral(".FDB");
}

QString TDM::caminhoPCASP()
{
    return pastas::RetornaDiretorio(QStringLiteral("TB")) + kArquivoPCASP;
}

TDM::TDM(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dm"));
    DM = this;

    Conexao.defineAntesConectar([this](ConexaoBanco& c) { preparaExercicio(c, 0); });
    ConexaoAnt.defineAntesConectar([this](ConexaoBanco& c) { preparaExercicio(c, 1); });
    ConexaoPCASP.defineAntesConectar([this](ConexaoBanco& c) {
        preparaPCASP(c, true, QStringLiteral("Base de Dados do sistema não encontrada "));
    });
    plano.defineAntesConectar([this](ConexaoBanco& c) {
        preparaPCASP(c, false, QStringLiteral("Base de Dados com o plano de ziduze não encontrada "));
    });

    m_cadCli = std::make_unique<TCadCli>(&Conexao, -1);
    try {
        conecta(Conexao);
        conecta(ConexaoPCASP);
    } catch (...) {
        DM = nullptr;
        throw;
    }
}

TDM::~TDM()
{
    m_cadCli.reset();
    plano.fecha();
    ConexaoPCASP.fecha();
    ConexaoAnt.fecha();
    Conexao.fecha();
    if (DM == this)
        DM = nullptr;
}

void TDM::conecta(ConexaoBanco& c)
{
    try {
        c.abre();
    } catch (const fb::Error& e) {
        finalizaPrograma(QStringLiteral("Não foi possível conectar à Base de Dados ") + c.database()
                         + QStringLiteral(" !!!\r\r") + e.message() + kFinalizado);
    }
}

void TDM::preparaExercicio(ConexaoBanco& c, int anosAntes)
{
    testaBiblioteca();
    testaArquivoINI();
    aplicaLogin(c);
    if (anosAntes == 0) {
        c.defineDatabase(pasta(QStringLiteral("B")) + QStringLiteral("ZEVA") + anoINI() + QStringLiteral(".FDB"));
    } else {
        const int ano = anoINI().toInt();
        c.defineDatabase(pasta(QStringLiteral("BA")) + QStringLiteral("ZEVA") + QString::number(ano - anosAntes)
                         + QStringLiteral(".FDB"));
    }
    testaArquivoLocal(c);
}

void TDM::preparaPCASP(ConexaoBanco& c, bool testaBib, const QString& mensagemAusente)
{
    if (testaBib)
        testaBiblioteca();
    testaArquivoINI();
    aplicaLogin(c);
    bool existe = false;
    try {
        existe = pastas::TestaConexaoBanco(kArquivoPCASP, QStringLiteral("TD"));
    } catch (const EEvError& e) {
        finalizaPrograma(e.message() + kFinalizado);
    }
    if (!existe)
        finalizaPrograma(mensagemAusente + kArquivoPCASP + QStringLiteral("!!! O Sistema será finalizado."));
    c.defineDatabase(pasta(QStringLiteral("TB")) + kArquivoPCASP);
}

QString TDM::RETORNA_PARAMETRO(const QString& modulo, const QString& parametro)
{
    fb::Transaction tr(Conexao.attachment());
    fb::Statement st(tr, QStringLiteral("SELECT A.* FROM CONFIG_ZEVA A WHERE A.modulo = :modulo AND A.parametro = :parametro"));
    st.bind(QStringLiteral("modulo"), fb::Value(modulo));
    st.bind(QStringLiteral("parametro"), fb::Value(parametro));
    st.execute();
    QString valor;
    if (st.fetch())
        valor = st.value(QStringLiteral("VALOR")).toStringOrEmpty().trimmed();
    st.close();
    tr.commit();
    return valor;
}

bool TDM::TamanhoMaximo(const QString& vArquivo)
{
    QFile f(vArquivo.trimmed());
    if (!f.open(QIODevice::ReadOnly))
        throw EEvError(QStringLiteral("Não foi possível abrir o arquivo \"") + vArquivo.trimmed() + QStringLiteral("\": ")
                       + f.errorString());
    return f.size() <= kTamanhoMaximoAnexo;
}

void TDM::Retorna_Entidade(int Entidade)
{
    fb::Transaction tr(Conexao.attachment());
    const QString filtroEmpresa = m_cadCli->FiltraDB(QString(), QStringLiteral("AND"));
    auto leEmpresa = [&](const fb::Value& empresa, auto&& usa) {
        fb::Statement st(tr, QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ? ") + filtroEmpresa);
        st.bind(0, empresa);
        st.execute();
        const bool tem = st.fetch();
        usa(tem, st);
        st.close();
    };
    auto texto = [](bool tem, fb::Statement& st, const char* coluna) {
        return tem ? st.value(QString::fromLatin1(coluna)).toStringOrEmpty() : QString();
    };

    CabecalhoEntidade c;
    bool propria = false;
    leEmpresa(fb::Value(Entidade), [&](bool tem, fb::Statement& st) {
        if (texto(tem, st, "MNOME") == QLatin1String("T")) {
            propria = true;
            c.NOME_ENTIDADE = texto(tem, st, "NOME") + QStringLiteral("  (Cód. TCE - ") + texto(tem, st, "COD_TCE")
                              + QLatin1Char(')');
            c.ENDERECO_ENTIDADE = texto(tem, st, "ENDERECO");
            c.CNPJ_ENTIDADE = texto(tem, st, "CGC");
        }
    });
    if (!propria) {
        fb::Statement cli(tr, QStringLiteral("SELECT * FROM CADCLI ") + m_cadCli->FiltraDB(QString(), QStringLiteral("WHERE")));
        cli.execute();
        const bool temCli = cli.fetch();
        const QString clnt1 = texto(temCli, cli, "CLNT1");
        const QString endere = texto(temCli, cli, "ENDERE");
        const QString cgc = texto(temCli, cli, "CGC");
        const fb::Value empresa = temCli ? cli.value(QStringLiteral("EMPRESA")) : fb::Value();
        cli.close();
        QString codTce;
        leEmpresa(empresa, [&](bool tem, fb::Statement& st) { codTce = texto(tem, st, "COD_TCE"); });
        c.NOME_ENTIDADE = clnt1 + QStringLiteral("  (Cód. TCE - ") + codTce + QLatin1Char(')');
        c.ENDERECO_ENTIDADE = endere;
        // The stored CNPJ already carries "/" and "-"; the points are added here.
        c.CNPJ_ENTIDADE = cgc.mid(0, 2) + QLatin1Char('.') + cgc.mid(2, 3) + QLatin1Char('.') + cgc.mid(5, 3) + cgc.mid(8, 8);
    }
    tr.commit();
    m_cabecalho = c;
}

QString TDM::GET_USUARIO() const
{
    return vZEVA_Usuario;
}

bool EstadoMS()
{
    if (DM && DM->CadCli() && DM->CadCli()->Estado() == QLatin1String("MS")) {
        vSistemaTCE = QStringLiteral("SICOM");
        return true;
    }
    return false;
}

void registraTDM()
{
    OrdemCriacao::instancia().registra(QStringLiteral("TDM"), [] { return new TDM; });
}

} // namespace orvek::app
