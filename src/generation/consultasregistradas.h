#pragma once
// Every read and write of a run, as the run made it (its text and bound values): each
// file's main query, its look-ups and the journal's reads, and the run's writes (the
// journal's class changes and renumbering, the counters drawn, the bids marked sent),
// kept in a file so that the same statements can be timed again on their own: the
// reads fetched forward-only, no row held, the writes made again and undone at the
// end. That time is the floor a generation run cannot beat; scripts/bench.sh compares
// the two.
#include "generation/framework/basegeracao.h"
#include "generation/framework/progressogeracao.h"

#include "platform/fb/attachment.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QTextStream;

struct TConsultaRegistrada {
    QString arquivo;      // the file the query was read for ("EMPENHO.XML"; "" before the first file)
    QString sql;
    QVariantList parametros;
    int auxiliares = 0;   // further reads the run made for that file (look-ups), on its main query
    bool principal = true; // the file's main query; a look-up otherwise
    bool escrita = false;  // a write (or a read that moves a generator), in the run's transaction
    bool isolada = false;  // a write in a transaction of its own (ExecutarIsolado)
};

// Saved with QDataStream, so the bound values keep their types (dates stay dates).
// Both raise ErroGeracao with the reason when the file cannot be written or read.
void SalvarConsultasRegistradas(const QString& caminho, const QList<TConsultaRegistrada>& consultas);
QList<TConsultaRegistrada> LerConsultasRegistradas(const QString& caminho);

// Stands between a run and its database, forwarding everything, and keeps every
// read and write: a file's main query is the first read after the file's header reached the
// SQL log (the general query opens right after it); every other read from the file's
// start to the next file's is that file's look-up, counted on its main query too.
class TBaseRegistradora : public IBaseGeracao {
public:
    explicit TBaseRegistradora(IBaseGeracao& base) : m_base(base) {}

    // Called when the run starts a file (its list row), and with each text the run
    // appends to its SQL log.
    void AoIniciarArquivo(const QString& arquivo);
    void AoAnexarSql(const QString& texto);
    const QList<TConsultaRegistrada>& Consultas() const { return m_consultas; }

    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) override;
    std::unique_ptr<ICursorConsulta> Percorrer(const QString& sql, const QVariantList& parametros = {}) override;
    // Everything else goes to the database as it is, so that the run recorded is
    // the run the form makes (its one transaction, its lock, its statements reused).
    void Executar(const QString& sql, const QVariantList& parametros = {}) override
    {
        registrarEscrita(sql, parametros, false);
        m_base.Executar(sql, parametros);
    }
    void IniciarTransacao() override { m_base.IniciarTransacao(); }
    void ConfirmarTransacao() override { m_base.ConfirmarTransacao(); }
    void DesfazerTransacao() override { m_base.DesfazerTransacao(); }
    bool EmTransacao() const override { return m_base.EmTransacao(); }
    void ExecutarJuntos(const QList<TComandoSql>& comandos) override
    {
        for (const TComandoSql& c : comandos)
            registrarEscrita(c.sql, c.parametros, false);
        m_base.ExecutarJuntos(comandos);
    }
    void TravarRodada() override { m_base.TravarRodada(); }
    void LiberarRodada() override { m_base.LiberarRodada(); }
    QString GeracaoAnteriorInterrompida() override { return m_base.GeracaoAnteriorInterrompida(); }
    void IniciarTransacaoRodada() override { m_base.IniciarTransacaoRodada(); }
    void ConfirmarTransacaoRodada() override { m_base.ConfirmarTransacaoRodada(); }
    void DesfazerTransacaoRodada() override { m_base.DesfazerTransacaoRodada(); }
    bool EmTransacaoRodada() const override { return m_base.EmTransacaoRodada(); }
    void ExecutarIsolado(const QString& sql, const QVariantList& parametros = {}) override
    {
        registrarEscrita(sql, parametros, true);
        m_base.ExecutarIsolado(sql, parametros);
    }

private:
    void registrar(const QString& sql, const QVariantList& parametros);
    void registrarEscrita(const QString& sql, const QVariantList& parametros, bool isolada);

    IBaseGeracao& m_base;
    QList<TConsultaRegistrada> m_consultas;
    QString m_arquivo;
    int m_auxiliares = 0; // look-ups of the file in hand before its main query
    qsizetype m_principal = -1; // the last main query kept
    bool m_aguardandoPrincipal = false;
};

// A command over a file of recorded queries: reads `opcao` (--piso, --planos) and
// --banco with their values, --usuario optional, the password from ORVEK_FB_PASSWORD;
// loads the queries, connects and hands both to `corpo`, whose code it returns.
// Bad arguments give 3, a failure told as "FALHA: ..." gives 2.
int ExecutarSobreConsultas(const QStringList& argumentos, const QString& opcao, QTextStream& saida,
                           const std::function<int(const QList<TConsultaRegistrada>&, fb::Attachment&)>& corpo);

// orvek_gerar --piso CONSULTAS --banco ARQUIVO.FDB [--usuario U]
// Runs the recorded queries once each, forward-only, reading every value of every
// row and keeping none, and the recorded writes in their order, in one transaction
// undone at the end (those of a transaction of their own committed, as the run did),
// and prints the queries (all, and the main ones), rows (all, and the main queries'),
// the writes (and those that failed, as they may have in the run) and milliseconds
// taken, the writes' among them.
// Exit codes as the generation run's: 0 done, 2 the reads failed, 3 bad arguments.
int ExecutarPisoConsultas(const QStringList& argumentos, QTextStream& saida);
