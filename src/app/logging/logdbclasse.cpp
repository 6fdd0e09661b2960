/*
 * Supplies the database's audit log with its session context, through SET_CONTEXTO, and with
 * free-text entries, through ADDLOG. A log object works either in a caller's unit of work or
 * through a TFDConnection of its own over the given attachment; emTrabalho hides that choice from
 * the other methods. An object that opens the connection itself also runs iniciaLog, while for a
 * connection already open that call is left to the caller. The attachment and the unit are not
 * owned and must outlive the object. The setters return the object, so calls can be chained.
 */
#include "logdbclasse.h"

#include "app/dataset/fdconnection.h"
#include "app/shared/erros.h"
#include "app/shared/ini.h"
#include "components/ecripto.h"
#include "components/everror.h"
#include "fdscriptsutils.h"
#include "logambiente.h"
#include "platform/fb/error.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSysInfo>

namespace {

const QString kSemConexao = QStringLiteral("Obrigado informar a conexão!!!");

} // namespace

// The name is picked by position, so the array must keep the order of TAcaoLogDB: 0 gives INCLUIU,
// 8 gives MSG. A value outside the array gives an empty text.
QString TEnumConverter::EnumToString(TAcaoLogDB acao)
{
    static const char* const nomes[]
        = {"INCLUIU",  "ALTEROU", "EXCLUIU", "EXECUTOU", "ENTROU",   "SAIU",   "SQL",      "ERRO",     "MSG",      "BACKUP",
           "IMPLANTA", "REIMPL",  "ACESSO",  "TERMO",    "AUTORIZA", "LAYOUT", "INCORPDE", "DESINCDE", "DESINCLE", "TABDEF"};
    const int i = int(acao);
    return (i >= 0 && i < int(std::size(nomes))) ? QString::fromLatin1(nomes[i]) : QString();
}

ILogDBPtr CriaLogDB(fb::Attachment* conexao)
{
    if (!conexao)
        throw EEvError(kSemConexao);
    return std::make_shared<TLogDB>(TLogDB::PrivateTag{}, conexao, nullptr);
}

// The log shares the caller's unit and its attachment, so its statements run as part of that
// unit's work.
ILogDBPtr CriaLogDB(orvek::app::UnidadeTrabalho& unidade)
{
    return std::make_shared<TLogDB>(TLogDB::PrivateTag{}, &unidade.conexao().attachment(), &unidade);
}

// Exists to refuse direct construction; instances come from CriaLogDB, which uses the constructor
// with the tag.
TLogDB::TLogDB()
{
    throw EEvError(QStringLiteral("Não use o constructor da classe diretamente, recupere a instância ativa com %1.GetInstance")
                       .arg(QStringLiteral("TLogDB")));
}

TLogDB::TLogDB(PrivateTag, fb::Attachment* conexao, orvek::app::UnidadeTrabalho* unidade)
    : FConexaoFD(conexao), FUnidade(unidade)
{
    if (!conexao)
        throw EEvError(kSemConexao);
    // FPropria is created exactly when no unit is given, and emTrabalho relies on one of the two
    // being there.
    if (!unidade)
        FPropria = std::make_unique<orvek::app::TFDConnection>(*conexao);
    // A connection that is not open yet is opened here and gets the whole session context.
    if (!conexao->isAttached() && !conexao->params().database.trimmed().isEmpty()) {
        // An attachment without a database name is left closed, and the context calls then do
        // nothing.
        conexao->attach(conexao->params());
        iniciaLog();
    }
}

TLogDB::~TLogDB() = default;

bool TLogDB::conectado() const
{
    return FConexaoFD && FConexaoFD->isAttached();
}

void TLogDB::emTrabalho(const std::function<void(orvek::app::UnidadeTrabalho&)>& f)
{
    if (FUnidade)
        f(*FUnidade);
    else
        FPropria->emTrabalho(f);
}

void TLogDB::ExecutaSQL(const QString& sql, const QList<fb::Value>& params)
{
    // A closed connection is skipped without an error, so the context setters may be called before
    // connecting. ExecutaSQLParametros has no such test and raises when there is no attachment.
    if (!conectado())
        return;
    emTrabalho([&](orvek::app::UnidadeTrabalho& u) { u.executa(sql, params); });
}

