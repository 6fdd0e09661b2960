/*
 * Opens and owns the program's database connections and publishes itself through the global DM.
 * Each connection gets its login and file path from a before-connect hook, which checks the
 * configuration first and ends the program with a message when something is missing. Once the
 * exercise and chart connections are open, the constructor installs process-wide services whose
 * callbacks capture the module, and the destructor withdraws them before the objects they use go
 * away. The remaining methods work on those connections: parameters, the entity header for
 * reports, signatures, publishing to the portal and the level columns of the revenue table.
 */
#include "app/basedados.h"

#include "app/classecadcli.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdquery.h"
#include "app/dataset/xmldb.h"
#include "app/inicio.h"
#include "app/ordemcriacao.h"
#include "app/packet/packetreader.h"
#include "app/portal.h"
#include "app/shared/erros.h"
#include "app/shared/excecao.h"
#include "app/shared/funcoes.h"
#include "app/shared/funcoesdb.h"
#include "app/shared/ini.h"
#include "app/shared/ini_programa.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"

#include "platform/fb/error.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace orvek::app {

// Set at the start of the TDM constructor, so code run during construction can already reach the
// module; null again when construction fails or the module is destroyed.
TDM* DM = nullptr;
QString vZEVA_Login;
QString vZEVA_Usuario;
QString vZEVA_Senha;
QString vZEVA_CodUsuario;
// Written by EstadoMS when the client's state is MS.
QString vSistemaTCE;
// Result of the last save: SAVE_XML_DB stores what the write returned, and VerificaNivelCODRE the
// number of rows that failed, 0 when none did.
int vErroApply = 0;

IPCASP::~IPCASP() = default;

namespace {

// A function-local static is built on first use, so the factory can be registered even while other
// units are still initialising their globals.
FabricaVerificacoesCadastro& fabricaVerificacoes()
{
    static FabricaVerificacoesCadastro f;
    return f;
}

// In bytes, a decimal 20 million: a file of 20 MiB (20,971,520) is over the limit.
constexpr qint64 kTamanhoMaximoAnexo = 20000000;
const QString kArquivoPCASP = QStringLiteral("TCE_PCASP.FDB");
const QString kFinalizado = QStringLiteral("\r\rO Sistema será finalizado.");

QString mensagemBiblioteca(const QString& nome)
{
    return QStringLiteral("Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado (") + nome
           + QStringLiteral(") !!! \r\rSOLUÇÃO:\rFaça atualização do sistema utilizando o atualizador automático e "
                            "marque a opção \"Biblioteca para Conexão Nova\" .\r\rO Sistema será finalizado.");
}

void testaBiblioteca()
{
    const QString ausente = BibliotecaDriverAusente();
    if (!ausente.isEmpty())
        finalizaPrograma(mensagemBiblioteca(ausente));
}

// The suite's login and the fixed options of every connection: dialect 3 and a UTF8
// connection (the engine transliterates the database's WIN1252).
void aplicaLogin(TFDConnection& c)
{
    const ini::ConfiguracaoPrograma& cfg = ini::configuracaoPrograma();
    fb::ConnectParams& p = c.params();
    p.user = cfg.usuarioBanco;
    p.password = cfg.senhaBanco;
    p.role = QStringLiteral("RoleName");
    p.dialect = 3;
    p.charset = QStringLiteral("UTF8");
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
        // A folder can fail in two ways, an exception from the resolver or a blank result, and
        // both end the program. finalizaPrograma must not return here, since neither branch has a
        // path to hand back.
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
    // Read from the file at each call and returned as text, without checking that it is a number;
    // callers that subtract years convert it themselves.
    return ini::readIniString(pastas::CaminhoArquivoINI(), QString::fromUtf16(pastas::kSecaoZEVA), QStringLiteral("Ano"));
}

// A database file on this machine (the embedded engine) must exist: the engine would create
// nothing, but its own message names no file.
void testaArquivoLocal(TFDConnection& c)
{
    const fb::ConnectParams& p = c.params();
    // Only a local path can be looked up from here; for a remote database the file lives on the
    // server, and a wrong path shows up when connecting.
    if (!p.isRemote() && !QFileInfo::exists(p.path()))
        finalizaPrograma(QStringLiteral("Base de Dados do sistema não encontrada ") + p.path()
                         + QStringLiteral("!!! O Sistema será finalizado."));
}

} // namespace

