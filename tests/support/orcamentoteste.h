#pragma once
// For the budget and revenue tests of the layouts whose fixture is the budget of
// partition 3 beside a partition 4 (testdata/orcamento<year>/orcamento.sql, the
// revenue 1112.50.0.1.00.00.00.01 with its deductions): the run over a fresh database
// with the court's revenue table of the year in the program's folder, the year's
// module or the module over the year's value with one change, and the checks those
// tests share. Header-only; the libraries do not use it.
#include "support/caminhosteste.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadagabaritoteste.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace orcamentoteste {

// The court's revenue code table as far as the fixtures' codes go.
inline const char* const EspecificacaoReceita =
    R"(<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0">
  <METADATA><FIELDS><FIELD attrname="ESPRC_CODIGO" fieldtype="string" width="30"/></FIELDS><PARAMS/></METADATA>
  <ROWDATA>
    <ROW ESPRC_CODIGO="1.0.0.0.00.0.0.00.00.00"/>
    <ROW ESPRC_CODIGO="1.1.0.0.00.0.0.00.00.00"/>
    <ROW ESPRC_CODIGO="1.1.1.0.00.0.0.00.00.00"/>
    <ROW ESPRC_CODIGO="1.1.1.2.00.0.0.00.00.00"/>
    <ROW ESPRC_CODIGO="1.1.1.2.50.0.0.00.00.00"/>
    <ROW ESPRC_CODIGO="1.1.1.2.50.0.1.00.00.00"/>
    <ROW ESPRC_CODIGO="1.7.0.0.00.0.0.00.00.00"/>
    <ROW ESPRC_CODIGO="1.7.2.0.00.0.0.00.00.00"/>
    <ROW ESPRC_CODIGO="1.7.2.1.00.0.0.00.00.00"/>
    <ROW ESPRC_CODIGO="1.7.2.1.50.0.0.00.00.00"/>
  </ROWDATA>
</DATAPACKET>
)";

struct Pedido
{
    QString tipo;
    const char* mes;
    QStringList arquivos;
    const char* subpasta;
};

// A fresh database with the fixture of `pasta` (".../orcamento<year>/") and the case's
// changes, run as entity 1 of partition 3 of the year by `Modulo`, or by the module
// over `Ano()` with one change.
template <int Exercicio, class Modulo, const TAnoLayout& (*Ano)()>
class Rodada : public fbtest::RodadaGabarito
{
public:
    using Trocado = TModuloAlteradoTeste<Ano>;

    Rodada(const QString& pastaDados, const QStringList& mudancas = {})
        : RodadaGabarito(pastaDados + QStringLiteral("orcamento.sql"), pastaDados, Exercicio, mudancas)
    {
        QFile f(aplic.path() + QStringLiteral("/ESPECIFICACAO_RECEITA_%1.xml").arg(Exercicio));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EspecificacaoReceita);
        rodada.ambiente.pathAplic = aplic.path() + QLatin1Char('/');
    }

    template <class M = Modulo>
    void rodar(const Pedido& p)
    {
        RodadaGabarito::rodar<M>(p.tipo, p.mes, p.arquivos);
    }

    void rodarTrocado(const Pedido& p, const std::function<void(TAnoLayout&)>& troca)
    {
        Trocado::mudanca = troca;
        rodar<Trocado>(p);
        Trocado::mudanca = nullptr;
    }

    // The tags of the request whose file differs from its golden.
    QStringList diferentes(const Pedido& p) const
    {
        QStringList l;
        for (const QString& tag : p.arquivos)
            if (!igualAoGabarito(QString::fromLatin1(p.subpasta), tag))
                l << tag;
        return l;
    }

    bool iguaisAosGabaritos(const Pedido& p) const { return diferentes(p).isEmpty(); }

    // The hints of the findings of a code, in run order.
    QStringList dicas(const QString& codigo) const
    {
        QStringList l;
        for (const TRegistroLog& r : rodada.log.Registros())
            if (r.erro == codigo)
                l << r.solucao;
        return l;
    }

    // The run's one ANÁLISE.00002 (schedule total against budget total), its problem and hint.
    void conferirAnaliseTotal(const QString& problema, const QString& dica) const
    {
        QList<TRegistroLog> analises;
        for (const TRegistroLog& l : rodada.log.Registros())
            if (l.erro == QStringLiteral("ANÁLISE.00002"))
                analises << l;
        ASSERT_EQ(analises.size(), 1);
        EXPECT_EQ(analises.first().problema, problema);
        EXPECT_EQ(analises.first().solucao, dica);
        EXPECT_EQ(analises.first().descricao, QStringLiteral("Análise Total Receita"));
        EXPECT_EQ(analises.first().tipo, QStringLiteral("E"));
    }

    QTemporaryDir aplic;
};

// The year's run over the fixture folder beside its tests (testdata/orcamento<year>/).
template <int Exercicio, class Modulo>
class RodadaDoAno : public Rodada<Exercicio, Modulo, &Modulo::Ano>
{
public:
    explicit RodadaDoAno(const QStringList& mudancas = {})
        : Rodada<Exercicio, Modulo, &Modulo::Ano>(
            ORVEK_DADOS_TESTE("/orcamento") + QString::number(Exercicio) + QLatin1Char('/'), mudancas)
    {
    }
};

// A reading of the disbursement schedule's source group: the year's value (`troca` empty) or
// the value `troca` changes, and the rows then in group 1 and in group 2.
struct CasoGrupos
{
    const char* nome;
    std::function<void(TAnoLayout&)> troca;
    int grupo1, grupo2;
};

