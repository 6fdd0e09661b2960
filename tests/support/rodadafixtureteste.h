#pragma once
// For the tests of the 2024 layout (header-only; the library does not use it):
// the 2024 module over the 2024 value with one change, so that a test shows what
// a part of the value does by setting it back to 2025's
// (`Modulo2024Alterado::mudanca = [](TAnoLayout& v) { ... }`), the bytes of a
// kept file, a written file against its golden and a run's findings by code; and the
// families' lot sample with a lot without items, run under any year's module.
#include "support/moduloalteradoteste.h"
#include "support/bancofbteste.h"
#include "support/fixturasqlteste.h"
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "app/shared/funcoes.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2024/dmarqs2024.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <utility>

namespace teste2024 {

// The 2024 module with one part of its value changed (a switch set back to 2025's).
using Modulo2024Alterado = TModuloAlteradoTeste<&Ano2024>;

using fbtest::ler;

// The request of one entity-1 run of the exercise `ano`: the month's last day in the
// monthly load ("00" otherwise), files without rows written.
inline fbtest::PedidoGeracao PedidoDoExercicio(const QString& tipo, const char* mes, const QStringList& arquivos,
                                               const QString& ano)
{
    fbtest::PedidoGeracao p{tipo, QStringLiteral("1"), QString::fromLatin1(mes), arquivos};
    p.ano = ano;
    p.dia = tipo == TiposCarga::CargaMensal ? UltimoDiaMesTexto(p.mes, p.ano) : QStringLiteral("00");
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    return p;
}

// The run's file `tag` equals the golden kept in `pasta` + `subpasta`, and the
// independent reader reads as many rows.
inline void ConferirGabarito(const fbtest::RodadaGeracao& rodada, const QString& pasta, const QString& subpasta,
                             const QString& tag)
{
    SCOPED_TRACE(tag.toStdString());
    const QString arquivo = tag + QStringLiteral(".XML");
    const QByteArray gabarito = ler(pasta + subpasta + QLatin1Char('/') + arquivo);
    ASSERT_FALSE(gabarito.isEmpty());
    EXPECT_EQ(rodada.arquivo(arquivo).toStdString(), gabarito.toStdString());
    const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + arquivo);
    EXPECT_TRUE(l.ok) << l.erro.toStdString();
    EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(gabarito.count("<ROW ")))) << l.saida.toStdString();
}

// The run's findings whose code starts with `prefixo`.
inline QStringList AchadosComPrefixo(const fbtest::RodadaGeracao& rodada, const QString& prefixo)
{
    QStringList l;
    for (const QString& a : rodada.achados())
        if (a.startsWith(prefixo))
            l << a;
    return l;
}

// A load over a fixture: its script, the load type, month and entity, the files
// ticked and the form's further choices.
struct CargaFixture
{
    const char* script;
    QString tipo;
    const char* mes;
    const char* entidade;
    QStringList arquivos;
    QMap<QString, QString> valores;
};

// Runs of a layout year's module (or of its altered twin) for the exercise `ano`
// on a fresh database made of the fixture `script` (put in that exercise) and the
// statements `extras`. A run that
// raises counts as failed, its message in `erro`.
class RodadaFixture
{
public:
    RodadaFixture(QString ano, const QString& script, const QStringList& extras = {}) : m_ano(std::move(ano))
    {
        fb::Attachment att(db.params());
        fbtest::AplicarFixtura(att, script, m_ano.toInt());
        executar(att, extras);
    }

    // One more script `script` on the case's database (none when empty), as it stands, then the
    // statements `extras`, each committed.
    void aplicar(const QString& script, const QStringList& extras = {})
    {
        fb::Attachment att(db.params());
        if (!script.isEmpty())
            fb::runScriptFile(att, script);
        executar(att, extras);
    }

    template <class Modulo>
    void rodar(const CargaFixture& c, const QString& subpasta)
    {
        fbtest::PedidoGeracao p{c.tipo, QString::fromLatin1(c.entidade), QString::fromLatin1(c.mes), c.arquivos};
        p.ano = m_ano;
        p.dia = c.tipo == TiposCarga::CargaMensal ? QStringLiteral("31") : QStringLiteral("00");
        p.valores = c.valores;
        p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
        try {
            rodada.rodar<Modulo>(db.params(), p, pasta.path(), subpasta);
        } catch (const std::exception& e) {
            rodada.resultado = false;
            erro = QString::fromUtf8(e.what());
        }
    }