// Returns an empty string when the client library is available, otherwise the name to show to the
// user. A configured name is only checked for existence beside the executable, while the default
// is really loaded.
QString BibliotecaDriverAusente()
{
    const QString nome = ini::valorConfiguracao(QStringLiteral("BibliotecaDriver"));
    if (!nome.trimmed().isEmpty()) {
        const QString arquivo = pastas::arquivoNaPasta(pastas::ambiente().pastaExecutavel, nome.trimmed());
        return QFileInfo::exists(arquivo) ? QString() : nome.trimmed();
    }
    // Asks for major version 2, which on Linux resolves to the same libfbclient.so.2 that is
    // reported below on failure.
    QLibrary cliente(QStringLiteral("fbclient"), 2);
    if (cliente.load())
        return QString();
    return QStringLiteral("libfbclient.so.2");
}

// With Ano = 2026 the file is ZEVA2026.FDB in the folder of code "B". The path is built from the
// INI file, not from the open connection, and needs no connection at all.
QString TDM::caminhoExercicio()
{
    return pastas::RetornaDiretorio(QStringLiteral("B")) + QStringLiteral("ZEVA") + anoINI() + QStringLiteral(".FDB");
}

// With Ano = 2026 the file is ZEVA2025.FDB, in the folder of code "BA". A year that is not an
// integer raises a conversion error, because there is nothing to subtract from.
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

// The order is fixed: partitions and hooks are set before anything opens, then the exercise and
// chart connections open, and only then are the services and helpers built on them. ConexaoAnt and
// plano are prepared but not opened here; their hooks run when something first opens them.
TDM::TDM(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dm"));
    DM = this;
    Conexao.setObjectName(QStringLiteral("Conexao"));
    ConexaoAnt.setObjectName(QStringLiteral("ConexaoAnt"));
    ConexaoPCASP.setObjectName(QStringLiteral("ConexaoPCASP"));
    plano.setObjectName(QStringLiteral("plano"));
    // the state's chart databases hold no partitions: their reads keep to none
    ConexaoPCASP.setParticao(-1);
    plano.setParticao(-1);

    // The second argument is how many years to go back. Paths and login are filled in at connect
    // time, so until a connection has been opened its parameters hold no database path.
    Conexao.setBeforeConnect([this](TFDConnection& c) { preparaExercicio(c, 0); });
    ConexaoAnt.setBeforeConnect([this](TFDConnection& c) { preparaExercicio(c, 1); });
    ConexaoPCASP.setBeforeConnect(
        [this](TFDConnection& c) { preparaPCASP(c, true, QStringLiteral("Base de Dados do sistema não encontrada ")); });
    // Uses the same chart file as ConexaoPCASP, but skips the library check and has its own
    // message for a missing file.
    plano.setBeforeConnect([this](TFDConnection& c) {
        preparaPCASP(c, false, QStringLiteral("Base de Dados com o plano de ziduze não encontrada "));
    });

    // Starts with partition -1, the value also used for connections without partitions.
    m_cadCli = std::make_unique<TCadCli>(&Conexao, -1);
    try {
        conecta(Conexao);
        conecta(ConexaoPCASP);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so without this DM
        // would keep pointing at freed memory.
        DM = nullptr;
        throw;
    }
    // Comes after both connections are open: the services register callbacks that capture this
    // object, and a failure before this point leaves none of them behind.
    instalaServicos();

    m_cadeias = std::make_unique<CadeiasTDM>(&Conexao, &plano, &ConexaoAnt, &ConexaoPCASP);
    // Reads the global at each call, so a login made after construction is seen.
    m_cadeias->usuario = [] { return vZEVA_Usuario; };
    m_cadeias->mostraMensagem = [](const QString& texto) { MensagemOK(texto, MsgTipo::Aviso); };
    m_cadeias->trataErroGravacao = [](const QString& texto) { TrataErroGravacao(texto); };
    m_xmlDb = std::make_unique<XmlDb>(&Conexao);
}

