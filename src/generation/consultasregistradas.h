#pragma once
// Every read and write of a run, as the run made it (its text and bound values): each
// file's main query, its look-ups and the journal's reads, and the run's writes (the
// journal's class changes and renumbering, the counters drawn, the bids marked sent),
// with the points where the run took and let go of its lock and started, kept or undid
// its transactions, kept in a file so that the same statements can be timed again on
// their own: the reads fetched forward-only, no row held, the writes made again in the
// same transactions. That time is the floor a generation run cannot beat;
// scripts/bench.sh compares the two.
#include "generation/framework/basegeracao.h"
#include "generation/framework/progressogeracao.h"

#include "platform/fb/attachment.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QTextStream;

// What the run did besides a statement, at its place among them.
enum class TMarcaRodada : qint8 {
    Nenhuma = 0,     // a statement
    Trava,           // the run lock taken (the outer TravarRodada)
    Libera,          // the run lock let go (the outer LiberarRodada)
    IniciaRodada,    // the run's transaction started
    ConfirmaRodada,  // the run's transaction committed (its files go to disk just before, the hash file after)
    DesfazRodada,    // the run's transaction undone
    IniciaTransacao, // a writer's transaction (a savepoint inside the run's)
    ConfirmaTransacao,
    DesfazTransacao,
};

struct TConsultaRegistrada
{
    QString arquivo; // the file the query was read for ("EMPENHO.XML"; "" before the first file)
    QString sql;
    QVariantList parametros;
    int auxiliares = 0;    // further reads the run made for that file (look-ups), on its main query
    bool principal = true; // the file's main query; a look-up otherwise
    bool escrita = false;  // a write (or a read that moves a generator), in the run's transaction
    bool isolada = false;  // a write in a transaction of its own (ExecutarIsolado)
    // A mark has no statement; it is kept with `escrita` set, so that a reader of the
    // statements that passes over the writes passes over it too.
    TMarcaRodada marca = TMarcaRodada::Nenhuma;
    // How the run sent it: a statement (Executar), a read whose rows it held (Consultar) or
    // one it went through row by row (Percorrer). Unknown in a file of the earlier format.
    enum class Via : qint8 { Desconhecida = 0, Executar, Consultar, Percorrer };
    Via via = Via::Desconhecida;
    bool EhMarca() const { return marca != TMarcaRodada::Nenhuma; }
};

// Saved with QDataStream, so the bound values keep their types (dates stay dates).
// Both raise ErroGeracao with the reason when the file cannot be written or read. A
// file of an earlier format is read too: without how each statement was sent (its
// floor goes through the reads row by row), or without marks as well (its floor takes
// the whole file for the run's transaction).
void SalvarConsultasRegistradas(const QString& caminho, const QList<TConsultaRegistrada>& consultas);
QList<TConsultaRegistrada> LerConsultasRegistradas(const QString& caminho);

// Stands between a run and its database, forwarding everything, and keeps every
// read and write: a file's main query is the first read after the file's header reached the
// SQL log (the general query opens right after it); every other read from the file's
// start to the next file's is that file's look-up, counted on its main query too.
class TBaseRegistradora : public IBaseGeracao
{
public:
    explicit TBaseRegistradora(IBaseGeracao& base) : m_base(base) {}

