#pragma once
// What a generation run needs of the exercise database: read the rows of a
// query and run a statement, values always as bound parameters. The program's
// connection is adapted to it (basegeracaofb.h); tests may hand over their own.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Rows of a query. Values: QString (CHAR already trimmed), qint64, QDate,
// QDateTime, QTime, exact decimals as their text with a point ("1234.50"),
// QByteArray for BLOBs; a null QVariant for NULL.
struct TResultadoConsulta
{
    QStringList colunas;
    QList<QList<QVariant>> linhas;

    // Column index by name, without regard to case; -1 when absent.
    int Indice(const QString& coluna) const;
};

class ICursorEmBytes;

// The rows of a query read one at a time, forward only, as the caller asks for
// them: a large file's main query, whose rows are not all held at once.
class ICursorConsulta
{
public:
    virtual ~ICursorConsulta() = default;
    virtual const QStringList& Colunas() const = 0;
    // The next row into `linha` (values as TResultadoConsulta holds them); false
    // at the end. Raises on a database error.
    virtual bool Proxima(QList<QVariant>& linha) = 0;
    // The same rows read in two halves, where this cursor can be (the database adapter's, no
    // BLOB among its columns); null otherwise. Asked before the first row.
    virtual ICursorEmBytes* EmBytes() { return nullptr; }
};

// A cursor's rows fetched as the engine's bytes, on one thread, and read into values later,
// on another (CursorAdiantado): the same rows, values and errors as Proxima.
class ICursorEmBytes
{
public:
    virtual ~ICursorEmBytes() = default;
    // The next row's bytes; false at the end. Raises on a database error.
    virtual bool ProximaEmBytes(std::vector<unsigned char>& bytes) = 0;
    // The values of a row's bytes into `linha` (its values reused in place), as Proxima gives
    // them. Reads nothing from the database: it may run while the next rows are fetched.
    virtual void LerBytes(const std::vector<unsigned char>& bytes, QList<QVariant>& linha) const = 0;
};

// The rows of a result already in memory, handed over one at a time.
std::unique_ptr<ICursorConsulta> CursorDoResultado(TResultadoConsulta resultado);

// The rows of `cursor` with the columns `novas` after its own, each row completed by
// `completar` (given the columns and the row, the new values null): values a query
// would otherwise look up per row, found in memory. A row for which it gives false
// is left out, as a condition of the query on those values would leave it.
std::unique_ptr<ICursorConsulta>
CursorCompletado(std::unique_ptr<ICursorConsulta> cursor, const QStringList& novas,
                 std::function<bool(const QStringList& colunas, QList<QVariant>& linha)> completar);

// Column index by name, without regard to case; -1 when absent.
int IndiceDaColuna(const QStringList& colunas, const QString& coluna);

// The rows of a small table read once for a file, by the key a join compares
// (ChaveDeJuncao), a key's rows in the order read (LerLinhasPorChave).
using TLinhasPorChave = QHash<QString, QList<QList<QVariant>>>;

// A look-up of each row of a cursor in a table read once (`linhas`): the key of the
// row's matches, given the row and the matches the look-ups before it chose (an empty
// row where one found none), as the ON of an outer join names the row's columns and
// those of the tables joined before.
struct TBuscaEmMemoria
{
    std::shared_ptr<const TLinhasPorChave> linhas;
    std::function<QString(const QList<QVariant>& linha, const QList<QList<QVariant>>& anteriores)> chave;
};

// The rows of `cursor` as LEFT JOINs to the tables of `buscas` gave them: each row once
// for every combination of its look-ups' matches, the first look-up outermost and a
// key's matches in the order read; a look-up without a match (an empty key among them:
// NULL matches nothing) takes part with one empty row. The columns `novas` come after
// the cursor's own; `completar` is given the columns, the row (the new values null) and
// the combination's matches in the look-ups' order, and fills the row; a row for which
// it gives false is left out.
std::unique_ptr<ICursorConsulta> CursorDasBuscas(
    std::unique_ptr<ICursorConsulta> cursor, const QStringList& novas, QList<TBuscaEmMemoria> buscas,
    std::function<bool(const QStringList& colunas, QList<QVariant>& linha, const QList<QList<QVariant>>& achadas)> completar);