// LRF_CRONOGRAMA_DESEMBOLSO of `janeiro` after line 1's source group moved to 2 following its
// approval (DESDIS): 36 rows, as many in each group as the case says.
template <class R>
void ConferirGruposDoCronograma(const Pedido& janeiro, const QList<CasoGrupos>& casos)
{
    for (const CasoGrupos& c : casos) {
        SCOPED_TRACE(c.nome);
        R r({QStringLiteral("UPDATE DESDIS SET FONGRUPO = '2' WHERE DB = 3 AND FICHA = 1")});
        if (c.troca)
            r.rodarTrocado(janeiro, c.troca);
        else
            r.rodar(janeiro);
        ASSERT_TRUE(r.rodada.resultado);
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO.XML"));
        EXPECT_EQ(xml.count("<ROW "), 36);
        EXPECT_EQ(xml.count("DRGRP_Codigo=\"1\""), c.grupo1) << xml.toStdString();
        EXPECT_EQ(xml.count("DRGRP_Codigo=\"2\""), c.grupo2);
    }
}

// A load of the year and the findings its run records.
struct CasoCarga
{
    Pedido pedido;
    QStringList achados;
};

// The fixtures' January goals: the negative second bimester of each of the revenue's six
// prefixes, six query rows apart.
inline QStringList AlertasMeta()
{
    QStringList l;
    for (int linha : {2, 8, 14, 20, 26, 32})
        l << QStringLiteral("LRF_META_ARRECADACAO.00001|A|LRF_META_ARRECADACAO|%1|Previsão de Receita no cronograma com "
                            "montante negativo.")
                 .arg(linha);
    return l;
}

// The change that makes the fixtures' schedule (900.00) and budget (1100.00) differ, and
// the two texts of ANÁLISE.00002 then.
inline const QStringList MudancaTotalReceita = {QStringLiteral("UPDATE RECORC SET TOTOR = 1200 WHERE DB = 3 AND FICHA = 1")};
inline const QString InstrucaoTotalReceita = QStringLiteral("Recalcular o Cronograma de Receita");
inline const QString TotaisReceita
    = QStringLiteral("O Total da Receita do Cronograma: \"900.00\" está diferente que do Orçamento: 1100.00");

// ANÁLISE.00002 of the planning load `planejamento` when the schedule and the budget
// differ, in the year's own wording (`instrucaoNoProblema`: the instruction as the problem
// and the totals as the hint, else the other way round) and, with the year's value turned
// to the other wording, in that one. `R` is the year's run, built from a case's changes.
template <class R>
void ConferirRedacoesAnaliseTotal(const Pedido& planejamento, bool instrucaoNoProblema)
{
    for (const bool propria : {true, false}) {
        SCOPED_TRACE(propria ? "the year's wording" : "the other wording");
        const bool instrucao = propria ? instrucaoNoProblema : !instrucaoNoProblema;
        R r(MudancaTotalReceita);
        r.rodarTrocado(planejamento, [instrucao](TAnoLayout& v) { v.politica.totalReceitaInstrucaoNoProblema = instrucao; });
        ASSERT_TRUE(r.rodada.resultado);
        if (instrucao)
            r.conferirAnaliseTotal(InstrucaoTotalReceita, TotaisReceita);
        else
            r.conferirAnaliseTotal(TotaisReceita, InstrucaoTotalReceita);
    }
}

// Each load case of `casos` (a type with a `pedido`) on a fresh database of `R`, the
// request's files against the goldens of its sub-folder; `achados` checks the year's
// findings (and whatever else the year's case carries) of the case's run.
template <class R, class Caso>
void ConferirCargas(const QList<Caso>& casos, const std::function<void(const Caso&, R&)>& achados)
{
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pedido.subpasta);
        R r;
        r.rodar(c.pedido);
        ASSERT_TRUE(r.rodada.resultado);
        for (const QString& tag : c.pedido.arquivos)
            r.conferir(QString::fromLatin1(c.pedido.subpasta), tag);
        achados(c, r);
    }
}

// A difference of the year's value turned back by `troca`: the files of the request that
// must then differ from their goldens.
struct CasoTroca
{
    const char* nome;
    Pedido pedido;
    std::function<void(TAnoLayout&)> troca;
    QStringList diferentes;
};

template <class R>
void ConferirTrocas(const QList<CasoTroca>& casos)
{
    for (const CasoTroca& c : casos) {
        SCOPED_TRACE(c.nome);
        R r;
        r.rodarTrocado(c.pedido, c.troca);
        ASSERT_TRUE(r.rodada.resultado);
        EXPECT_EQ(r.diferentes(c.pedido), c.diferentes);
    }
}

// The run's findings of code `codigo`, at least one, each titled `titulo` with the problem
// `problema` and, unless it is null, of kind `tipo`.
inline void ConferirAchadosDoCodigo(const fbtest::RodadaGeracao& rodada, const char* codigo, const QString& titulo,
                                    const char* tipo, const char* problema)
{
    int vistos = 0;
    for (const TRegistroLog& l : rodada.log.Registros()) {
        if (l.erro != QString::fromLatin1(codigo))
            continue;
        ++vistos;
        EXPECT_EQ(l.descricao, titulo);
        if (tipo) {
            EXPECT_EQ(l.tipo, QString::fromLatin1(tipo));
        }
        EXPECT_EQ(l.problema, QString::fromUtf8(problema));
    }
    EXPECT_GE(vistos, 1) << codigo;
}

} // namespace orcamentoteste