    // The load `c` into `subpasta` by the year's `Modulo`, or, when `mudanca` is set, by
    // `Alterado` (the year's module over its value with that change).
    template <class Modulo, class Alterado>
    void rodarMudado(const CargaFixture& c, const QString& subpasta, const std::function<void(TAnoLayout&)>& mudanca)
    {
        if (mudanca) {
            Alterado::mudanca = mudanca;
            rodar<Alterado>(c, subpasta);
            Alterado::mudanca = nullptr;
        } else {
            rodar<Modulo>(c, subpasta);
        }
    }

    // rodarMudado, and the run must end well (call it under ASSERT_NO_FATAL_FAILURE).
    template <class Modulo, class Alterado>
    void rodarAno(const CargaFixture& c, const QString& subpasta, const std::function<void(TAnoLayout&)>& mudanca)
    {
        rodarMudado<Modulo, Alterado>(c, subpasta, mudanca);
        ASSERT_TRUE(rodada.resultado) << erro.toStdString();
    }

    // The findings whose code starts with `prefixo`.
    QStringList achados(const QString& prefixo) const { return AchadosComPrefixo(rodada, prefixo); }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
    QString erro;

private:
    static void executar(fb::Attachment& att, const QStringList& extras)
    {
        for (const QString& sql : extras) {
            fb::Transaction tr(att);
            tr.execute(sql);
            tr.commit();
        }
    }

    QString m_ano;
};

// PROC_LICIT_LOTE of the immediate send of 10/03/2026 (entity 1) under the year's `Modulo`, or,
// when `mudanca` is set, under `Alterado` (the year's module over its value with that change),
// over the families' bid and items sample (escritores/testdata/licitacao_familia, partition 3)
// with bid 13 dated 03/03/2026 and a third lot of it, "LOTE SEM ITENS", that has no item, then the
// statements `extras`. Empty, with the message in `erro`, when the run fails.
template <class Modulo, class Alterado>
QByteArray LotesComLoteSemItens(const QString& pasta, QString& erro, const std::function<void(TAnoLayout&)>& mudanca,
                                const QStringList& extras = {})
{
    RodadaFixture r(QStringLiteral("2026"), pasta + QStringLiteral("licitacao.sql"),
                    {QStringLiteral("UPDATE CADLIC SET DATAE = '2026-03-03' WHERE DB = 3 AND NUMLIC = 13")});
    r.aplicar(pasta + QStringLiteral("itens.sql"),
              QStringList{QStringLiteral("INSERT INTO CADLOTELIC (DB, NUMLIC, LOTELIC, DESCR, MICROEMPRESA) "
                                         "VALUES (3, 13, 3, 'LOTE SEM ITENS', 'N')")}
                  + extras);
    const CargaFixture lotes{
        "",  TiposCarga::EnvioImediato,           "03",
        "1", {QStringLiteral("PROC_LICIT_LOTE")}, {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}}};
    r.rodarMudado<Modulo, Alterado>(lotes, QStringLiteral("lotes"), mudanca);
    erro = r.rodada.resultado ? QString() : (r.erro.isEmpty() ? QStringLiteral("a rodada falhou") : r.erro);
    return r.rodada.resultado ? r.rodada.arquivo(QStringLiteral("PROC_LICIT_LOTE.XML")) : QByteArray();
}