    // Called when the run starts a file (its list row), and with each text the run
    // appends to its SQL log.
    void AoIniciarArquivo(const QString& arquivo);
    void AoAnexarSql(const QString& texto);
    const QList<TConsultaRegistrada>& Consultas() const { return m_consultas; }

    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) override;
    std::unique_ptr<ICursorConsulta> Percorrer(const QString& sql, const QVariantList& parametros = {}) override;
    std::unique_ptr<ICursorConsulta> PercorrerTextosEmWin1252(const QString& sql, const QVariantList& parametros,
                                                              const QList<int>& emWin1252) override;
    // Everything else goes to the database as it is, so that the run recorded is
    // the run the form makes (its one transaction, its lock, its statements reused).
    void Executar(const QString& sql, const QVariantList& parametros = {}) override
    {
        registrarEscrita(sql, parametros, false, TConsultaRegistrada::Via::Executar);
        m_base.Executar(sql, parametros);
    }
    std::optional<qint64> ExecutarContando(const QString& sql, const QVariantList& parametros = {}) override
    {
        registrarEscrita(sql, parametros, false, TConsultaRegistrada::Via::Executar);
        return m_base.ExecutarContando(sql, parametros);
    }
    // The writes `escritas` makes go through this base and are kept as they are made.
    std::optional<bool> ExecutarProvisorio(const std::function<bool()>& escritas) override
    {
        return m_base.ExecutarProvisorio(escritas);
    }
    void IniciarTransacao() override
    {
        m_base.IniciarTransacao();
        marcar(TMarcaRodada::IniciaTransacao);
    }
    void ConfirmarTransacao() override
    {
        m_base.ConfirmarTransacao();
        marcar(TMarcaRodada::ConfirmaTransacao);
    }
    void DesfazerTransacao() override
    {
        const bool aberta = m_base.EmTransacao();
        m_base.DesfazerTransacao();
        if (aberta)
            marcar(TMarcaRodada::DesfazTransacao);
    }
    bool EmTransacao() const override { return m_base.EmTransacao(); }
    void ExecutarJuntos(const QList<TComandoSql>& comandos) override
    {
        for (const TComandoSql& c : comandos)
            registrarEscrita(c.sql, c.parametros, false, TConsultaRegistrada::Via::Executar);
        m_base.ExecutarJuntos(comandos);
    }
    // The writes beside the run go through this base from their thread and are kept as they are
    // made; the run's own calls meanwhile wait for them before they are kept.
    void EscreverAoLado(const std::function<void()>& escritas) override { m_base.EscreverAoLado(escritas); }
    void ConcluirEscritasAoLado() override { m_base.ConcluirEscritasAoLado(); }
    void AguardarEscritasAoLado() override { m_base.AguardarEscritasAoLado(); }
    // The lock's calls nest; the outer pair is the run's.
    void TravarRodada() override
    {
        m_base.TravarRodada();
        if (m_travas++ == 0)
            marcar(TMarcaRodada::Trava);
    }
    void LiberarRodada() override
    {
        m_base.LiberarRodada();
        if (m_travas > 0 && --m_travas == 0)
            marcar(TMarcaRodada::Libera);
    }
    QString GeracaoAnteriorInterrompida() override { return m_base.GeracaoAnteriorInterrompida(); }
    void IniciarTransacaoRodada() override
    {
        m_base.IniciarTransacaoRodada();
        marcar(TMarcaRodada::IniciaRodada);
    }
    void ConfirmarTransacaoRodada() override
    {
        const bool aberta = m_base.EmTransacaoRodada();
        m_base.ConfirmarTransacaoRodada();
        if (aberta)
            marcar(TMarcaRodada::ConfirmaRodada);
    }
    void DesfazerTransacaoRodada() override
    {
        const bool aberta = m_base.EmTransacaoRodada();
        m_base.DesfazerTransacaoRodada();
        if (aberta)
            marcar(TMarcaRodada::DesfazRodada);
    }
    bool EmTransacaoRodada() const override { return m_base.EmTransacaoRodada(); }
    void ExecutarIsolado(const QString& sql, const QVariantList& parametros = {}) override
    {
        registrarEscrita(sql, parametros, true, TConsultaRegistrada::Via::Executar);
        m_base.ExecutarIsolado(sql, parametros);
    }
    void RegistrarSeloRodada(const TSeloRodada& selo) override { m_base.RegistrarSeloRodada(selo); }
    std::optional<TSeloRodada> SeloPendente() override { return m_base.SeloPendente(); }
    void DescartarSeloRodada() override { m_base.DescartarSeloRodada(); }
    std::optional<TPacoteRegistrado> PacoteDaPasta(const QString& pasta, const QString& carga) override
    {
        return m_base.PacoteDaPasta(pasta, carga);
    }
    QList<TPacoteRegistrado> PacotesDaPasta(const QString& pasta) override { return m_base.PacotesDaPasta(pasta); }
    void RegistrarPacoteDaPasta(const QString& pasta, const TPacoteRegistrado& pacote) override
    {
        m_base.RegistrarPacoteDaPasta(pasta, pacote);
    }
    void RegistrarTrocas(const QString& pasta, const QString& trocas) override { m_base.RegistrarTrocas(pasta, trocas); }
    void ConfirmarTrocasNaRodada() override { m_base.ConfirmarTrocasNaRodada(); }
    void EncerrarTrocas() override { m_base.EncerrarTrocas(); }
    std::optional<TTrocasPendentes> TrocasPendentes() override { return m_base.TrocasPendentes(); }

private:
    void registrar(const QString& sql, const QVariantList& parametros, TConsultaRegistrada::Via via);
    void registrarEscrita(const QString& sql, const QVariantList& parametros, bool isolada, TConsultaRegistrada::Via via);
    void marcar(TMarcaRodada marca);

    IBaseGeracao& m_base;
    QList<TConsultaRegistrada> m_consultas;
    QString m_arquivo;
    int m_auxiliares = 0;       // look-ups of the file in hand before its main query
    qsizetype m_principal = -1; // the last main query kept
    bool m_aguardandoPrincipal = false;
    int m_travas = 0;
};

// A command over a file of recorded queries: reads `opcao` (--piso, --planos) and
// --banco with their values, --usuario optional, the password from ORVEK_FB_PASSWORD;
// loads the queries, connects and hands both to `corpo`, whose code it returns.
// Bad arguments give 3, a failure told as "FALHA: ..." gives 2.
int ExecutarSobreConsultas(const QStringList& argumentos, const QString& opcao, QTextStream& saida,
                           const std::function<int(const QList<TConsultaRegistrada>&, fb::Attachment&)>& corpo);

// orvek_gerar --piso CONSULTAS --banco ARQUIVO.FDB [--usuario U] [--confirmar] [--arquivos PASTA]
// Does again what the recorded run did, in its order, through the run's own database
// adapter (TBaseGeracaoFb): the reads once each, every value of every row read, held
// or gone through row by row as the run did (a file of the earlier format: row by row),
// in the transaction the run read them in (the run's, with its statements prepared once
// and reused as the run reuses them); the writes in the transactions the run made them in.
// Without --confirmar the database stays as the run found it: the run's transaction
// and the other writes are undone (only those the run made in a transaction of their
// own are kept, as the run kept them: the bid triggers switched off and on again),
// and the run lock is not taken.
// --confirmar keeps the writes where the run kept them and takes and lets go of the
// run lock where the run did (its commits included): for a throw-away copy of the
// database, such as the benchmark's, never for the exercise's database.
// --arquivos PASTA (the run's output folder): its files are written again, the same
// bytes and the same way as the run puts its files on disk (one sync pass before the
// run's transaction is kept, the hash file after it), into a folder of their own beside
// PASTA, which is removed at the end; PASTA is only read.
// Prints the queries (all, and the main ones), rows (all, and the main queries'), the
// writes (those that failed, as they may have in the run, and those kept), the
// milliseconds the writes took (their commits included), how many times the run lock
// was taken, the files and bytes written and their milliseconds, and the milliseconds
// taken in all.
// Exit codes as the generation run's: 0 done, 2 the reads failed, 3 bad arguments.
int ExecutarPisoConsultas(const QStringList& argumentos, QTextStream& saida);