// What a run vouches for once the database keeps its writes, recorded with them:
// the folder, the hash file's content, every file the run put in the folder (its
// XMLs and the PDFs they name, one "<NAME>;<MD5>" per line), the bids it marked sent
// (one "NUMLIC;EMPRESA;previous mark" per line), and who ran it.
struct TSeloRodada
{
    QString pasta;
    QString hash;
    QString licitacoes;
    QString dono;
    QString arquivos;
};

// The packet a run vouched for in a folder, as the database keeps it until a later run of
// the same load writes there: every file of the packet (its XMLs, one "<NAME>;<MD5>" per
// line, and the PDFs they name, "<NAME>;<MD5>;<the XMLs that name it, by commas>"), the
// hash file's content and the load it is the packet of (CargaDoPacote: load type, entity,
// month or send date, partition; empty in a record of an earlier version, which vouches for
// no load).
struct TPacoteRegistrado
{
    QString arquivos;
    QString hash;
    QString carga;
};

// The files a run was putting in place when it ended: each target with the name its
// earlier content was kept at (TLoteGravacao's swaps, as text), the run's folder, and
// whether the database kept that run's writes.
struct TTrocasPendentes
{
    QString pasta;
    QString trocas;
    bool confirmadas = false;
};

// One statement and its bound values.
struct TComandoSql
{
    QString sql;
    QVariantList parametros;
};

