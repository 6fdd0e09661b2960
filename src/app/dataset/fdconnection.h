#pragma once
// The program's connection: a Firebird attachment with the defaults every form and data module
// relies on.
// - Connects on first use and again after the attachment was lost: a transaction that cannot
//   start because the server went away (and came back, or another one answers at the address)
//   drops the dead attachment and attaches anew once, so the next save or open after the
//   server is back goes on by itself; nothing pending in a dataset is lost on the way.
// - Work outside an explicit transaction runs in an automatic read-committed transaction that
//   is committed right after it (a query fetches all its rows at once, so no cursor stays open).
// - An explicit transaction (startTransaction) is committed or rolled back by its caller; datasets
//   that applied changes inside it hear of the outcome (committed / rolledBack) and merge or keep
//   their pending rows.
// - Closing commits an explicit transaction still open.
// - lastActivity() is stamped by every open and every execution.
#include "app/dataset/unidadetrabalho.h"

#include "platform/fb/attachment.h"
#include "platform/fb/transaction.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace orvek::app {

class TFDConnection : public QObject
{
    Q_OBJECT
public:
    explicit TFDConnection(QObject* parent = nullptr);
    // Over an attachment owned elsewhere (a connection of the main data module).
    explicit TFDConnection(fb::Attachment& external, QObject* parent = nullptr);
    ~TFDConnection() override;

    fb::ConnectParams& params() { return m_params; }
    // Runs right before each connect (may set params().database).
    void setBeforeConnect(std::function<void(TFDConnection&)> handler) { m_beforeConnect = std::move(handler); }

    void open();
    void close();
    bool connected() const;
    fb::Attachment& attachment(); // connects when needed

    // Explicit transaction
    void startTransaction();
    bool inTransaction() const;
    void commit();
    void rollback();

    // The transaction for a unit of work: the explicit one when active, else the automatic one
    // (started here). Call finishWork(ok) when the unit is done: it commits (ok) or rolls back
    // the automatic transaction and leaves an explicit one alone, and leaves it to the unit of
    // work it runs inside, when there is one. The dataset layer's own: code elsewhere works
    // through emTrabalho.
    fb::Transaction& workTransaction();
    void finishWork(bool ok);

    // Runs f(unit) as one unit of work (UnidadeTrabalho, unidadetrabalho.h: every statement it
    // runs kept to the connection's partition): finished with success when f returns, rolled
    // back (and the error passed on) when f or the commit throws. Returns what f returns.
    // A unit begun inside another (a catalogue look-up of the rewriter, a helper's read) joins
    // it: only the outermost unit commits or rolls back the automatic transaction, so an inner
    // one never commits the outer unit's writes half done.
    template <typename F>
    decltype(auto) emTrabalho(F&& f)
    {
        return emTransacao([&](fb::Transaction& tr) -> decltype(auto) {
            UnidadeTrabalho u(*this, tr);
            return f(u);
        });
    }
    // The same in the partition a module was given for its work (the client parameters', a
    // rule object's), the connection's own partition restored afterwards.
    template <typename F>
    decltype(auto) emTrabalhoNaParticao(int particao, F&& f)
    {
        struct Devolve
        {
            TFDConnection* c;
            std::optional<int> p;
            ~Devolve() { c->m_particao = p; }
        } devolve{this, m_particao};
        m_particao = particao;
        return emTrabalho(std::forward<F>(f));
    }
    // A unit over a transaction the dataset layer already holds for this connection (the
    // apply's, for its per-row hooks and the audit log they call): it neither commits nor rolls
    // back, the transaction's owner does.
    template <typename F>
    decltype(auto) emTrabalhoSobre(fb::Transaction& tr, F&& f)
    {
        UnidadeTrabalho u(*this, tr);
        return f(u);
    }
    // The same over the raw transaction: the dataset layer's own statements (its queries, the
    // apply, the catalogue); nowhere else.
    template <typename F>
    decltype(auto) emTransacao(F&& f)
    {
        fb::Transaction& tr = workTransaction();
        ++m_unidadesAbertas;
        try {
            if constexpr (std::is_void_v<decltype(f(tr))>) {
                f(tr);
                --m_unidadesAbertas;
                finishWork(true);
            } else {
                decltype(auto) r = f(tr);
                --m_unidadesAbertas;
                finishWork(true);
                return r;
            }
        } catch (...) {
            --m_unidadesAbertas;
            finishWork(false);
            throw;
        }
    }

    QDateTime lastActivity() const { return m_lastActivity; }
    void touch() { m_lastActivity = QDateTime::currentDateTime(); }

    // Primary-key columns of a table, as the database declares them (cached).
    QStringList primaryKey(const QString& table);
    // Whether a table or view has the partition column DB, or a selectable procedure returns
    // one (cached per name; the name as a statement gives it, upper case unless it was quoted).
    bool hasPartitionColumn(const QString& table);

    // The partition the queries and datasets on this connection keep to: the session's
    // (TCadCli.DB), unless a module that keeps a connection of its own for the partition it
    // was given says which (-1: none).
    void setParticao(std::optional<int> particao) { m_particao = particao; }
    int particao() const;
    // The partition given to this connection (none: it follows the session's).
    std::optional<int> particaoPropria() const { return m_particao; }

Q_SIGNALS:
    void committed();
    void rolledBack();

private:
    // A transaction on the attachment, reconnecting once when the attachment is lost.
    std::unique_ptr<fb::Transaction> novaTransacao();
    void reconectar();

    fb::ConnectParams m_params;
    std::function<void(TFDConnection&)> m_beforeConnect;
    std::unique_ptr<fb::Attachment> m_own;
    fb::Attachment* m_external = nullptr;
    std::unique_ptr<fb::Transaction> m_explicit;
    std::unique_ptr<fb::Transaction> m_auto;
    // Units of work (emTrabalho) open on the automatic transaction: while one is, an inner
    // finishWork leaves the transaction to it.
    int m_unidadesAbertas = 0;
    QHash<QString, QStringList> m_keys;
    QHash<QString, bool> m_partitioned;
    std::optional<int> m_particao;
    QDateTime m_lastActivity;
};

} // namespace orvek::app