// Keeps one factory; a later call replaces it, but a validator that clVerificacoesCadastro has
// already created stays in use.
void DefineFabricaVerificacoesCadastro(FabricaVerificacoesCadastro fabrica)
{
    fabricaVerificacoes() = std::move(fabrica);
}

// Creates the validator on first request and returns the same object afterwards. It needs the
// chart rules in PCASP_OBJ and a registered factory, so asking too early raises an error instead
// of returning null.
QObject* TDM::clVerificacoesCadastro()
{
    if (cVCad)
        return cVCad;
    if (!PCASP_OBJ)
        throw ErroBancoDados(QStringLiteral("As regras do plano de contas não foram carregadas: o validador de "
                                            "fontes de recurso não pode ser criado."));
    if (!fabricaVerificacoes())
        throw ErroBancoDados(QStringLiteral("O validador de fontes de recurso não está disponível nesta versão "
                                            "do programa."));
    // Both database paths come from connection parameters that the before-connect hooks filled
    // when the constructor opened them.
    cVCad = fabricaVerificacoes()(this, m_cadCli->DB(), PCASP_OBJ->GetUtilizaPlanoPadrao(), ConexaoPCASP.params().database,
                                  Conexao.params().database, QString());
    return cVCad;
}

bool TDM::XML_DB_EXISTE(const QString& arquivo)
{
    return m_xmlDb->XML_DB_EXISTE(arquivo);
}

void TDM::SAVE_XML_DB(TClientDataSet& cds, const QString& arquivo)
{
    // An empty dataset writes no file and leaves vErroApply at its previous value.
    if (cds.isEmpty())
        return;
    vErroApply = m_xmlDb->SAVE_XML_DB(cds, arquivo);
}

void TDM::LOAD_XML_DB(TClientDataSet& cds, const QString& arquivo)
{
    m_xmlDb->LOAD_XML_DB(cds, arquivo);
}

void TDM::copia_dataset(TClientDataSet& orig, TClientDataSet& dest)
{
    orvek::app::copia_dataset(orig, dest);
}

bool TDM::VerificaAssinatura(const QString& CodEMP)
{
    // The callback puts the question to the user; only Sim answers true, so any other result of
    // the box counts as a refusal.
    return orvek::app::VerificaAssinatura(*m_xmlDb, CdsAssinatura, CodEMP, pastas::RetornaDiretorio(QStringLiteral("D")),
                                          [](const QString& titulo, const QString& texto) {
                                              return CaixaMensagem(texto, MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao,
                                                                   titulo, {}, 0, MsgResultado::Nao)
                                                     == MsgResultado::Sim;
                                          });
}

// Publishes a report only after two gates: the portal must be enabled for this database, and the
// user must answer Sim. Failing either returns silently.
void TDM::SALVA_WEB(const QString& entidade, const QString& sigla, RelatorioExportavel* ppReport, const QString& periodo,
                    const QString& titulo, const QString& subgrupo)
{
    if (!PortalTransparenciaLiberado(Conexao))
        return;
    if (CaixaMensagem(QStringLiteral("Deseja publicar ou republicar esse relatório no Portal da Transparência?"),
                      MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao, QStringLiteral("PUBLICAR WEB ?"), {}, 0,
                      MsgResultado::Nao)
        != MsgResultado::Sim)
        return;
    // A blank entity or "0" means no particular entity, and the client's own company is used
    // instead.
    const QString vEntidade
        = !entidade.trimmed().isEmpty() && entidade.trimmed() != QLatin1String("0") ? entidade : m_cadCli->Empresa();
    TClientDataSet& cliente = m_cadeias->cds(QStringLiteral("CdsCliente"));
    if (!cliente.active())
        cliente.open();
    PublicaPortalTransparencia(m_cadCli->Exercicio(), vEntidade, QStringLiteral("LAI12527"), QString(),
                               m_cadeias->cds(QStringLiteral("DSTABWEB")), ppReport, QString(), periodo, titulo, sigla,
                               subgrupo);
}