// The lots of LotesComLoteSemItens under the year's `Modulo`, whose layout counts the lot without
// items by its one joined row, one item of 0.00, and under `Alterado` with 2026's rule, which
// counts none; the lots with items are counted as they are (lot 1: items 1 and 2, 0 x 10 + 2 x
// 10.50; lot 2: item 3, 1 x 5, without description).
template <class Modulo, class Alterado>
void ConferirLoteSemItensContaUm()
{
    const QString pasta = ORVEK_FONTE("/src/generation/escritores/testdata/licitacao_familia/");
    const QString chave = QStringLiteral(R"(PLIC_Numero="00000000010/2026" MLIC_Codigo="06" PLIC_Data="03/03/2026" )"
                                         R"(PLIC_Situacao="1" )");
    for (const bool em2026 : {false, true}) {
        SCOPED_TRACE(em2026 ? "2026's rule" : "the year's");
        const auto mudanca = MudancaSe(em2026, [](TAnoLayout& v) { v.familias.licitacao.loteSemItensContaUm = false; });
        QString erro;
        const QByteArray p = LotesComLoteSemItens<Modulo, Alterado>(pasta, erro, mudanca);
        ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
        const QString esperado
            = QStringLiteral("<ROWDATA><ROW ") + chave
              + QStringLiteral(R"(PLICLOTE_NumeroLote="1" PLICLOTE_DescricaoLote="LOTE DE PAPEL" )"
                               R"(PLICLOTE_QuantidadeItem="2.00" PLICLOTE_ValEstimado="21.00" PLICLOTE_LoteMicroEmpresa="S"/>)")
              + QStringLiteral("<ROW ") + chave
              + QStringLiteral(R"(PLICLOTE_NumeroLote="2" PLICLOTE_QuantidadeItem="1.00" PLICLOTE_ValEstimado="5.00" )"
                               R"(PLICLOTE_LoteMicroEmpresa="N"/>)")
              + QStringLiteral("<ROW ") + chave
              + QStringLiteral(R"(PLICLOTE_NumeroLote="3" PLICLOTE_DescricaoLote="LOTE SEM ITENS" )"
                               R"(PLICLOTE_QuantidadeItem="%1" PLICLOTE_ValEstimado="0.00" PLICLOTE_LoteMicroEmpresa="N"/>)")
                    .arg(em2026 ? QStringLiteral("0.00") : QStringLiteral("1.00"))
              + QStringLiteral("</ROWDATA>");
        EXPECT_TRUE(p.contains(esperado.toUtf8())) << p.toStdString();
    }
}

// The record of bid 10 (number 10, modality 13) in PROC_LICIT_ABERTURA_RETIFIC of the immediate send
// of 10/03/2026 (entity 1) under the year's `Modulo`, or, when `mudanca` is set, under `Alterado`,
// over the families' bid, items and opening samples and a fourth item of bid 10, the values
// `item4` of (CADPRO, QUAN1, VAMED1), and the statements `extras` after it; empty, with the
// message in `erro`, when the run fails. Its items 1 to 3 give 101.70 (3 x 33.3333 taken to
// 100.000, 7000 x 0.0001, 1 x 1).
template <class Modulo, class Alterado>
QByteArray AberturaComQuartoItem(QString& erro, const std::function<void(TAnoLayout&)>& mudanca, const char* item4,
                                 const QStringList& extras = {})
{
    const QString pasta = ORVEK_FONTE("/src/generation/escritores/testdata/licitacao_familia/");
    RodadaFixture r(QStringLiteral("2026"), pasta + QStringLiteral("licitacao.sql"));
    r.aplicar(pasta + QStringLiteral("itens.sql"));
    r.aplicar(pasta + QStringLiteral("abertura.sql"),
              QStringList{QStringLiteral("INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, ELEMENTO, DESDOBRO, SUBDESDOBRO, "
                                         "CADPRO, QUAN1, VAMED1) VALUES (3, 10, 0, 4, '30', '01', '01', %1)")
                              .arg(QString::fromLatin1(item4))}
                  + extras);
    const CargaFixture abertura{"",
                                TiposCarga::EnvioImediato,
                                "03",
                                "1",
                                {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")},
                                {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}}};
    r.rodarMudado<Modulo, Alterado>(abertura, QStringLiteral("abertura"), mudanca);
    erro = r.rodada.resultado ? QString() : (r.erro.isEmpty() ? QStringLiteral("a rodada falhou") : r.erro);
    if (!r.rodada.resultado)
        return QByteArray();
    const QByteArray a = r.rodada.arquivo(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.XML"));
    const qsizetype inicio = a.indexOf(R"(<ROW PLIC_Numero="00000000010/2026" MLIC_Codigo="13" )");
    return inicio < 0 ? a : a.mid(inicio, a.indexOf("/>", inicio) - inicio);
}

// PROCESSO_LICITATORIO_DOTACAO of the immediate send of 10/03/2026 (entity 1) under the year's
// `Modulo`, or, when `mudanca` is set, under `Alterado`, over the families' allocation sample (bid 10
// on budget lines 1 and 2, bid 13 on line 2, bid 11 on a request that does not exist) with line 2
// without its destination of resources (DESDIS.FONRO null). Gives the bid and modality of each
// PROCESSO_LICITATORIO_DOTACAO.00001, in the order recorded ("00000000011/2026-17 ..."), and the file
// in `arquivo`; the run must end well.
template <class Modulo, class Alterado>
QString AchadosDotacaoSemDestinacao(QByteArray& arquivo, const std::function<void(TAnoLayout&)>& mudanca)
{
    const QString pasta = ORVEK_FONTE("/src/generation/escritores/testdata/licitacao_familia/");
    const CargaFixture dotacao{"",
                               TiposCarga::EnvioImediato,
                               "03",
                               "1",
                               {QStringLiteral("PROCESSO_LICITATORIO_DOTACAO")},
                               {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}}};
    RodadaFixture r(QStringLiteral("2026"), pasta + QStringLiteral("licitacao.sql"),
                    {QStringLiteral("UPDATE DESDIS SET FONRO = NULL WHERE DB = 3 AND FICHA = 2")});
    r.rodarMudado<Modulo, Alterado>(dotacao, QStringLiteral("dotacao"), mudanca);
    EXPECT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    QStringList licitacoes;
    for (const TRegistroLog& a : r.rodada.log.Registros())
        if (a.erro == QLatin1String("PROCESSO_LICITATORIO_DOTACAO.00001"))
            licitacoes << a.solucao.section(QLatin1Char('\''), 1, 1) + QLatin1Char('-')
                              + a.solucao.section(QLatin1Char('\''), 3, 3);
    arquivo = r.rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO_DOTACAO.XML"));
    return licitacoes.join(QLatin1Char(' '));
}

