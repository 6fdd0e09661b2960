#pragma once
// The run's database on a Firebird attachment (the exercise connection).
// Each read runs in a read-only transaction of its own; each statement in a
// transaction of its own, committed at once, rolled back when it fails. While
// a transaction is open (IniciarTransacao, or the run's), both run inside it.
//
// The run lock is a row of ZOVEV_GERACAO_TRAVA (created when the database lacks
// it) updated and kept uncommitted, without waiting, by a transaction of its own
// for the run's life: a second run anywhere gets the engine's lock conflict at
// once, and the engine drops the lock with the connection of a dead process.
// A second row names the holder with the number of the lock's transaction, and
// is cleared when the lock is let go: a refused run names it only when that
// number is the one the engine's conflict gives, and a run that finds it still
// set knows that the run before it did not finish. The same row keeps, written in
// the run's transaction, what the run vouches for (TSeloRodada) until its hash file
// is in place: a run that died after its commit is known by it. Row 3 keeps, committed
// before the run's files replace anything, where what they replace is kept; row 4 names
// the last run whose writes the database kept after that (written in its transaction):
// a run that died in between is known, and its folder put back, by the next. From row
// 10 on, one row per folder keeps the packet the last run there vouched for (every file
// with its MD5 and the hash file's content), written in the run's transaction.
//
// A row of the run's that another connection holds is waited for a bounded time
// (EsperaTrava, the setting EsperaTravaGeracao of ORVEK9.INI, in seconds); then, or
// when the other connection changed it, the run stops with ErroRegistroBloqueado
// naming the table.
#include "generation/framework/basegeracao.h"

#include <QHash>
#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "platform/fb/value.h"

namespace fb {
class Attachment;
class Error;
class Statement;
class Transaction;
} // namespace fb

class TCursorFb;

class TBaseGeracaoFb : public IBaseGeracao
{
public:
    explicit TBaseGeracaoFb(fb::Attachment& conexao);
    ~TBaseGeracaoFb() override; // an open transaction is rolled back

    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) override;
    // Fetches the rows from the engine as they are asked for, in the open
    // transaction (or a read-only one of the cursor's own). A statement that must
    // find no other statement of the connection open (a trigger switched, a
    // definition) or the end of the cursor's transaction first reads what the
    // cursor has left into memory, so the caller still gets every row.
    std::unique_ptr<ICursorConsulta> Percorrer(const QString& sql, const QVariantList& parametros = {}) override;
    std::unique_ptr<ICursorConsulta> PercorrerTextosEmWin1252(const QString& sql, const QVariantList& parametros,
                                                              const QList<int>& emWin1252) override;
    void Executar(const QString& sql, const QVariantList& parametros = {}) override;
    std::optional<qint64> ExecutarContando(const QString& sql, const QVariantList& parametros = {}) override;
    std::optional<bool> ExecutarProvisorio(const std::function<bool()>& escritas) override;
    void IniciarTransacao() override;
    void ConfirmarTransacao() override;
    void DesfazerTransacao() override;
    bool EmTransacao() const override { return bool(m_transacao) || m_pontoAberto; }
    void ExecutarJuntos(const QList<TComandoSql>& comandos) override;
    // The writes on a thread of their own; every other call of this base (and the reads of
    // its cursors) first waits for them. A base holds one such thread at a time.
    void EscreverAoLado(const std::function<void()>& escritas) override;
    void ConcluirEscritasAoLado() override;
    void AguardarEscritasAoLado() override { aguardarAoLado(); }

    void TravarRodada() override;
    void LiberarRodada() override;
    QString GeracaoAnteriorInterrompida() override;
    void IniciarTransacaoRodada() override;
    void ConfirmarTransacaoRodada() override;
    void DesfazerTransacaoRodada() override;
    bool EmTransacaoRodada() const override { return bool(m_rodada); }
    void ExecutarIsolado(const QString& sql, const QVariantList& parametros = {}) override;
    void RegistrarSeloRodada(const TSeloRodada& selo) override;
    std::optional<TSeloRodada> SeloPendente() override { return m_travas > 0 ? m_seloPendente : std::nullopt; }
    void DescartarSeloRodada() override;
    std::optional<TPacoteRegistrado> PacoteDaPasta(const QString& pasta, const QString& carga) override;
    QList<TPacoteRegistrado> PacotesDaPasta(const QString& pasta) override;
    void RegistrarPacoteDaPasta(const QString& pasta, const TPacoteRegistrado& pacote) override;
    void RegistrarTrocas(const QString& pasta, const QString& trocas) override;
    void ConfirmarTrocasNaRodada() override;
    void EncerrarTrocas() override;
    std::optional<TTrocasPendentes> TrocasPendentes() override;

    // Seconds a statement of the run waits for a row another connection holds.
    static constexpr int EsperaTravaPadrao = 10;
    static int EsperaTravaConfigurada(); // the setting, or the default
    void DefinirEsperaTrava(int segundos) { m_esperaTrava = segundos > 0 ? segundos : EsperaTravaPadrao; }
    int EsperaTrava() const { return m_esperaTrava; }

    static QVariant ParaVariant(const fb::Value& valor);
    static fb::Value ParaValor(const QVariant& valor);
    // The current row of an executed statement, as TResultadoConsulta holds rows.
    static QList<QVariant> LinhaAtual(const fb::Statement& st);

    // The lock's table and its two rows: 1 is the lock, 2 says who holds it.
    static inline const QString TabelaTrava = QStringLiteral("ZOVEV_GERACAO_TRAVA");
    // The folder as the packet's row names it.
    static QString ChavePasta(const QString& pasta);