void TLogDB::ExecutaSQLParametros(const QString& sql, const QStringList& nomes, const QList<fb::Value>& valores)
{
    // Names and values are paired by position, so unequal counts are refused before a statement is
    // prepared.
    if (nomes.size() != valores.size())
        throw EEvError(QStringLiteral("Quantidade de parametros e valores diferente."));
    if (!FConexaoFD)
        throw EEvError(kSemConexao);
    emTrabalho([&](orvek::app::UnidadeTrabalho& u) {
        orvek::app::Comando c = u.comando(sql);
        for (int i = 0; i < nomes.size(); ++i)
            c.liga(nomes.at(i), valores.at(i));
        c.executa();
    });
}

void TLogDB::setContexto(const QString& nome, const QString& valor)
{
    ExecutaSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO(?, ?)"), {nome, valor});
}

void TLogDB::chamaExcecaoTabelas(const QString& nome)
{
    try {
        ExecutaSQL(QStringLiteral("EXECUTE PROCEDURE EXEC_SESSION_EXCEPT_TABLES(?)"), {nome});
    } catch (...) {
        // A database without the procedure simply logs every table.
    }
}

// "S" when the program's name contains .DLL in either case, or when its path has two backslashes
// in a row, as a network path does. "modulo.dll" gives S; a plain .exe on a local drive gives N.
QString TLogDB::sessaoWeb(const QString& caminhoExe, const QString& nomeExe)
{
    return (nomeExe.toUpper().contains(QLatin1String(".DLL")) || caminhoExe.contains(QLatin1String("\\\\")))
               ? QStringLiteral("S")
               : QStringLiteral("N");
}

// Returns CH1 and CH2, built from the seed encrypted to hexadecimal text. With an empty key or
// seed that text is empty, so CH1 is empty and CH2 is just the session id. With 300 characters and
// id "42", CH1 is the first 200; CH2 takes 25 + 200 + 2 characters and then 28 of the last part,
// up to the limit of 255. The database's triggers share the key, so a change to the cuts or the
// order has to be matched there.
QStringList TLogDB::assinatura(const QString& idSessao, const QString& semente, const QString& chave)
{
    QString s = semente;
    s.remove(QLatin1Char(' '));
    s = s.trimmed();
    QString h;
    if (!chave.isEmpty() && !s.isEmpty()) {
        TEvCriptografa crip;
        crip.setKey(chave);
        h = crip.TextToCriptoHex(s);
    }
    h.remove(QChar(0));
    h.remove(QLatin1Char('\''));
    h = h.trimmed();
    const QString ch1 = h.left(200).trimmed();
    const QString ch2 = QString(h.left(25) + h.left(200) + idSessao + h.left(200)).left(255).trimmed();
    return {ch1, ch2};
}