// The shared routines, the exception handler and the save-error translation run on the
// exercise connection and the client parameters of this module.
void TDM::instalaServicos()
{
    DefineExecutorSQL(ExecutorDaConexao(Conexao));
    // The datasets and the screens' own conditions read the partition of these client
    // parameters, which the main form sets from the hand-over before any screen opens.
    DatasetContext::instance().particaoSessao = [this] { return m_cadCli ? m_cadCli->DB() : -1; };
    ConexaoPrincipalInfo info;
    // Built from the live parameters at each call, as Name=Value lines, so a reopened connection
    // is described with its current values. The list includes the password.
    info.parametros = [this]() -> QStringList {
        const fb::ConnectParams& p = Conexao.params();
        return QStringList{QStringLiteral("DriverName=FB"),
                           QStringLiteral("Database=") + p.database,
                           QStringLiteral("User_Name=") + p.user,
                           QStringLiteral("Password=") + p.password,
                           QStringLiteral("SQLDialect=") + QString::number(p.dialect),
                           QStringLiteral("CharacterSet=") + p.charset,
                           QStringLiteral("RoleName=") + p.role};
    };
    info.usuario = [this] { return Conexao.params().user; };
    info.senha = [this] { return Conexao.params().password; };
    // Opening again runs the before-connect hook, so the INI file and the login are read anew.
    info.reabre = [this] {
        Conexao.close();
        Conexao.open();
    };
    DefineConexaoPrincipalExcecao(info);
    ConsultaGravacao consulta;
    consulta.parametroConfig
        = [this](const QString& modulo, const QString& parametro) { return m_cadCli->RETORNA_PARAMETRO(modulo, parametro); };
    // the lock flags of the session's partition, on a connection of its own (the database lock
    // check of the exception handler, said once there)
    consulta.bloqueioBanco = BloqueioDaParticao([this] { return Conexao.params(); }, [this] { return m_cadCli->DB(); });
    DefineConsultaGravacao(consulta);
    // The chart rules answer through the object the chart data module publishes here.
    DefineUtilizaMSC([this] {
        if (!PCASP_OBJ)
            throw ErroBancoDados(QStringLiteral("As regras do plano de contas ainda não foram carregadas."));
        return PCASP_OBJ->UtilizaMSC();
    });
    // Set last; the destructor withdraws the services only when this is true.
    m_servicosInstalados = true;
}

// Tears down in dependency order: the validator and helpers that use the connections, then the
// global callbacks, then the client parameters those callbacks read, and the connections at the
// end.
TDM::~TDM()
{
    // Deleted by hand while the connections still exist; QObject deletes its children only after
    // the members of this class are gone.
    delete cVCad.data();
    m_cadeias.reset();
    m_xmlDb.reset();
    // These callbacks capture this object, and leaving one installed would let a later call reach
    // a destroyed module.
    if (m_servicosInstalados) {
        DefineExecutorSQL(nullptr);
        DatasetContext::instance().particaoSessao = nullptr;
        LimpaConexaoPrincipalExcecao();
        LimpaConsultaGravacao();
        DefineUtilizaMSC(nullptr);
    }
    m_cadCli.reset();
    // The exercise connection closes last. Each close has its own try, so a failure neither skips
    // the remaining connections nor escapes the destructor, which would terminate the program.
    for (TFDConnection* c : {&plano, &ConexaoPCASP, &ConexaoAnt, &Conexao}) {
        try {
            c->close();
        } catch (const std::exception&) {
            // The engine rolls back what could not be committed at the end.
        }
    }
    // Another module may have taken over DM in the meantime, and its pointer must stay.
    if (DM == this)
        DM = nullptr;
}