class IBaseGeracao
{
public:
    virtual ~IBaseGeracao() = default;
    // All rows of a SELECT. Raises on any database error.
    virtual TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) = 0;
    // The rows of a SELECT as the caller reads them. While the cursor is open the
    // caller may go on reading and writing in the same transaction; a row the
    // caller itself inserts meanwhile into a table the query reads may be among
    // the rows not yet fetched (the engine reads its own transaction's writes).
    // This default reads every row with Consultar (stand-ins); the database
    // adapter fetches them from the engine as they are asked for.
    virtual std::unique_ptr<ICursorConsulta> Percorrer(const QString& sql, const QVariantList& parametros = {});
    // Percorrer, the columns `emWin1252` (their places: fields stored in WIN1252) sent in that
    // character set, untranslated: the same values, the engine's work of translating each
    // text to the connection's UTF-8 spared. This default reads as Percorrer does.
    virtual std::unique_ptr<ICursorConsulta> PercorrerTextosEmWin1252(const QString& sql, const QVariantList& parametros,
                                                                      const QList<int>& emWin1252)
    {
        Q_UNUSED(emWin1252);
        return Percorrer(sql, parametros);
    }
    // Runs one statement in a transaction of its own and commits it; raises
    // (after rolling back) on any database error. Inside an open transaction
    // (IniciarTransacao) the statement runs in it and is committed with it.
    virtual void Executar(const QString& sql, const QVariantList& parametros = {}) = 0;
    // Executar, giving the rows the statement changed (inserted, updated or deleted); none
    // when the database cannot tell (this default, for stand-ins).
    virtual std::optional<qint64> ExecutarContando(const QString& sql, const QVariantList& parametros = {})
    {
        Executar(sql, parametros);
        return std::nullopt;
    }
    // Runs `escritas` inside the open transaction and keeps what it wrote through this base
    // only when it returns true: when it returns false or raises, every row it wrote is as it
    // was before, its record version too (a savepoint rolled back). None, and nothing run,
    // where no transaction is open to hold the savepoint (and in this default, for stand-ins).
    virtual std::optional<bool> ExecutarProvisorio(const std::function<bool()>& escritas)
    {
        (void)escritas;
        return std::nullopt;
    }

    // One transaction for a group of writes that must land together or not at
    // all (a writer's ledger repairs and its file). While it is open, Consultar
    // and Executar run inside it, so reads see its writes and other connections
    // see none of them until ConfirmarTransacao. One at a time: starting a second
    // raises. A database that cannot keep transactions raises ErroGeracao from
    // IniciarTransacao, so no writer believes its writes are undoable when they
    // are not.
    virtual void IniciarTransacao();
    virtual void ConfirmarTransacao();
    // Undoes everything since IniciarTransacao; nothing happens when none is open.
    virtual void DesfazerTransacao();
    virtual bool EmTransacao() const { return false; }
    // Runs the statements in one transaction: all are committed, or on the first failure none
    // is (raises after rolling back). The database adapter does so; this default, for stand-ins
    // without transactions, runs them in order and stops at the first failure.
    virtual void ExecutarJuntos(const QList<TComandoSql>& comandos)
    {
        for (const TComandoSql& c : comandos)
            Executar(c.sql, c.parametros);
    }
    // Writes the run needs done only later, made beside the caller: `escritas` goes through
    // this base on a thread of its own while the caller goes on with work that asks nothing
    // of the database (a large file's rows already in memory, written out). Any use of the
    // base meanwhile first waits for it, so the statements still run one after the other and
    // each finds the database as the ones before it left it. Its error is kept for
    // ConcluirEscritasAoLado (an error nobody collects goes with the next writes beside).
    // This default, for stand-ins, runs it at once, its error raised there.
    virtual void EscreverAoLado(const std::function<void()>& escritas) { escritas(); }
    // Waits for the writes beside the caller, and raises their error, once.
    virtual void ConcluirEscritasAoLado() {}
    // Waits for them, their error kept: for a base that stands between a run and this one
    // (the run's query capture), before it keeps a use of its own.
    virtual void AguardarEscritasAoLado() {}

    // ---- The run ----
    // One generation at a time per exercise database, whatever machine or program
    // starts it: takes the database's run lock for this connection, or raises
    // ErroGeracao at once naming who holds it. Calls nest (the form takes it before
    // its own writes, the module again for the run); the lock goes with the last
    // LiberarRodada, and with the connection when the process dies, so a dead run
    // never blocks the next one. Stand-ins without a database keep no lock.
    virtual void TravarRodada() {}
    virtual void LiberarRodada() {}
    // While the lock is held: who ran the run before it on this database, when
    // that run ended without letting go of the lock (killed, its machine or its
    // connection gone); empty when it finished. The notice is the asker's to tell:
    // when no one asked for it, letting go of the lock keeps it for the next run.
    virtual QString GeracaoAnteriorInterrompida() { return QString(); }
    // The run's transaction: what a run writes (ledger numbers, counters, document
    // names, sent marks) lands together when the run ends, or not at all when it
    // fails or dies. While it is open, reads and statements run in it and
    // IniciarTransacao opens a savepoint inside it (still one at a time). Stand-ins
    // keep none.
    virtual void IniciarTransacaoRodada() {}
    virtual void ConfirmarTransacaoRodada() {}
    // Undoes the run's writes; nothing happens when none is open. Never raises.
    virtual void DesfazerTransacaoRodada() {}
    virtual bool EmTransacaoRodada() const { return false; }
    // One statement committed at once in a transaction of its own, also while the
    // run's transaction is open: the engine applies a trigger switched on or off
    // only when its statement commits.
    virtual void ExecutarIsolado(const QString& sql, const QVariantList& parametros = {}) { Executar(sql, parametros); }
    // The run's record of what it vouches for, written in the run's transaction, so
    // that it is in the database exactly when the run's writes are; cleared once the
    // hash file is in place (DescartarSeloRodada). While the lock is held, SeloPendente
    // gives the record of an earlier run that committed and never put its hash file in
    // place. Stand-ins keep none.
    virtual void RegistrarSeloRodada(const TSeloRodada&) {}
    virtual std::optional<TSeloRodada> SeloPendente() { return std::nullopt; }
    // Inside the run's transaction when one is open (it lands with the run), else at once.
    virtual void DescartarSeloRodada() {}
    // The packet recorded for the folder by the last signed run of that load (none: no such
    // run vouched for one there). Stand-ins keep none.
    virtual std::optional<TPacoteRegistrado> PacoteDaPasta(const QString& pasta, const QString& carga)
    {
        (void)pasta;
        (void)carga;
        return std::nullopt;
    }
    // Every packet recorded for the folder, of whatever load (older records too).
    virtual QList<TPacoteRegistrado> PacotesDaPasta(const QString& pasta)
    {
        (void)pasta;
        return {};
    }
    // In the run's transaction: the packet of the load `pacote.carga` in the folder from now on.
    virtual void RegistrarPacoteDaPasta(const QString& pasta, const TPacoteRegistrado& pacote)
    {
        (void)pasta;
        (void)pacote;
    }
    // Committed at once, before the run's files replace anything in `pasta`: where what they
    // replace is kept, so that the next run can put it back when this one dies before its
    // commit. ConfirmarTrocasNaRodada, in the run's transaction, tells that next run that the
    // database kept the writes; EncerrarTrocas (at once) drops the record once the run is over.
    virtual void RegistrarTrocas(const QString& pasta, const QString& trocas)
    {
        (void)pasta;
        (void)trocas;
    }
    virtual void ConfirmarTrocasNaRodada() {}
    virtual void EncerrarTrocas() {}
    // While the lock is held: the swaps of an earlier run that ended before dropping them.
    virtual std::optional<TTrocasPendentes> TrocasPendentes() { return std::nullopt; }
};

