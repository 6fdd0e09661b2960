#include "app/dataset/escopogravacao.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "platform/fb/transaction.h"

#include <QHash>
#include <QPair>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace orvek::app {

namespace {

// A savepoint of a name of its own for each joining save: one save may run inside another's
// work, and a second savepoint of the same name would take the first one's place.
QString NovoSavepoint()
{
    static quint64 sequencia = 0;
    return QStringLiteral("ORVEK_GRAVACAO_%1").arg(++sequencia);
}

// What the connection and the datasets go back to when the save fails. A save that joins an
// open transaction marks its datasets and takes a savepoint; when it succeeds, the save it
// runs inside (if it joined too) takes its marks over, so that going back to that one's
// savepoint also puts those rows back as they were.
class Desfazer
{
public:
    Desfazer(TFDConnection& conn, const QList<TClientDataSet*>& conjuntos) : m_conn(conn), m_conjuntos(conjuntos) {}
    ~Desfazer() { abertos().removeAll(this); }
    Desfazer(const Desfazer&) = delete;
    Desfazer& operator=(const Desfazer&) = delete;

    void inicia()
    {
        m_propria = !m_conn.inTransaction();
        if (m_propria) {
            m_conn.startTransaction();
            return;
        }
        m_savepoint = NovoSavepoint();
        m_conn.workTransaction().execute(QStringLiteral("SAVEPOINT ") + m_savepoint);
        for (TClientDataSet* cds : m_conjuntos)
            if (cds && cds->active())
                m_marcas.append({cds, cds->markRollbackPoint()});
        abertos().append(this);
    }

    void conclui()
    {
        if (m_propria) {
            m_conn.commit(); // the datasets merge their applied rows
            return;
        }
        m_conn.workTransaction().execute(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
        abertos().removeAll(this);
        if (!abertos().isEmpty()) {
            abertos().last()->m_marcas.append(m_marcas);
            return;
        }
        for (const auto& [cds, marca] : std::as_const(m_marcas))
            if (cds)
                cds->dropRollbackPoint(marca);
    }

    // Never throws: a failure while going back leaves the transaction to the engine, which
    // rolls it back when the attachment goes.
    void desfaz() noexcept
    {
        abertos().removeAll(this);
        try {
            if (m_propria) {
                m_conn.rollback(); // the datasets put their rows back as pending
                return;
            }
            if (m_conn.inTransaction())
                m_conn.workTransaction().execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint);
        } catch (...) {
        }
        // each dataset back to its first mark of this save
        QHash<TClientDataSet*, int> primeira;
        for (const auto& [cds, marca] : std::as_const(m_marcas))
            if (cds && (!primeira.contains(cds) || marca < primeira.value(cds)))
                primeira.insert(cds, marca);
        for (auto i = primeira.cbegin(); i != primeira.cend(); ++i)
            i.key()->backToRollbackPoint(i.value());
    }

private:
    // The joining saves open on this thread (the user interface's), innermost last.
    static QList<Desfazer*>& abertos()
    {
        static QList<Desfazer*> lista;
        return lista;
    }

    TFDConnection& m_conn;
    const QList<TClientDataSet*>& m_conjuntos;
    bool m_propria = true;
    QString m_savepoint;
    QList<QPair<QPointer<TClientDataSet>, int>> m_marcas;
};

} // namespace

ResultadoGravacao Grava(TFDConnection& conn, const QList<TClientDataSet*>& conjuntos, const OpcoesGravacao& opcoes)
{
    ResultadoGravacao r;
    if (opcoes.verificaCaracteres) {
        if (const QString c = CaractereNaoGravavelNosConjuntos(conjuntos, opcoes.rotulo); !c.isEmpty()) {
            r.caractere = true;
            r.erros = 1;
            r.motivo = c;
            return r;
        }
    }
    Desfazer desfazer(conn, conjuntos);
    bool iniciada = false;
    try {
        desfazer.inicia();
        iniciada = true;
        const bool antes = !opcoes.antes || conn.emTrabalho([&](UnidadeTrabalho& u) { return opcoes.antes(u); });
        if (!antes)
            r.erros = 1;
        for (int i = 0; antes && i < conjuntos.size(); ++i) {
            TClientDataSet* cds = conjuntos.at(i);
            if (!cds || !cds->active() || !cds->hasChanges())
                continue;
            const int erros = cds->applyUpdates(opcoes.tolerancia);
            if (erros > 0) {
                if (r.conjunto < 0) {
                    r.conjunto = i;
                    if (!cds->lastApplyErrors().isEmpty())
                        r.motivo = cds->lastApplyErrors().first().message;
                }
                r.erros += erros;
                if (!opcoes.todosOsConjuntos)
                    break;
            }
        }
        if (r.erros == 0 && opcoes.depois && !conn.emTrabalho([&](UnidadeTrabalho& u) { return opcoes.depois(u); }))
            r.erros = 1;
        if (r.erros == 0) {
            r.confirmacao = true;
            desfazer.conclui();
            r.confirmacao = false;
            r.ok = true;
            return r;
        }
    } catch (const std::exception& e) {
        r.erros = std::max(r.erros, 1);
        r.excecao = std::current_exception();
        if (r.motivo.isEmpty())
            r.motivo = QString::fromUtf8(e.what());
    } catch (...) {
        r.erros = std::max(r.erros, 1);
        r.excecao = std::current_exception();
    }
    if (iniciada)
        desfazer.desfaz();
    return r;
}

} // namespace orvek::app