ILogDB& TLogDB::iniciaLog()
{
    const QString cam = logambiente::caminhoExe();
    const QString nome = logambiente::nomeExe();
    const QString web = sessaoWeb(cam, nome);
    const QString versao = logambiente::versaoExe();
    const QString computador = logambiente::nomeComputador().trimmed();
    const QString ip = logambiente::enderecoIP().trimmed();
    QString maquina;
    // With both known the text is "name (address)"; with one missing it is the other alone, and
    // empty when neither is known.
    if (!computador.isEmpty() && !ip.isEmpty())
        maquina = computador + QStringLiteral(" (") + ip + QLatin1Char(')');
    else
        maquina = computador.isEmpty() ? ip : computador;
    QString tipo = QStringLiteral("TERMINAL");
    if (!logAmbiente().iniPath.isEmpty())
        tipo = orvek::ini::readIniString(logAmbiente().iniPath, QStringLiteral("ZEVA"), QStringLiteral("Tipo"),
                                         QStringLiteral("TERMINAL"))
                   .trimmed();
    const QString usuarioSO = logambiente::usuarioSO();
    // Asked through a separate utility rather than this connection; the answer is cached, so
    // repeated calls stay cheap.
    const QString servidor = VersaoServidorFB();
    const QString so = QSysInfo::prettyProductName();
    const QString header = so.isEmpty() ? QString() : QStringLiteral("Versão SO: ") + so;

    setContexto(QStringLiteral("SESSION_WEB"), web);
    setContexto(QStringLiteral("SESSION_PROCESSO_CAM"), cam);
    setContexto(QStringLiteral("SESSION_PROCESSO_NOME"), nome);
    setContexto(QStringLiteral("SESSION_PROCESSO_VRS"), versao);
    setContexto(QStringLiteral("SESSION_COMPUTADOR"), maquina);
    setContexto(QStringLiteral("SESSION_TIPOCNX"), tipo);
    setContexto(QStringLiteral("SESSION_USER_SO"), usuarioSO);
    setContexto(QStringLiteral("SESSION_CONECTADO_FB"), servidor);
    if (!header.isEmpty())
        setContexto(QStringLiteral("SESSION_ADD_HEADER_LOG"), header.left(255).trimmed());

    // The session signature by which the database's triggers recognise the suite's programs.
    QString idSessao = QStringLiteral("-1");
    // Stays empty, with the session id at -1, when the connection is closed or CADCLI has no row.
    QString semente;
    if (conectado()) {
        // the session's own client row (the unit keeps CADCLI to its partition)
        auto le = [&](orvek::app::UnidadeTrabalho& u) {
            // Session id and time come in the same row as the client's data, so the seed describes
            // a single moment. An empty CADCLI gives no row and therefore no id either.
            orvek::app::Comando st
                = u.comando(QStringLiteral("SELECT FIRST 1 X.PK_CADCLI, X.CGC, X.CLNT1, X.CID, X.EST, X.MEXER, "
                                           "CURRENT_CONNECTION AS IDSESSION, CURRENT_TIMESTAMP AS DTHR FROM CADCLI X"));
            st.executa();
            if (st.proxima()) {
                auto t = [&](const char* c) { return st.valor(QLatin1String(c)).toStringOrEmpty().trimmed(); };
                idSessao = t("IDSESSION");
                const QDateTime dthr = st.valor(QStringLiteral("DTHR")).toDateTime();
                const QString quando = dthr.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
                // The session id is placed before, between and after the fields: id 7, PK_CADCLI 1
                // and CGC 99 start the seed as "717997". Spaces, including the one inside the date
                // and time, are removed later by assinatura.
                semente = idSessao + t("PK_CADCLI") + idSessao + t("CGC") + idSessao + t("CLNT1") + idSessao + t("CID")
                          + idSessao + t("EST") + idSessao + t("MEXER") + idSessao + quando.trimmed() + idSessao;
            }
        };
        try {
            emTrabalho(le);
        } catch (const fb::Error&) {
            // A database without CADCLI: no signature seed.
            semente.clear();
        }
    }
    // Both values are sent even when there is no seed, so the context does not depend on what an
    // earlier call sent.
    const QStringList ch = assinatura(idSessao, semente, logAmbiente().chaveAssinatura);
    setContexto(QStringLiteral("CH1"), ch.at(0));
    setContexto(QStringLiteral("CH2"), ch.at(1));
    return *this;
}

ILogDB& TLogDB::logLigado()
{
    setContexto(QStringLiteral("SESSION_LOG"), QStringLiteral("S"));
    return *this;
}

ILogDB& TLogDB::logDesligado()
{
    setContexto(QStringLiteral("SESSION_LOG"), QStringLiteral("N"));
    return *this;
}

ILogDB& TLogDB::logNomeUsuarioZEVA(const QString& nomeUsuario)
{
    setContexto(QStringLiteral("SESSION_USER"), nomeUsuario.trimmed());
    return *this;
}

ILogDB& TLogDB::logCpfUsuarioZEVA(const QString& cpfUsuario)
{
    setContexto(QStringLiteral("SESSION_CPF"), cpfUsuario.trimmed());
    return *this;
}

ILogDB& TLogDB::logAddHeaderLog(const QString& texto)
{
    // Uses the same context name under which iniciaLog sends the system's version, but without the
    // cut to 255 characters.
    setContexto(QStringLiteral("SESSION_ADD_HEADER_LOG"), texto.trimmed());
    return *this;
}

ILogDB& TLogDB::addTabelaIgnoraLog(const QString& tabela)
{
    chamaExcecaoTabelas(tabela.trimmed());
    return *this;
}