// Turns an engine error into the final message with the database path. Other exceptions pass
// through to the caller.
void TDM::conecta(TFDConnection& c)
{
    try {
        c.open();
    } catch (const fb::Error& e) {
        finalizaPrograma(QStringLiteral("Não foi possível conectar à Base de Dados ") + c.params().database
                         + QStringLiteral(" !!!\r\r") + e.message() + kFinalizado);
    }
}

// Runs just before an exercise connection opens. The library and the INI file are checked first,
// because the path is built from the INI's folders and year: Ano = 2026 with anosAntes = 1 gives
// ZEVA2025.FDB in folder "BA", while 0 gives ZEVA2026.FDB in folder "B".
void TDM::preparaExercicio(TFDConnection& c, int anosAntes)
{
    testaBiblioteca();
    testaArquivoINI();
    aplicaLogin(c);
    if (anosAntes == 0) {
        c.params().database = pasta(QStringLiteral("B")) + QStringLiteral("ZEVA") + anoINI() + QStringLiteral(".FDB");
    } else {
        const int ano = anoINI().toInt();
        c.params().database = pasta(QStringLiteral("BA")) + QStringLiteral("ZEVA") + QString::number(ano - anosAntes)
                              + QStringLiteral(".FDB");
    }
    // Has to follow the path assignment, since it looks up the file named in the parameters.
    testaArquivoLocal(c);
}

// Counterpart of preparaExercicio for the chart database, whose file name is the same for every
// year. A missing file ends the program with the caller's wording.
void TDM::preparaPCASP(TFDConnection& c, bool testaBib, const QString& mensagemAusente)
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
    c.params().database = pasta(QStringLiteral("TB")) + kArquivoPCASP;
}

QString TDM::RETORNA_PARAMETRO(const QString& modulo, const QString& parametro)
{
    // The session's partition's own value: in a partitioned database each municipality keeps
    // its settings in its own row.
    return Conexao.emTrabalho([&](UnidadeTrabalho& u) {
        Comando st
            = u.comando(QStringLiteral("SELECT A.* FROM CONFIG_ZEVA A WHERE A.modulo = :modulo AND A.parametro = :parametro"));
        st.liga(QStringLiteral("modulo"), fb::Value(modulo));
        st.liga(QStringLiteral("parametro"), fb::Value(parametro));
        st.executa();
        // A missing row, a null value and a blank value all come back as an empty string, so
        // callers cannot tell an unset parameter from an empty one.
        return st.proxima() ? st.valor(QStringLiteral("VALOR")).toStringOrEmpty().trimmed() : QString();
    });
}

// True means the file fits: exactly 20,000,000 bytes is accepted, one more is not. A file that
// cannot be opened raises an error instead of returning false, so callers can tell unreadable from
// too large.
bool TDM::TamanhoMaximo(const QString& vArquivo)
{
    QFile f(vArquivo.trimmed());
    if (!f.open(QIODevice::ReadOnly))
        throw EEvError(QStringLiteral("Não foi possível abrir o arquivo \"") + vArquivo.trimmed() + QStringLiteral("\": ")
                       + f.errorString());
    return f.size() <= kTamanhoMaximoAnexo;
}

// Returns nothing: the header is left in m_cabecalho. This form opens its own unit of work;
// cabecalhoEntidade takes one that is already running.
void TDM::Retorna_Entidade(int Entidade)
{
    Conexao.emTrabalho([&](UnidadeTrabalho& u) { cabecalhoEntidade(u, Entidade); });
}

