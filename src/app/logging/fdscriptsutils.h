#pragma once
// Maintenance utility for one Firebird database: a connection of its own and the server's
// services. It tests the connection, runs SQL scripts (optionally in one transaction and with
// the session log), backs up, restores, sweeps and validates, reads the server and on-disk
// versions, the server's folder, the other machines connected with the suite's programs, and
// makes sure the configured database user exists. This program itself only asks the server
// version (session log).
//
// Credentials are settings: none has a built-in value here.
#include "platform/fb/attachment.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace fbsvc {
struct Acao;
}

struct TParamsConfig
{
    QString Server_Port_Database; // "server/port:path" or a plain database path
    QString User_Name;
    QString Password;
    QString ClientLib; // normalised to a file in the executable's folder; not loaded
    QString PageSize = QStringLiteral("8192");
    QString DefaultCharacter = QStringLiteral("WIN1252");
    QString Default_User_Name = QStringLiteral("SYSDBA");
    QString Default_Password; // the administrator's password: a setting, no default
};

struct TGetParams
{
    QString GetFD, GetDescFD, GetSiglaFD, GetVrsFBClientRequired;
    QString GetODS, GetDescODS, GetSiglaODS, GetPageSize, GetDescPageSize;
};

class TFDScripts
{
public:
    TFDScripts();
    ~TFDScripts();
    TFDScripts(const TFDScripts&) = delete;
    TFDScripts& operator=(const TFDScripts&) = delete;

    TParamsConfig _paramsConfig;
    TGetParams _getParams;

    // Applies _paramsConfig; call again after changing it.
    void setParamsConfig();
    bool testCnx(bool vMsgError);
    void closeCnx();
    bool execScripts(const QString& sqls, int nroScript, bool usaTransaction, bool logLigado,
                     const QString& logUsuarioSistema);
    bool execBackup(const QString& pathBackupFile, bool showUserNameMsgProgress, QStringList* vMemoLines);
    bool execRestore(const QString& pathBackupFile, bool showUserNameMsgProgress, QStringList* vMemoLines);
    bool execSweep(bool showUserNameMsgProgress, QStringList* vMemoLines);
    bool execAnalyze(bool showUserNameMsgProgress, QStringList* vMemoLines);
    QString getCaminhoFD();
    QString getVrsDB();
    QString getVrsFD();
    QString getListaProcessosConectados();
    bool verifFD_addUsrDB();

    QString pErrorScriptExec() const { return FErrorScriptExec; }
    QString pErrorValidateExec() const { return FErrorValidateExec; }
    QString pErrorBackupExec() const { return FErrorBackupExec; }
    QString pErrorRestoreExec() const { return FErrorRestoreExec; }
    QString pDatabase() const { return vDatabase; }
    QString servidor() const { return vServer; }
    QString porta() const { return vPort; }
    int nroScriptExec() const { return FNroScriptExec; }

    // The connection the utility opens (Completa: from the parsed parts).
    fb::ConnectParams parametrosConexao(bool completa) const;
    fb::Attachment& conexao() { return *_FDConnection; }

    // Description of a server version text (FireBird x.y, FBxy, client library required).
    static void descreveVersaoFD(const QString& versao, TGetParams& params);
    // Description of an on-disk structure ("12.2" -> FireBird 3.0, FB30).
    static void descreveODS(const QString& ods, TGetParams& params);
    // Opens the database and checks that it is online: its owner and the administrator may open
    // one still in maintenance (shut down), which nobody else can. fb::Error (isc_shutdown) if not.
    static void abreBancoOnline(const fb::ConnectParams& params);
    // After a restore: `abre` (opens the restored database and checks it is online) until it
    // succeeds. While it fails as shut down (the engine brings the database online as the
    // restore's last step) it tries again, up to limiteMs; then, or on any other failure, raises
    // fb::Error with the reason in Portuguese.
    static void aguardaBancoDisponivel(const QString& banco, const std::function<void()>& abre, int limiteMs);
    // The two file names of the suite's programs looked for among the connections (settings).
    static QStringList& programasSuite();

private:
    void ConfiguraConexao(bool completa);
    // Runs one services action with the login of the settings, sending its non-empty output
    // lines (masked) to vMemoLines; a failure is added to erros and raised again.
    void executaServico(const fbsvc::Acao& acao, QString& erros, bool showUserNameMsgProgress, QStringList* vMemoLines);
    QString mascara(const QString& linha, bool mostraUsuario) const;
    static void acrescenta(QString& erros, const QString& msg);

    std::unique_ptr<fb::Attachment> _FDConnection;
    fb::ConnectParams m_conexaoParams;
    QString vServer = QStringLiteral("localhost");
    QString vPort = QStringLiteral("3050");
    QString vDatabase;
    bool m_temServidor = false; // the text named a server
    int FNroScriptExec = -1;
    QString FScriptExec;
    QString FErrorScriptExec, FErrorValidateExec, FErrorBackupExec, FErrorRestoreExec;
};