ILogDB& TLogDB::removeTabelaIgnoraLog(const QString& tabela)
{
    const QString nome = tabela.trimmed();
    // A leading "-" marks a removal: CADCLI is sent as "-CADCLI". An empty name is passed on as
    // empty, and a name that already begins with "-" is ignored.
    if (nome.isEmpty())
        chamaExcecaoTabelas(QString());
    else if (!nome.startsWith(QLatin1Char('-')))
        chamaExcecaoTabelas(QLatin1Char('-') + nome);
    return *this;
}

ILogDB& TLogDB::addTextoLog(const QString& texto, int db)
{
    // Without an action given, the entry is recorded as MSG and without a table.
    return addTextoLog(texto, TAcaoLogDB::MSG, QString(), db);
}

ILogDB& TLogDB::addTextoLog(const QString& texto, TAcaoLogDB acao, int db)
{
    return addTextoLog(texto, acao, QString(), db);
}

ILogDB& TLogDB::addTextoLog(const QString& texto, TAcaoLogDB acao, const QString& tabela, int db)
{
    // Blank text writes nothing and is not an error; the partition is not even checked.
    if (texto.trimmed().isEmpty())
        return *this;
    const QString t = tabela.trimmed().toUpper();
    // The procedure writes the entry into the partition it is given: in a partitioned session,
    // only the session's.
    emTrabalho([&](orvek::app::UnidadeTrabalho& u) {
        // A negative partition means the session is not partitioned, and then db is not
        // restricted. In a session of partition 2 an entry for db 3 is refused here, before ADDLOG
        // runs.
        if (u.particao() >= 0 && db != u.particao())
            throw ErroBancoDados(QStringLiteral("Registro de log recusado: DB = %1 não é a partição da sessão (%2); um comando não "
                                                "grava registro de outra partição.")
                                     .arg(db)
                                     .arg(u.particao()));
    });
    // An empty table name is sent as NULL rather than as an empty text.
    ExecutaSQLParametros(
        QStringLiteral("EXECUTE PROCEDURE ADDLOG(:TEXTOLOG, :ACAO, :TABELA, :DB_LOG)"),
        {QStringLiteral("TEXTOLOG"), QStringLiteral("ACAO"), QStringLiteral("TABELA"), QStringLiteral("DB_LOG")},
        {texto.trimmed(), TEnumConverter::EnumToString(acao).toUpper().trimmed(), t.isEmpty() ? fb::Value() : fb::Value(t),
         db});
    return *this;
}

QString TLogDB::VersaoServidorFB() const
{
    if (!FConexaoFD)
        return QString();
    TFDScripts utilitario;
    const fb::ConnectParams& p = FConexaoFD->params();
    // Rebuilds the text that setParamsConfig splits again: host srv without a port becomes
    // "srv/3050:" followed by the path. An embedded database is given by its path alone.
    if (p.isRemote())
        utilitario._paramsConfig.Server_Port_Database = p.host().trimmed() + QLatin1Char('/')
                                                        + QString::number(p.port() > 0 ? p.port() : 3050) + QLatin1Char(':')
                                                        + p.path().trimmed();
    else
        utilitario._paramsConfig.Server_Port_Database = p.database.trimmed();
    // The embedded engine takes SYSDBA when no user is named.
    utilitario._paramsConfig.User_Name
        = p.user.trimmed().isEmpty() && !p.isRemote() ? QStringLiteral("SYSDBA") : p.user.trimmed();
    utilitario._paramsConfig.Password = p.password;
    // The audit log refreshes the context once per applied record; a server's version does not
    // change while the program runs, so it is asked once per server and user.
    static QMutex mutex;
    static QHash<QString, QString> cache;
    // The control character keeps the database text and the user apart, so two different pairs
    // cannot join into the same key.
    const QString chave = utilitario._paramsConfig.Server_Port_Database + QChar(1) + utilitario._paramsConfig.User_Name;
    {
        // The lock covers just the lookup and is released before the server is asked, so a slow
        // server does not hold up other threads. Two threads may then ask at the same time; the
        // later insert replaces the earlier one under the same key.
        QMutexLocker lock(&mutex);
        const auto it = cache.constFind(chave);
        if (it != cache.constEnd())
            return it.value();
    }
    utilitario.setParamsConfig();
    const QString versao = utilitario.getVrsFD();
    QMutexLocker lock(&mutex);
    cache.insert(chave, versao);
    return versao;
}