void TDM::cabecalhoEntidade(UnidadeTrabalho& u, int Entidade)
{
    // The statement lives only during this call, so usa must copy out whatever it needs. It runs
    // even when no row was found, with tem false.
    auto leEmpresa = [&](const fb::Value& empresa, auto&& usa) {
        Comando st = u.comando(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"));
        st.liga(0, empresa);
        st.executa();
        const bool tem = st.proxima();
        usa(tem, st);
    };
    // Reads a column only when there is a row; a missing row and a null column both give an empty
    // text.
    auto texto = [](bool tem, Comando& st, const char* coluna) {
        return tem ? st.valor(QString::fromLatin1(coluna)).toStringOrEmpty() : QString();
    };

    // Filled locally and stored at the end, so a query that fails halfway leaves the previous
    // header intact.
    CabecalhoEntidade c;
    bool propria = false;
    leEmpresa(fb::Value(Entidade), [&](bool tem, Comando& st) {
        // An entity appears under its own name only when its MNOME is "T"; any other value, or an
        // unknown entity, falls back to the client's data below.
        if (texto(tem, st, "MNOME") == QLatin1String("T")) {
            propria = true;
            c.NOME_ENTIDADE
                = texto(tem, st, "NOME") + QStringLiteral("  (Cód. TCE - ") + texto(tem, st, "COD_TCE") + QLatin1Char(')');
            c.ENDERECO_ENTIDADE = texto(tem, st, "ENDERECO");
            c.CNPJ_ENTIDADE = texto(tem, st, "CGC");
        }
    });
    if (!propria) {
        Comando cli = u.comando(QStringLiteral("SELECT * FROM CADCLI"));
        cli.executa();
        const bool temCli = cli.proxima();
        const QString clnt1 = texto(temCli, cli, "CLNT1");
        const QString endere = texto(temCli, cli, "ENDERE");
        // For instance "12345678/0001-90" is cut into 12, 345, 678 and the last eight characters
        // "/0001-90", giving 12.345.678/0001-90.
        const QString cgc = texto(temCli, cli, "CGC");
        const fb::Value empresa = temCli ? cli.valor(QStringLiteral("EMPRESA")) : fb::Value();
        // All needed columns are copied before the cursor closes; reading from cli after this
        // point would be too late.
        cli.fecha();
        QString codTce;
        // Without a client row, empresa is null, and a comparison with null matches nothing, so
        // the code stays empty and the name ends in "(Cód. TCE - )".
        leEmpresa(empresa, [&](bool tem, Comando& st) { codTce = texto(tem, st, "COD_TCE"); });
        c.NOME_ENTIDADE = clnt1 + QStringLiteral("  (Cód. TCE - ") + codTce + QLatin1Char(')');
        c.ENDERECO_ENTIDADE = endere;
        // The stored CNPJ already carries "/" and "-"; the points are added here.
        c.CNPJ_ENTIDADE = cgc.mid(0, 2) + QLatin1Char('.') + cgc.mid(2, 3) + QLatin1Char('.') + cgc.mid(5, 3) + cgc.mid(8, 8);
    }
    m_cabecalho = c;
}

namespace {

// Level of a dotted revenue code: the position (1 to 7) of its last non-zero group among the
// first seven; 1 when all are zero.
int nivelCodigo(const QString& codigo)
{
    const QStringList grupos = codigo.split(u'.');
    int nivel = 1;
    for (int i = 0; i < 7 && i < grupos.size(); ++i) {
        // Padding makes "0" and "00" equal. 1.9.1.0.00.00.00 has level 3; 7.2.1.0.99.01.00 has
        // level 6, since a zero group in the middle does not end the search.
        if (grupos.at(i).rightJustified(2, u'0') != QLatin1String("00"))
            nivel = i + 1;
    }
    return nivel;
}

// Level corrections of three accounts whose catalogue parents do not give the court's levels.
const char* const kCorrecoesNivel[] = {
    "UPDATE RECTAB SET N1 = '1.0.0.0.00.00.00', N2 = '1.9.0.0.00.00.00', N3 = '1.9.1.0.00.00.00', "
    "N4 = '1.9.1.8.00.00.00', N5 = '1.9.1.8.21.00.00', N6 = '1.9.1.8.21.00.00', N7 = '1.9.1.8.21.00.00', "
    "N8 = '1.9.1.8.21.00.00' WHERE CODRE_ORIGEM = '1918.21.00.00.00' AND N4 = '1.9.1.8.21.00.00'",
    "UPDATE RECTAB SET N1 = '9.0.0.0.00.00.00', N2 = '9.5.0.0.00.00.00', N3 = '9.5.1.0.00.00.00', "
    "N4 = '9.5.1.0.00.00.00', N5 = '9.5.1.0.00.00.00', N6 = '9.5.1.0.00.00.00', N7 = '9.5.1.0.00.00.00', "
    "N8 = '9.5.1.0.00.00.00' WHERE CODRE_ORIGEM = '9510.00.00.00.00'",
    "UPDATE RECTAB SET N1 = '9.0.0.0.00.00.00', N2 = '9.5.0.0.00.00.00', N3 = '9.5.0.0.00.00.00', "
    "N4 = '9.5.0.0.00.00.00', N5 = '9.5.0.0.00.00.00', N6 = '9.5.0.0.00.00.00', N7 = '9.5.0.0.00.00.00', "
    "N8 = '9.5.0.0.00.00.00' WHERE CODRE_ORIGEM = '9500.00.00.00.00'",
};
// Kept apart from the list above because it runs at each call of VerificaNivelCODRE, even when no
// row lacks its levels.
const char kCorrecaoSempre[]
    = "UPDATE RECTAB SET N1 = '7.0.0.0.00.00.00', N2 = '7.2.0.0.00.00.00', N3 = '7.2.1.0.00.00.00', "
      "N4 = '7.2.1.0.00.00.00', N5 = '7.2.1.0.00.00.00', N6 = '7.2.1.0.99.01.00', N7 = '7.2.1.0.99.01.00', "
      "N8 = '7.2.1.0.99.01.00' WHERE CODRE_ORIGEM = '7210.99.01.00.00'";

// Each statement gets a unit of work of its own, so one that fails does not undo those before it.
void executaIgnorandoErro(TFDConnection& c, const char* sql)
{
    try {
        c.emTrabalho([sql](UnidadeTrabalho& u) { u.executa(QString::fromLatin1(sql)); });
    } catch (const std::exception& e) {
        // A database without these columns needs no correction; any other failure (a lock
        // conflict, a lost connection) is the caller's to report.
        if (!ErroObjetoAusente(e))
            throw;
    }
}

} // namespace

// Fills N1 to N7 of revenue rows that lack them by climbing the parent accounts of the court's
// catalogue, then applies the fixed corrections. The count looks only at rows with VALIDO = 'S',
// but once one is found the rows with other VALIDO values are filled as well.
void TDM::VerificaNivelCODRE()
{
    qint64 quantidade = 0;
    quantidade = Conexao.emTrabalho([](UnidadeTrabalho& u) {
        return u
            .valor(QStringLiteral("SELECT   Coalesce(Count(RT.CODRE_ORIGEM), 0) as Quant FROM   RECTAB RT "
                                  "WHERE   RT.codre_origem is not null   and RT.VALIDO = 'S'   and "
                                  "(RT.N1 IS NULL   OR RT.N1 = '') "))
            .toInt64();
    });
    // The catalogue files are loaded only when there is work to do, so a database already filled
    // does not need them.
    if (quantidade > 0) {
        // The court program's folder, from the court-module parameter file beside the executable.
        const DataPacket parametros = loadPacketFile(
            pastas::arquivoNaPasta(pastas::ambiente().pastaExecutavel, QStringLiteral("PARAM_ZOVEV_PCASP.XML")));
        const QString localAplic
            = parametros.rowCount() > 0 ? parametros.value(0, QStringLiteral("LOCAL_APLIC")).toString() : QString();
        const DataPacket especificacao
            = loadPacketFile(pastas::arquivoNaPasta(localAplic, QStringLiteral("ESPECIFICACAO_RECEITA.xml")));
        const int fCodigo = especificacao.requireField(QStringLiteral("ESPRC_CODIGO"));
        const int fPai = especificacao.requireField(QStringLiteral("ESPRC_CONTA_PAI"));
        QHash<QString, QString> pai; // ESPRC_CODIGO -> ESPRC_CONTA_PAI, first row of each code
        for (int r = 0; r < especificacao.rowCount(); ++r) {
            const QString codigo = especificacao.value(r, fCodigo).toString();
            if (!pai.contains(codigo))
                pai.insert(codigo, especificacao.value(r, fPai).toString());
        }

        struct Niveis
        {
            fb::Value pk;
            QString n[7];
        };
        // A correction that fails leaves every level as it was.
        struct Desfaz
        {};
        int erros = 0;
        try {
            Conexao.emTrabalho([&](UnidadeTrabalho& u) {
                // Rows are collected first and updated after the cursor's scope ends, because the
                // updates change N1, the very column the query filters on.
                QList<Niveis> alteradas;
                {
                    Comando st
                        = u.comando(QStringLiteral("SELECT   rt.* FROM   RECTAB rt where   RT.codre_origem is not null   "
                                                   "and (RT.N1 IS NULL OR RT.N1 = '') ORDER BY   rt.CODRE descending "));
                    st.executa();
                    while (st.proxima()) {
                        const QString codigo
                            = FormataCodigoReceita(st.valor(QStringLiteral("CODRE_ORIGEM")).toStringOrEmpty());
                        // A code missing from the catalogue is left without levels, so its row is
                        // counted again at the next call if it is valid.
                        if (!pai.contains(codigo))
                            continue;
                        Niveis n;
                        n.pk = st.valor(QStringLiteral("PK_RECTAB"));
                        QString atual = codigo;
                        // Goes from the deepest level up, climbing at most one parent per step and
                        // only while the account is deeper than q. For 1.9.1.0.00.00.00, level 3,
                        // N7 to N3 hold the code itself; with parent 1.9.0.0.00.00.00 that goes to
                        // N2, and its own parent to N1. An account without a parent in the
                        // catalogue is repeated.
                        for (int q = 7; q >= 1; --q) {
                            const QString valor = nivelCodigo(atual) > q && pai.contains(atual)
                                                      ? FormataCodigoReceita(pai.value(atual))
                                                      : atual;
                            n.n[q - 1] = valor;
                            atual = valor;
                        }
                        alteradas.append(n);
                    }
                }
                for (const Niveis& n : alteradas) {
                    // Caught row by row so that the loop goes on and counts every failure.
                    try {
                        u.executa(QStringLiteral("UPDATE RECTAB SET N1 = ?, N2 = ?, N3 = ?, N4 = ?, N5 = ?, N6 = ?, N7 = ? "
                                                 "WHERE PK_RECTAB = ?"),
                                  {n.n[0], n.n[1], n.n[2], n.n[3], n.n[4], n.n[5], n.n[6], n.pk});
                    } catch (const fb::Error&) {
                        ++erros;
                    }
                }
                // Leaving by exception makes the unit of work roll back, so the levels are stored
                // for all rows or for none; the empty handler outside then ends the matter.
                if (erros != 0)
                    throw Desfaz{};
            });
        } catch (const Desfaz&) {
        }
        // Callers learn of the undone update only through this count.
        vErroApply = erros;
        // Must follow the climb: the first correction looks for the N4 value that the climb
        // stores. These run even when the climb was undone.
        for (const char* sql : kCorrecoesNivel)
            executaIgnorandoErro(Conexao, sql);
    }
    executaIgnorandoErro(Conexao, kCorrecaoSempre);
}

QString TDM::GET_USUARIO() const
{
    return vZEVA_Usuario;
}

// Besides answering, it sets vSistemaTCE when the state is MS; otherwise the global is left as it
// was. The null checks let it be called before the module exists, and the answer is then false.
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
    // Registers only how to create the module; nothing connects until the creation order calls
    // this function, and the constructor then publishes the object in DM.
    OrdemCriacao::instancia().registra(QStringLiteral("TDM"), [] { return new TDM; });
}

} // namespace orvek::app
