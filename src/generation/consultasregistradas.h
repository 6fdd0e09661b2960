#pragma once
// Every read of a run, as the run made it (its text and bound values): each file's
// main query, its look-ups and the journal's reads, kept in a file so that the same
// reads can be timed again on their own: fetched forward-only, no row held, nothing
// written. That time is the floor a generation run cannot beat; scripts/bench.sh
// compares the two.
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
};

// Saved with QDataStream, so the bound values keep their types (dates stay dates).
// Both raise ErroGeracao with the reason when the file cannot be written or read.
void SalvarConsultasRegistradas(const QString& caminho, const QList<TConsultaRegistrada>& consultas);
QList<TConsultaRegistrada> LerConsultasRegistradas(const QString& caminho);

// Stands between a run and its database, forwarding everything, and keeps every
// read: a file's main query is the first read after the file's header reached the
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
        m_base.Executar(sql, parametros);
    }
    void IniciarTransacao() override { m_base.IniciarTransacao(); }
    void ConfirmarTransacao() override { m_base.ConfirmarTransacao(); }
    void DesfazerTransacao() override { m_base.DesfazerTransacao(); }
    bool EmTransacao() const override { return m_base.EmTransacao(); }
    void ExecutarJuntos(const QList<TComandoSql>& comandos) override { m_base.ExecutarJuntos(comandos); }
    void TravarRodada() override { m_base.TravarRodada(); }
    void LiberarRodada() override { m_base.LiberarRodada(); }
    QString GeracaoAnteriorInterrompida() override { return m_base.GeracaoAnteriorInterrompida(); }
    void IniciarTransacaoRodada() override { m_base.IniciarTransacaoRodada(); }
    void ConfirmarTransacaoRodada() override { m_base.ConfirmarTransacaoRodada(); }
    void DesfazerTransacaoRodada() override { m_base.DesfazerTransacaoRodada(); }
    bool EmTransacaoRodada() const override { return m_base.EmTransacaoRodada(); }
    void ExecutarIsolado(const QString& sql, const QVariantList& parametros = {}) override
    {
        m_base.ExecutarIsolado(sql, parametros);
    }

private:
    void registrar(const QString& sql, const QVariantList& parametros);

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
// row and keeping none, and prints the queries (all, and the main ones), rows (all,
// and the main queries') and milliseconds taken.
// Exit codes as the generation run's: 0 done, 2 the reads failed, 3 bad arguments.
int ExecutarPisoConsultas(const QStringList& argumentos, QTextStream& saida);
