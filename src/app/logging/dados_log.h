#pragma once
// Audit log of applied changes: one LOG_DB row per applied record of the audited tables (who
// did what to which row of which table, the old and new values, which program at which
// version). A database that logs by itself (trigger TLOG_CADCLI present) gets no rows from
// here: the session context its triggers read is refreshed instead.
//
// The row is written in the transaction of the change itself, so a change that is rolled back
// leaves no audit row behind and an audit row never exists without its change. Every value is
// a bound parameter.
//
// The dataset layer calls GravaLogDB from its after-update-record hook with the unit of work
// over the apply's transaction and the applied row (DeltaRegistro): table, update kind and the
// old and new values of its fields. Every statement of the log runs through that unit, so the
// user it looks up and the row it writes are the partition's of the change.
#include "app/dataset/unidadetrabalho.h"

#include "platform/fb/attachment.h"
#include "platform/fb/value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Field types as the formatter tells them apart.
enum class TipoCampoLog {
    Texto,
    Memo,
    Blob,
    Float,
    Currency,
    FmtBCD,
    SmallInt,
    Integer,
    LargeInt,
    Data,
    Hora,
    DataHora,
    Booleano,
    Array,
    Outro
};

// One field of an applied record. A value that is not assigned (std::nullopt) differs from a
// NULL value: an inserted row has no old values, and a modification assigns only the changed
// fields' new values.
struct CampoDelta
{
    QString nome;
    TipoCampoLog tipo = TipoCampoLog::Texto;
    std::optional<fb::Value> velho;
    std::optional<fb::Value> novo;
};

struct DeltaRegistro
{
    QList<CampoDelta> campos;
    // Case-insensitive; nullptr when the record has no such field.
    const CampoDelta* campo(const QString& nome) const;
};

// The formatter's type of a column as the Firebird layer describes it.
TipoCampoLog TipoCampoLogDe(fb::SqlType tipo, int subTipo);

// The applied record from a row's values before and after the change (one entry per field, in
// field order): an insert has no old values, a deletion no new ones, and a modification assigns
// the new value only to the fields whose value changed.
DeltaRegistro MontaDeltaRegistro(int updateKind, const QStringList& nomes, const QList<TipoCampoLog>& tipos,
                                 const QList<fb::Value>& velhos, const QList<fb::Value>& novos);

// The provider's update kinds.
enum : int { ukModify = 0, ukInsert = 1, ukDelete = 2 };

// What the audit log takes from the main data module and the session.
struct ContextoLog
{
    QString nomeUsuarioSessao; // the session user's display name (vZEVA_Usuario)
    // Partition structure of the database (TCadCli.EstruturaDB): LOG_DB has PK_LOG_DB and DB.
    // The partition itself is the unit of work's.
    std::function<bool()> estruturaDB;
};

class TdmLog
{
public:
    TdmLog();
    ~TdmLog();
    TdmLog(const TdmLog&) = delete;
    TdmLog& operator=(const TdmLog&) = delete;

    // The program-wide instance (nullptr when none was created).
    static TdmLog* instancia();

    ContextoLog& contexto() { return m_contexto; }

    // Writes the record's LOG_DB row through u (or, when the database logs by triggers,
    // refreshes the session context).
    void GravaLogDB(orvek::app::UnidadeTrabalho& u, const QString& usuario, const QString& cpf, const QString& tabela,
                    int updateKind, const DeltaRegistro& delta);

    // Whether the database logs by triggers (cached per database); when it does, starts the
    // session context on that connection.
    bool logPorTriggers(orvek::app::UnidadeTrabalho& u);

    // The insert statement of the current database structure.
    void logEstruturaDB();
    QString sqlLog() const { return m_sqlLog; }
    QStringList parametrosLog() const { return m_paramsLog; }

    // The CPF to log for a user (NULL when none is known).
    std::optional<QString> getUsuarioCPF(orvek::app::UnidadeTrabalho& u, const QString& usuario, const QString& cpf);
    void setUsuarioCPF(orvek::app::UnidadeTrabalho& u, const QString& login, const QString& usuario, const QString& cpf);
    QString usuarioAtivo() const { return vUsuarioAtivo; }
    QString usuarioCPF() const { return vUsuarioCPF; }

    static QString GetEnvVarValue(const QString& nome);
    static QString VersaoExecutavel(const QString& prefixo);
    // The browse statement of LOG_DB when none was set.
    QString sqlPesquisa() const;

    // Texts of the LOG column.
    static QString FormataValorLog(TipoCampoLog tipo, const std::optional<fb::Value>& valor);
    static QString TextoChave(int updateKind, const DeltaRegistro& delta, const QStringList& campos,
                              const QString& rotuloVelho, const QString& rotuloNovo);
    QStringList ListaCamposAlterados(orvek::app::UnidadeTrabalho& u, const QString& tabela, int updateKind,
                                     const DeltaRegistro& delta);
    static void ListaPermissoesModulos(const QString& rotulo, const QString& permissoes, QStringList& linhas);

private:
    QStringList camposChave(orvek::app::UnidadeTrabalho& u, const QString& sql, const QString& tabela);
    bool estrutura() const;

    ContextoLog m_contexto;
    QString m_sqlLog;
    QStringList m_paramsLog;
    QString vUsuarioAtivo;
    QString vUsuarioCPF;
    QString vCamCnxDataBase;
    bool vLogPorTriggers = false;
    bool m_testouTriggers = false;
};

// What the providers' after-update events call: nothing happens when no TdmLog exists.
void GravaLogDB(orvek::app::UnidadeTrabalho& u, const QString& usuario, const QString& cpf, const QString& tabela,
                int updateKind, const DeltaRegistro& delta);
void GravaLogDB(orvek::app::UnidadeTrabalho& u, const QString& usuario, const QString& tabela, int updateKind,
                const DeltaRegistro& delta);