// The run lock for the scope (IBaseGeracao::TravarRodada).
class TTravaRodada
{
public:
    explicit TTravaRodada(IBaseGeracao& base) : m_base(base) { m_base.TravarRodada(); }
    ~TTravaRodada() { m_base.LiberarRodada(); }
    TTravaRodada(const TTravaRodada&) = delete;
    TTravaRodada& operator=(const TTravaRodada&) = delete;

private:
    IBaseGeracao& m_base;
};

// A transaction for the scope: started on construction, rolled back on leaving
// the scope unless Confirmar() committed it (also when an error unwinds).
class TTransacaoGeracao
{
public:
    explicit TTransacaoGeracao(IBaseGeracao& base);
    ~TTransacaoGeracao();
    TTransacaoGeracao(const TTransacaoGeracao&) = delete;
    TTransacaoGeracao& operator=(const TTransacaoGeracao&) = delete;

    void Confirmar();
    // Rolls back now (raises on a database error, unlike the destructor).
    void Desfazer();

private:
    IBaseGeracao& m_base;
    bool m_aberta = false;
};

// A value as the writers read it: dates as "DD/MM/YYYY", date-times with
// " HH:MM:SS", numbers in decimal with a point, NULL as "".
QString TextoDoValor(const QVariant& valor);

// The key by which a row read once for a file is found again, as an outer join on
// "X.col = Y.col AND X.DB = Y.DB" compares it: empty where either part is NULL (NULL
// matches nothing), the value's text without its trailing blanks (the engine compares
// texts padded with blanks), then the partition.
QString ChaveDeJuncao(const QVariant& valor, const QVariant& db);

// The rows of `sql` by the key (ChaveDeJuncao) of their first two columns, the value a
// join compares and its partition, or by `chave` given the row where the join compares
// other parts. A row without a key (a NULL in it) matches nothing and is not kept.
std::shared_ptr<const TLinhasPorChave> LerLinhasPorChave(IBaseGeracao& base, const QString& sql,
                                                         const QVariantList& parametros = {},
                                                         const std::function<QString(const QList<QVariant>&)>& chave = {});
