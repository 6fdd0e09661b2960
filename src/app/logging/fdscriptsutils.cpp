#include "fdscriptsutils.h"

#include "components/everror.h"
#include "fbservico.h"
#include "logdbclasse.h"
#include "platform/fb/error.h"
#include "platform/fb/script.h"
#include "platform/fb/service.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <ibase.h>

namespace {

QString pastaExecutavel()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

} // namespace

TFDScripts::TFDScripts() : _FDConnection(std::make_unique<fb::Attachment>())
{
    _paramsConfig.ClientLib = QDir(pastaExecutavel()).filePath(QStringLiteral("fbclient.dll"));
    setParamsConfig();
}

TFDScripts::~TFDScripts()
{
    closeCnx();
}

QStringList& TFDScripts::programasSuite()
{
    static QStringList nomes;
    return nomes;
}

void TFDScripts::acrescenta(QString& erros, const QString& msg)
{
    if (msg.trimmed().isEmpty())
        return;
    if (!erros.isEmpty())
        erros += QLatin1Char('\r');
    erros += msg;
}

void TFDScripts::setParamsConfig()
{
    const QString texto = _paramsConfig.Server_Port_Database.trimmed();
    if (!texto.isEmpty()) {
        const bool barra = texto.contains(QLatin1Char('\\'));
        const qsizetype doisPontos = texto.count(QLatin1Char(':'));
        m_temServidor = false;
        if ((barra && doisPontos >= 2) || (!barra && doisPontos == 1)) {
            // "server/port:path" (or "server:path", keeping the port).
            const qsizetype c = texto.indexOf(QLatin1Char(':'));
            const qsizetype b = texto.indexOf(QLatin1Char('/'));
            if (b >= 0 && b < c) {
                vServer = texto.left(b).trimmed();
                const QString resto = texto.mid(b + 1);
                const qsizetype c2 = resto.indexOf(QLatin1Char(':'));
                vPort = resto.left(c2).trimmed();
                vDatabase = resto.mid(c2 + 1).trimmed();
            } else {
                vServer = texto.left(c).trimmed();
                vDatabase = texto.mid(c + 1).trimmed();
            }
            m_temServidor = !vServer.isEmpty();
        } else {
            vDatabase = texto;
        }
    }

    QString lib = _paramsConfig.ClientLib.trimmed();
    const QString pasta = pastaExecutavel();
    if (!lib.isEmpty() && QFileInfo(lib).fileName() == lib)
        lib = QDir(pasta).filePath(lib);
    if (lib.isEmpty() || !QFileInfo::exists(lib)
        || QFileInfo(lib).fileName().compare(QLatin1String("fbclient.dll"), Qt::CaseInsensitive) == 0)
        lib = QDir(pasta).filePath(QStringLiteral("fbclient.dll"));
    _paramsConfig.ClientLib = lib;

    ConfiguraConexao(false);
}

fb::ConnectParams TFDScripts::parametrosConexao(bool completa) const
{
    fb::ConnectParams p;
    if (completa)
        p.database = m_temServidor ? vServer + QLatin1Char('/') + vPort + QLatin1Char(':') + vDatabase : vDatabase;
    else
        p.database = _paramsConfig.Server_Port_Database.trimmed();
    p.user = _paramsConfig.User_Name.trimmed();
    p.password = _paramsConfig.Password;
    return p;
}

void TFDScripts::ConfiguraConexao(bool completa)
{
    closeCnx();
    m_conexaoParams = parametrosConexao(completa);
}

bool TFDScripts::testCnx(bool vMsgError)
{
    closeCnx();
    try {
        _FDConnection->attach(m_conexaoParams);
        return true;
    } catch (const fb::Error&) {
        closeCnx();
        if (vMsgError)
            throw;
        return false;
    }
}

void TFDScripts::closeCnx()
{
    if (_FDConnection && _FDConnection->isAttached())
        _FDConnection->detach();
}

