#include "app/dataset/escopogravacao.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "platform/fb/transaction.h"

#include <algorithm>
#include <exception>

namespace orvek::app {

namespace {

const QString kSavepoint = QStringLiteral("SAVEPOINT ORVEK_GRAVACAO");
const QString kVoltaSavepoint = QStringLiteral("ROLLBACK TO SAVEPOINT ORVEK_GRAVACAO");
const QString kLiberaSavepoint = QStringLiteral("RELEASE SAVEPOINT ORVEK_GRAVACAO");

// What the connection and the datasets go back to when the save fails.
class Desfazer
{
public:
    Desfazer(TFDConnection& conn, const QList<TClientDataSet*>& conjuntos) : m_conn(conn), m_conjuntos(conjuntos) {}

    void inicia()
    {
        m_propria = !m_conn.inTransaction();
        if (m_propria) {
            m_conn.startTransaction();
            return;
        }
        for (TClientDataSet* cds : m_conjuntos)
            if (cds && cds->active())
                cds->markRollbackPoint();
        m_conn.workTransaction().execute(kSavepoint);
    }

    void conclui()
    {
        if (m_propria) {
            m_conn.commit(); // the datasets merge their applied rows
            return;
        }
        m_conn.workTransaction().execute(kLiberaSavepoint);
        for (TClientDataSet* cds : m_conjuntos)
            if (cds)
                cds->dropRollbackPoint();
    }

    // Never throws: a failure while going back leaves the transaction to the engine, which
    // rolls it back when the attachment goes.
    void desfaz() noexcept
    {
        try {
            if (m_propria) {
                m_conn.rollback(); // the datasets put their rows back as pending
                return;
            }
            if (m_conn.inTransaction())
                m_conn.workTransaction().execute(kVoltaSavepoint);
        } catch (...) {
        }
        for (TClientDataSet* cds : m_conjuntos)
            if (cds)
                cds->backToRollbackPoint();
    }

private:
    TFDConnection& m_conn;
    const QList<TClientDataSet*>& m_conjuntos;
    bool m_propria = true;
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
        const bool antes = !opcoes.antes || opcoes.antes(conn.workTransaction());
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
        if (r.erros == 0 && opcoes.depois && !opcoes.depois(conn.workTransaction()))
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