private:
    friend class TCursorFb;
    // A connection the server dropped, met by any read or write of the run: said in the program's
    // words (the engine's go to the log), so that the step of a file that meets it, and the run's
    // failure, tell the user what happened. Anything else goes on as it was raised.
    static void lancarSeConexaoPerdida(const fb::Error& e);
    // The writes beside the caller ended, unless this is their own thread.
    void aguardarAoLado();
    fb::Transaction* transacaoAtual() const;
    // Open cursors read what they have left into memory and let go of their
    // statements: all of them, or those of `tr`.
    void reterCursores(const fb::Transaction* tr = nullptr);
    // Runs `uso` with the statement prepared for `sql` in `tr`. In the run's
    // transaction a statement is prepared once and reused for the run (the look-ups
    // and updates a writer makes per row); elsewhere it lives for the call.
    void comComando(fb::Transaction& tr, const QString& sql, const std::function<void(fb::Statement&)>& uso);
    // Frees the run's prepared statements: before its transaction ends, and before a
    // statement of a transaction of its own (a trigger switched on or off must find
    // no statement of this connection holding its table).
    void liberarComandos();
    // `e` a connection the server dropped while no transaction of this base is open: the
    // attachment made anew (the same object, so its other holders go on with it); false when
    // `e` is anything else or a transaction was open (its work is lost: the caller fails).
    bool reconectarForaDaRodada(const fb::Error& e);
    // ExecutarIsolado, giving the rows the statement changed.
    qint64 executarIsolado(const QString& sql, const QVariantList& parametros);
    void prepararTabelaTrava();
    void registrarDonoTrava();
    // The owner row when it is the row of the lock's transaction `transacaoDona`
    // (the number a refused run gets from the engine); empty otherwise.
    QString descreverDonoTrava(qint64 transacaoDona);

    fb::Attachment& m_conexao;
    std::unique_ptr<fb::Transaction> m_transacao;
    std::unique_ptr<fb::Transaction> m_rodada;
    bool m_pontoAberto = false; // a writer's savepoint inside the run's transaction
    int m_provisorios = 0;      // ExecutarProvisorio's savepoints open, one inside the other
    std::unique_ptr<fb::Transaction> m_trava;
    qint64 m_transacaoTrava = 0; // the number of m_trava, written in the owner row
    int m_travas = 0;
    // The owner row a run that did not finish left, found on taking the lock: its
    // description, its values (put back when no one asked for the notice) and
    // whether it was asked for.
    QString m_rodadaInterrompida;
    QList<fb::Value> m_donoInterrompido;
    bool m_avisoTomado = false;
    std::optional<TSeloRodada> m_seloPendente;
    int m_esperaTrava = EsperaTravaPadrao;
    QHash<QString, std::shared_ptr<fb::Statement>> m_comandos; // prepared in m_rodada
    QList<TCursorFb*> m_cursores;                              // open cursors of Percorrer
    std::thread m_aoLado;                                      // EscreverAoLado's writes
    std::exception_ptr m_erroAoLado;                           // their error, until collected
};