bool TFDScripts::execScripts(const QString& sqls, int nroScript, bool usaTransaction, bool logLigado,
                             const QString& logUsuarioSistema)
{
    if (sqls.trimmed().isEmpty())
        return true;
    FNroScriptExec = nroScript;
    FScriptExec = sqls;
    FErrorScriptExec.clear();

    std::unique_ptr<fb::Transaction> tr;
    try {
        ConfiguraConexao(true);
        _FDConnection->attach(m_conexaoParams);

        if (!logUsuarioSistema.trimmed().isEmpty()) {
            try {
                CriaLogDB(_FDConnection.get())->iniciaLog().logNomeUsuarioZEVA(logUsuarioSistema);
            } catch (...) {
            }
        }
        if (!logLigado) {
            try {
                CriaLogDB(_FDConnection.get())->logDesligado();
            } catch (...) {
            }
        }

        // Without a transaction of the script every statement commits on its own.
        if (usaTransaction)
            tr = std::make_unique<fb::Transaction>(*_FDConnection);
        int erros = 0;
        static const QRegularExpression ignorados(QStringLiteral("^SET\\s+(AUTODDL|SQL\\s+DIALECT|NAMES)\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression commit(QStringLiteral("^COMMIT(\\s+WORK)?$"),
                                               QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression rollback(QStringLiteral("^ROLLBACK(\\s+WORK)?$"),
                                                 QRegularExpression::CaseInsensitiveOption);
        for (const fb::ScriptStatement& st : fb::splitScript(sqls)) {
            const QString sql = st.sql.trimmed();
            if (sql.isEmpty() || ignorados.match(sql).hasMatch())
                continue;
            if (commit.match(sql).hasMatch() || rollback.match(sql).hasMatch()) {
                if (tr && tr->isActive()) {
                    if (commit.match(sql).hasMatch())
                        tr->commit();
                    else
                        tr->rollback();
                    tr->start();
                }
                continue;
            }
            try {
                if (tr) {
                    tr->execute(sql);
                } else {
                    fb::Transaction proprio(*_FDConnection);
                    proprio.execute(sql);
                    proprio.commit();
                }
            } catch (const fb::Error& e) {
                ++erros;
                acrescenta(FErrorScriptExec, e.message());
            }
        }
        if (tr && tr->isActive()) {
            if (erros > 0)
                throw EEvError(QStringLiteral("Erro script ") + QString::number(nroScript));
            tr->commit();
        }
        ConfiguraConexao(false);
        return true;
    } catch (const fb::Error& e) {
        acrescenta(FErrorScriptExec, e.message());
    } catch (const EEvError& e) {
        acrescenta(FErrorScriptExec, e.message());
    }
    if (tr && tr->isActive()) {
        try {
            tr->rollback();
        } catch (...) {
        }
    }
    tr.reset();
    ConfiguraConexao(false);
    return false;
}

QString TFDScripts::mascara(const QString& linha, bool mostraUsuario) const
{
    if (mostraUsuario)
        return linha;
    QString s = linha;
    for (const QString& nome : {_paramsConfig.User_Name, _paramsConfig.Default_User_Name})
        if (!nome.isEmpty())
            s.replace(nome, QStringLiteral("*****"));
    return s;
}

namespace {

fbsvc::Login loginServico(bool temServidor, const QString& servidor, const QString& porta, const QString& usuario,
                          const QString& senha)
{
    fbsvc::Login l;
    if (temServidor) {
        l.host = servidor;
        l.port = porta.toInt();
    }
    l.user = usuario;
    l.password = senha;
    return l;
}

} // namespace

void TFDScripts::executaServico(const fbsvc::Acao& acao, QString& erros, bool showUserNameMsgProgress, QStringList* vMemoLines)
{
    try {
        fbsvc::Servico svc(loginServico(m_temServidor, vServer, vPort, _paramsConfig.User_Name, _paramsConfig.Password));
        svc.executa(acao, [&](const QString& l) {
            if (vMemoLines && !l.trimmed().isEmpty())
                vMemoLines->append(mascara(l, showUserNameMsgProgress));
        });
    } catch (const fb::Error& e) {
        acrescenta(erros, e.message());
        throw;
    }
}

bool TFDScripts::execBackup(const QString& pathBackupFile, bool showUserNameMsgProgress, QStringList* vMemoLines)
{
    FErrorBackupExec.clear();
    if (pathBackupFile.trimmed().isEmpty())
        return false;
    fbsvc::Acao acao{isc_action_svc_backup, {}};
    acao.texto(isc_spb_dbname, vDatabase).texto(isc_spb_bkp_file, pathBackupFile.trimmed()).tag(isc_spb_verbose);
    executaServico(acao, FErrorBackupExec, showUserNameMsgProgress, vMemoLines);
    return true;
}

bool TFDScripts::execRestore(const QString& pathBackupFile, bool showUserNameMsgProgress, QStringList* vMemoLines)
{
    FErrorRestoreExec.clear();
    if (pathBackupFile.trimmed().isEmpty())
        return false;
    fbsvc::Acao acao{isc_action_svc_restore, {}};
    acao.texto(isc_spb_bkp_file, pathBackupFile.trimmed())
        .texto(isc_spb_dbname, vDatabase)
        .inteiro(isc_spb_options, isc_spb_res_replace | isc_spb_res_use_all_space)
        .tag(isc_spb_verbose);
    const int pagina = QString(QStringLiteral("0") + _paramsConfig.PageSize.trimmed()).toInt();
    if (pagina > 0)
        acao.inteiro(isc_spb_res_page_size, unsigned(pagina));
    executaServico(acao, FErrorRestoreExec, showUserNameMsgProgress, vMemoLines);
    // Done only when the restored database opens, online, with the connection the user opens next.
    try {
        aguardaBancoDisponivel(
            vDatabase, [this] { abreBancoOnline(m_conexaoParams); }, 15000);
    } catch (const fb::Error& e) {
        acrescenta(FErrorRestoreExec, e.message());
        throw;
    }
    return true;
}

void TFDScripts::abreBancoOnline(const fb::ConnectParams& params)
{
    fb::Attachment att(params);
    fb::Transaction tr(att, fb::TransactionOptions{fb::Isolation::ReadCommitted, true, 0, true});
    if (tr.queryValue(QStringLiteral("SELECT MON$SHUTDOWN_MODE FROM MON$DATABASE")).toInt() != 0)
        throw fb::Error({isc_shutdown}, -902, QStringLiteral("o banco de dados está em modo de manutenção"));
}

void TFDScripts::aguardaBancoDisponivel(const QString& banco, const std::function<void()>& abre, int limiteMs)
{
    const QDeadlineTimer prazo(limiteMs);
    for (;;) {
        try {
            abre();
            return;
        } catch (const fb::Error& e) {
            const bool fechado = e.has(isc_shutdown) || e.has(isc_shutinprog);
            if (!fechado || prazo.hasExpired()) {
                const QString espera
                    = fechado ? QStringLiteral(" (continua fechado após %1 s)").arg((limiteMs + 999) / 1000) : QString();
                throw fb::Error(e.codes(), e.sqlCode(),
                                QStringLiteral("A restauração terminou, mas o banco de dados \"%1\" não ficou disponível%2: %3")
                                    .arg(banco, espera, e.message()));
            }
            // The engine has not yet brought it online: ask again shortly, never past the limit.
            QThread::msleep(unsigned(qBound(qint64(1), prazo.remainingTime(), qint64(50))));
        }
    }
}

bool TFDScripts::execSweep(bool showUserNameMsgProgress, QStringList* vMemoLines)
{
    FErrorValidateExec.clear();
    fbsvc::Acao acao{isc_action_svc_repair, {}};
    acao.texto(isc_spb_dbname, vDatabase).inteiro(isc_spb_options, isc_spb_rpr_sweep_db);
    executaServico(acao, FErrorValidateExec, showUserNameMsgProgress, vMemoLines);
    return true;
}

bool TFDScripts::execAnalyze(bool showUserNameMsgProgress, QStringList* vMemoLines)
{
    FErrorValidateExec.clear();
    fbsvc::Acao acao{isc_action_svc_repair, {}};
    acao.texto(isc_spb_dbname, vDatabase).inteiro(isc_spb_options, isc_spb_rpr_validate_db | isc_spb_rpr_full);
    executaServico(acao, FErrorValidateExec, showUserNameMsgProgress, vMemoLines);
    return true;
}

QString TFDScripts::getCaminhoFD()
{
    fbsvc::Servico svc(
        loginServico(m_temServidor, vServer, vPort, _paramsConfig.Default_User_Name, _paramsConfig.Default_Password));
    return svc.pastaServidor();
}

void TFDScripts::descreveVersaoFD(const QString& versao, TGetParams& params)
{
    struct Linha
    {
        const char* contem;
        const char* desc;
        const char* sigla;
    };
    static const Linha tabela[] = {
        {"FIREBIRD 1.0", "FireBird 1.0", "FB10"}, {"FIREBIRD 1.5", "FireBird 1.5", "FB15"},
        {"FIREBIRD 2.0", "FireBird 2.0", "FB20"}, {"FIREBIRD 2.1", "FireBird 2.1", "FB21"},
        {"FIREBIRD 2.5", "FireBird 2.5", "FB25"}, {"FIREBIRD 3.0", "FireBird 3.0", "FB30"},
        {"FIREBIRD 4.0", "FireBird 4.0", "FB40"}, {"FIREBIRD 5.0", "FireBird 5.0", "FB50"},
    };
    params.GetDescFD.clear();
    params.GetSiglaFD.clear();
    params.GetVrsFBClientRequired.clear();
    const QString up = versao.toUpper();
    for (const Linha& l : tabela) {
        if (!up.contains(QLatin1String(l.contem)))
            continue;
        params.GetDescFD = QLatin1String(l.desc);
        params.GetSiglaFD = QLatin1String(l.sigla);
        if (params.GetSiglaFD == QLatin1String("FB25")) {
            params.GetVrsFBClientRequired = QStringLiteral("2.5.9.27139");
        } else if (params.GetSiglaFD == QLatin1String("FB50")) {
            const qsizetype i = versao.indexOf(QLatin1String("5."));
            if (i < 0) {
                params.GetVrsFBClientRequired = QStringLiteral("5.0.0.0");
            } else {
                const qsizetype fim = versao.indexOf(QLatin1Char(' '), i);
                params.GetVrsFBClientRequired = versao.mid(i, fim < 0 ? -1 : fim - i);
            }
        }
        return;
    }
    params.GetDescFD = params.GetODS;
    params.GetSiglaFD = params.GetODS;
}

QString TFDScripts::getVrsFD()
{
    _getParams.GetFD.clear();
    _getParams.GetDescFD.clear();
    _getParams.GetSiglaFD.clear();
    _getParams.GetVrsFBClientRequired.clear();
    if (_paramsConfig.User_Name.trimmed().isEmpty())
        return QString();
    fb::ConnectParams p = parametrosConexao(true);
    const fb::ServerVersion v = fb::serverVersion(p);
    _getParams.GetFD = v.text;
    descreveVersaoFD(v.text, _getParams);
    return _getParams.GetFD;
}

void TFDScripts::descreveODS(const QString& ods, TGetParams& params)
{
    struct Linha
    {
        const char* ods;
        const char* desc;
        const char* sigla;
    };
    static const Linha tabela[] = {
        {"10.0", "FireBird 1.0", "FB10"}, {"10.1", "FireBird 1.5", "FB15"}, {"11.0", "FireBird 2.0", "FB20"},
        {"11.1", "FireBird 2.1", "FB21"}, {"11.2", "FireBird 2.5", "FB25"}, {"12.0", "FireBird 3.0", "FB30"},
        {"12.2", "FireBird 3.0", "FB30"}, {"13.0", "FireBird 4.0", "FB40"}, {"13.1", "FireBird 5.0", "FB50"},
    };
    params.GetODS = ods;
    for (const Linha& l : tabela)
        if (ods == QLatin1String(l.ods)) {
            params.GetDescODS = QLatin1String(l.desc);
            params.GetSiglaODS = QLatin1String(l.sigla);
            return;
        }
    params.GetDescODS = QStringLiteral("FireBird OSD ") + ods;
    params.GetSiglaODS = ods;
}

QString TFDScripts::getVrsDB()
{
    _getParams.GetODS.clear();
    _getParams.GetDescODS.clear();
    _getParams.GetSiglaODS.clear();
    _getParams.GetPageSize.clear();
    _getParams.GetDescPageSize.clear();
    testCnx(true);

    auto le = [&](const QString& sql, const QString& major, const QString& minor, const QString& pagina) -> bool {
        try {
            fb::Transaction tr(*_FDConnection, fb::TransactionOptions{fb::Isolation::ReadCommitted, true, 0, true});
            fb::Statement st(tr, sql);
            st.execute();
            if (!st.fetch())
                return false;
            const QString ods = st.value(major).toString().trimmed() + QLatin1Char('.') + st.value(minor).toString().trimmed();
            _getParams.GetPageSize = st.value(pagina).toString().trimmed();
            _getParams.GetDescPageSize = QStringLiteral("Pag. ") + _getParams.GetPageSize;
            descreveODS(ods, _getParams);
            return true;
        } catch (const fb::Error&) {
            return false;
        }
    };
    // The second form reads the monitoring table's own column names.
    if (!le(QStringLiteral("SELECT I.MON$ODS_MAJOR AS ODS_MAJOR, I.MON$ODS_MINOR AS ODS_MINOR, "
                           "I.MON$PAGE_SIZE AS PAGE_SIZE FROM MON$DATABASE I"),
            QStringLiteral("ODS_MAJOR"), QStringLiteral("ODS_MINOR"), QStringLiteral("PAGE_SIZE"))
        && !le(QStringLiteral("SELECT * FROM MON$DATABASE"), QStringLiteral("MON$ODS_MAJOR"),
               QStringLiteral("MON$ODS_MINOR"), QStringLiteral("MON$PAGE_SIZE"))) {
        _getParams.GetODS = QStringLiteral("10.1");
        _getParams.GetDescODS = QStringLiteral("FireBird 1.5");
        _getParams.GetSiglaODS = QStringLiteral("FB15");
        _getParams.GetPageSize = QStringLiteral("4096");
        _getParams.GetDescPageSize = QStringLiteral("Pag. 4096");
        return QStringLiteral("FireBird 1.5");
    }
    return _getParams.GetDescODS;
}

QString TFDScripts::getListaProcessosConectados()
{
    testCnx(true);
    QStringList nomes;
    for (const QString& n : programasSuite())
        if (!n.trimmed().isEmpty())
            nomes << n.trimmed().toUpper();
    const QString modulo = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toLower();
    if (!modulo.isEmpty())
        nomes << modulo.toUpper();

    const QString ip = QStringLiteral("TRIM(CASE WHEN POSITION('/' IN %1.MON$REMOTE_ADDRESS) > 0 "
                                      "THEN SUBSTRING(%1.MON$REMOTE_ADDRESS FROM 1 FOR POSITION('/' IN %1.MON$REMOTE_ADDRESS)) "
                                      "ELSE %1.MON$REMOTE_ADDRESS END)");
    QStringList filtros;
    QList<fb::Value> valores;
    for (const QString& n : std::as_const(nomes)) {
        filtros << QStringLiteral("UPPER(A.MON$REMOTE_PROCESS) CONTAINING CAST(? AS VARCHAR(255))");
        valores << n;
    }
    if (filtros.isEmpty())
        return QString();
    const QString sql
        = QStringLiteral("SELECT FIRST 20 DISTINCT %1 AS IP, COALESCE(A.MON$REMOTE_PROCESS, '') AS PROCESSO "
                         "FROM MON$ATTACHMENTS A "
                         "WHERE A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                         "AND COALESCE(%1, '') <> COALESCE((SELECT %2 FROM MON$ATTACHMENTS B "
                         "WHERE B.MON$ATTACHMENT_ID = CURRENT_CONNECTION), '') "
                         "AND (%3) ORDER BY 2, 1")
              .arg(ip.arg(QStringLiteral("A")), ip.arg(QStringLiteral("B")), filtros.join(QStringLiteral(" OR ")));

    fb::Transaction tr(*_FDConnection, fb::TransactionOptions{fb::Isolation::ReadCommitted, true, 0, true});
    fb::Statement st(tr, sql);
    for (int i = 0; i < valores.size(); ++i)
        st.bind(i, valores.at(i));
    st.execute();
    QString resultado;
    int linhas = 0;
    while (st.fetch()) {
        ++linhas;
        resultado += QString(st.value(0).toStringOrEmpty() + QLatin1Char(' ') + st.value(1).toStringOrEmpty()).trimmed()
                     + QLatin1Char('\r');
    }
    if (linhas == 20)
        resultado += QStringLiteral("...");
    return resultado;
}

bool TFDScripts::verifFD_addUsrDB()
{
    fbsvc::Servico svc(
        loginServico(m_temServidor, vServer, vPort, _paramsConfig.Default_User_Name, _paramsConfig.Default_Password));
    const QStringList usuarios = svc.usuarios();
    if (usuarios.isEmpty())
        return false;
    const QString nome = _paramsConfig.User_Name.trimmed();
    bool existe = false;
    for (const QString& u : usuarios)
        if (u.trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            existe = true;
    if (!existe && !nome.isEmpty())
        svc.adicionaUsuario(nome, _paramsConfig.Password);
    return true;
}
