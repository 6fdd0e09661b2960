// Rows fetched ahead by a thread of their own (cursoradiantado.h).
#include "generation/framework/cursoradiantado.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr qsizetype LinhasPorLote = 256;
constexpr std::size_t LotesAdiante = 4;

// A batch of rows: their values, or (a cursor read in two halves) their bytes, each read into
// the caller's list as it is handed over.
struct TLote
{
    QList<QList<QVariant>> linhas;
    std::vector<std::vector<unsigned char>> bytes;
    qsizetype tamanho = 0;
};

class TCursorAdiantado final : public ICursorConsulta
{
public:
    explicit TCursorAdiantado(std::unique_ptr<ICursorConsulta> cursor)
        : m_cursor(std::move(cursor)), m_colunas(m_cursor->Colunas()), m_emBytes(m_cursor->EmBytes())
    {
        m_leitor = std::thread([this] { ler(); });
    }
    ~TCursorAdiantado() override
    {
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_parar = true;
        }
        m_mudou.notify_all();
        m_leitor.join();
    }
    TCursorAdiantado(const TCursorAdiantado&) = delete;
    TCursorAdiantado& operator=(const TCursorAdiantado&) = delete;

    const QStringList& Colunas() const override { return m_colunas; }

    bool Proxima(QList<QVariant>& linha) override
    {
        if (m_proxima >= m_lote.tamanho) {
            std::unique_lock<std::mutex> g(m_mutex);
            // The batch handed over goes back to the thread, its lists (the caller's rows before)
            // or its bytes read into again in place.
            if (m_lote.tamanho > 0)
                m_livres.push_back(std::move(m_lote));
            m_lote = TLote();
            m_mudou.wait(g, [this] { return !m_lotes.empty() || m_fim; });
            if (m_lotes.empty()) {
                // Every row handed over: the error, once, or the end.
                if (m_erro)
                    std::rethrow_exception(std::exchange(m_erro, nullptr));
                return false;
            }
            m_lote = std::move(m_lotes.front());
            m_lotes.pop_front();
            m_proxima = 0;
            g.unlock();
            m_mudou.notify_all();
        }
        // The bytes are read into the caller's own list: its values keep their room, and
        // what is made and freed stays on the caller's thread.
        if (m_emBytes)
            m_emBytes->LerBytes(m_lote.bytes[std::size_t(m_proxima++)], linha);
        else
            linha.swap(m_lote.linhas[m_proxima++]);
        return true;
    }

private:
    void ler()
    {
        for (;;) {
            TLote lote;
            {
                std::lock_guard<std::mutex> g(m_mutex);
                if (!m_livres.empty()) {
                    lote = std::move(m_livres.front());
                    m_livres.pop_front();
                }
            }
            if (m_emBytes)
                lote.bytes.resize(LinhasPorLote);
            else
                lote.linhas.resize(LinhasPorLote);
            qsizetype lidas = 0;
            bool fim = false;
            std::exception_ptr erro;
            try {
                // Into the lists (or bytes) of a batch spent, where there is one: the texts no
                // copy shares take the next rows' values in their own room.
                for (; lidas < LinhasPorLote; ++lidas)
                    if (m_emBytes ? !m_emBytes->ProximaEmBytes(lote.bytes[std::size_t(lidas)])
                                  : !m_cursor->Proxima(lote.linhas[lidas])) {
                        fim = true;
                        break;
                    }
            } catch (...) {
                erro = std::current_exception();
                fim = true;
            }
            lote.tamanho = lidas;
            std::unique_lock<std::mutex> g(m_mutex);
            m_mudou.wait(g, [this] { return m_lotes.size() < LotesAdiante || m_parar; });
            if (m_parar)
                return;
            if (lote.tamanho > 0)
                m_lotes.push_back(std::move(lote));
            if (fim) {
                m_fim = true;
                m_erro = erro;
            }
            g.unlock();
            m_mudou.notify_all();
            if (fim)
                return;
        }
    }

    std::unique_ptr<ICursorConsulta> m_cursor;
    QStringList m_colunas;
    std::mutex m_mutex;
    std::condition_variable m_mudou;
    ICursorEmBytes* m_emBytes; // the cursor read in two halves, where it can be
    std::deque<TLote> m_lotes;
    std::deque<TLote> m_livres; // spent, for the thread to read into again
    bool m_fim = false, m_parar = false;
    std::exception_ptr m_erro;
    // The batch being handed over (the caller's alone).
    TLote m_lote;
    qsizetype m_proxima = 0;
    std::thread m_leitor; // last: started once the rest is in place
};

} // namespace

std::unique_ptr<ICursorConsulta> CursorAdiantado(std::unique_ptr<ICursorConsulta> cursor)
{
    if (!cursor)
        return cursor;
    return std::make_unique<TCursorAdiantado>(std::move(cursor));
}