// The families' expenditure sample (escritores/testdata/empenho/mes.sql, exercise 2026) with the
// withholding of sequence 3 reversed by -7.00 in March and the statement `extra` (the line's
// EXTRA), for the withholding reversal files.
class RodadaEstornos : public RodadaFixture
{
public:
    explicit RodadaEstornos(const QString& extra)
        : RodadaFixture(QStringLiteral("2026"), ORVEK_FONTE("/src/generation/escritores/testdata/empenho/mes.sql"),
                        {QStringLiteral("UPDATE DESSUB_RETENCAO SET VALOR = -7.00 WHERE DB = 3 AND CODRETPAGO = 3"), extra})
    {
    }

    // The March load of `arquivos` as rodarAno runs it.
    template <class Modulo, class Alterado>
    void rodarMarco(const QStringList& arquivos, const std::function<void(TAnoLayout&)>& mudanca)
    {
        rodarAno<Modulo, Alterado>({"", TiposCarga::CargaMensal, "03", "1", arquivos, {}}, QStringLiteral("anulacoes"),
                                   mudanca);
    }

    // ANULACAO_ESTORNO_DESC_LIQ_PAGO holds the payment's reversal of 7.00 (`comPago`) or no row.
    void conferirPago(bool comPago) const
    {
        const QByteArray pago = R"(<ROW DLIQ_OrigemDesconto="5" DLP_NumSequencial="2" EMP_Numero="000015/2026" )"
                                R"(LIQ_Numero="000001/2026" ORG_Codigo="02" TDBG_Codigo="5" UNOR_Codigo="001" )"
                                R"(AEDLP_Motivo="ANULAÇÃO DE PAGAMENTO" AEDLP_Valor="7.00"/>)";
        const QByteArray liqPago = rodada.arquivo(QStringLiteral("ANULACAO_ESTORNO_DESC_LIQ_PAGO.XML"));
        EXPECT_EQ(liqPago.count("<ROW "), comPago ? 1 : 0) << liqPago.toStdString();
        if (comPago) {
            EXPECT_TRUE(liqPago.contains(pago)) << liqPago.toStdString();
        }
    }
};

} // namespace teste2024
