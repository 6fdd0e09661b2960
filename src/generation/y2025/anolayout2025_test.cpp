// The 2025 value against the 2026 one: every difference the 2025 layout has is
// there and nothing else differs; the comparison sees every part of a value;
// a file left unwritten has no writer; and on the 2025 demo the warnings that
// name the reference tables' year name 2025.
#include "support/anolayoutteste.h"
#include "support/caminhosteste.h"
#include "generation/escritores/empenho.h"
#include "generation/framework/tipocarga.h"
#include "support/demo2025teste.h"
#include "generation/y2025/dmarqs2025.h"
#include "support/moduloalteradoteste.h"
#include "generation/y2026/dmarqs2026.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anolayout2025 {

namespace {

// The 2025 module with one change of its value.
using TDmArqs2025Alterado = TModuloAlteradoTeste<&Ano2025>;

QStringList ordenada(QStringList l)
{
    std::sort(l.begin(), l.end());
    return l;
}

// The 2025 value's own settings (its differences from the 2026 value: AnoValor, below).
TEST(AnoLayout2025, TheYearsSettings)
{
    // A few of the values, as the layout gives them.
    const TAnoLayout& v = Ano2025();
    EXPECT_EQ(v.politica.fontePlano, TFontePlano::CadastroPpa);
    EXPECT_EQ(AnosDoPlano(v), QStringList({"2022", "2023", "2024", "2025"}));
    // LDO is the planning family's writer of the plan module (the plan source), not one of the year's own.
    EXPECT_TRUE(v.escritoresProprios.isEmpty());
    EXPECT_TRUE(v.naoEscritos.isEmpty());
}

// Each part of a value changed alone is named by the comparison, and only it.
TEST(AnoLayout2025, TheComparisonNamesEachPartThatDiffers)
{
    struct Caso
    {
        const char* parte;
        std::function<void(TAnoLayout&)> mudar;
    };
    const QList<Caso> casos = {
        {"politica.janelaDatas", [](TAnoLayout& v) { v.politica.janelaDatas = nullptr; }},
        {"politica.anoMinimoFluxo", [](TAnoLayout& v) { v.politica.anoMinimoFluxo.clear(); }},
        {"politica.filtraParticao", [](TAnoLayout& v) { v.politica.filtraParticao = false; }},
        {"politica.anoTabelasReferencia", [](TAnoLayout& v) { v.politica.anoTabelasReferencia = 2024; }},
        {"politica.dataCorteCarga", [](TAnoLayout& v) { v.politica.dataCorteCarga = nullptr; }},
        {"despacho[PATRIMONIO]", [](TAnoLayout& v) { v.despacho[TiposCarga::Patrimonio].removeLast(); }},
        {"despacho[CARGA DE ENVIO IMEDIATO]",
         [](TAnoLayout& v) { v.despacho[TiposCarga::EnvioImediato].first().marcador = true; }},
        {"familias.empenho.layoutEmpenho", [](TAnoLayout& v) { v.familias.empenho.layoutEmpenho = LayoutEmpenho2026(); }},
        {"familias.empenho.layoutNotaFiscal", [](TAnoLayout& v) { v.familias.empenho.layoutNotaFiscal[0].width += 1; }},
        {"familias.contratos.semNomeDoAnexoQueFalhou",
         [](TAnoLayout& v) { v.familias.contratos.semNomeDoAnexoQueFalhou = false; }},
        {"arquivosOferecidos[PATRIMONIO]", [](TAnoLayout& v) { v.arquivosOferecidos[TiposCarga::Patrimonio].removeFirst(); }},
        {"naoEscritos", [](TAnoLayout& v) { v.naoEscritos.insert(QStringLiteral("LOA")); }},
        {"escritoresProprios",
         [](TAnoLayout& v) {
             v.escritoresProprios.insert(QStringLiteral("LDO"), [](TServicosEscrita&) { return TDescricaoArquivo(); });
         }},
        {"familias.planoEstrategico.colunaMetaAcompanhamento",
         [](TAnoLayout& v) { v.familias.planoEstrategico.colunaMetaAcompanhamento = QStringLiteral("ANO2"); }},
        {"familias.orcamento.decretoAlteracaoLoa",
         [](TAnoLayout& v) { v.familias.orcamento.decretoAlteracaoLoa = TDecretoAlteracaoLoa::EmBranco; }},
        {"familias.atos.pdfDecretoMensal",
         [](TAnoLayout& v) { v.familias.atos.pdfDecretoMensal = TPdfDecretoMensal::NumeroEAnoDoDecretoEDaLei; }},
    };
    for (const Caso& c : casos) {
        TAnoLayout v = Ano2025();
        c.mudar(v);
        EXPECT_EQ(DiferencasAnoLayout(Ano2025(), v), QStringList{QString::fromLatin1(c.parte)}) << c.parte;
    }
}

// A file the year does not write yet keeps its place in the dispatch and has no
// writer.
TEST(AnoLayout2025, FilesNotWrittenYetHaveNoWriter)
{
    TAnoLayout v = Ano2025();
    v.naoEscritos = {QStringLiteral("LOA"), QStringLiteral("NOTA_FISCAL")};
    const TRegistroEscritores registro = fbtest::EscritoresDoValor(v);
    EXPECT_FALSE(registro.Contem(QStringLiteral("LOA")));
    EXPECT_FALSE(registro.Contem(QStringLiteral("NOTA_FISCAL")));
    EXPECT_TRUE(registro.Contem(QStringLiteral("LOA_UG_DETALHE")));
    const QStringList escritos = ArquivosEscritos(v);
    EXPECT_FALSE(escritos.contains(QStringLiteral("LOA")));
    EXPECT_TRUE(escritos.contains(QStringLiteral("LOA_UG_DETALHE")));
    EXPECT_FALSE(escritos.contains(QStringLiteral("PESSOAL"))); // a placeholder
    EXPECT_EQ(escritos.count(QStringLiteral("DOCUMENTO_DIVERSO")), 1);
    EXPECT_TRUE(registro.Contem(QStringLiteral("LDO")));
}

// Without the court's tables in the program's folder, the warnings of the 2025
// run name the 2025 tables in their titles, each active-debt file whole.
TEST(AnoLayout2025, WarningsOnTheReferenceTablesNameTheYear)
{
    fbtest::TempDatabase db;
    fbtest::AplicarDemo2025(db);
    QTemporaryDir pasta, aplicVazia;
    ASSERT_TRUE(pasta.isValid() && aplicVazia.isValid());
    fbtest::RodadaGeracao rodada;
    rodada.ambiente.pathAplic = aplicVazia.path() + QLatin1Char('/');
    fbtest::PedidoGeracao p{TiposCarga::CargaMensal,
                            QStringLiteral("1"),
                            QStringLiteral("03"),
                            {QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE"),
                             QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV"), QStringLiteral("PREVISAO_RECEITA"),
                             QStringLiteral("LRF_META_ARRECADACAO"), QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"),
                             QStringLiteral("INSCRICAO_DIV_ATIVA_TRIBUT"), QStringLiteral("EXECUCAO_DIV_ATIVA_NAO_TRIBUT"),
                             QStringLiteral("EXECUCAO_DIV_ATIVA_TRIBUTARIA")}};
    p.ano = QStringLiteral("2025");
    p.dia = QStringLiteral("31");
    p.particao = 1;
    rodada.rodar<TAnoDoValor<Ano2025>>(db.params(), p, pasta.path());
    ASSERT_TRUE(rodada.resultado);

    QStringList titulos;
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro.endsWith(QLatin1String(".0000")))
            titulos << r.erro + QLatin1Char('|') + r.descricao;
    const QString receitas = QStringLiteral("|Tabela de Especificação Receitas 2025");
    EXPECT_EQ(ordenada(titulos),
              ordenada({"LANCAMENTO_CONTABIL_DIARIO_TCE.0000" + receitas,
                        "MOVIMENTO_CONTA_CONTABIL_ZOVEV.0000|Tabela de Dadire TCE-MT 2025",
                        "PREVISAO_RECEITA.0000" + receitas, "LRF_META_ARRECADACAO.0000" + receitas,
                        "INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0000" + receitas, "INSCRICAO_DIV_ATIVA_TRIBUT.0000" + receitas,
                        "EXECUCAO_DIV_ATIVA_NAO_TRIBUT.0000" + receitas, "EXECUCAO_DIV_ATIVA_TRIBUTARIA.0000" + receitas}));
}

// The non-tax inscription's title cut one character short, as 2026 writes it,
// breaks the 2025 warning.
TEST(AnoLayout2025, TheCutTitleTurnedBackFailsTheYearsWarning)
{
    fbtest::TempDatabase db;
    fbtest::AplicarDemo2025(db);
    QTemporaryDir pasta, aplicVazia;
    ASSERT_TRUE(pasta.isValid() && aplicVazia.isValid());
    TDmArqs2025Alterado::mudanca = [](TAnoLayout& v) { v.familias.dividas.tituloTabelaInscricaoNaoTributCortado = true; };
    fbtest::RodadaGeracao rodada;
    rodada.ambiente.pathAplic = aplicVazia.path() + QLatin1Char('/');
    fbtest::PedidoGeracao p{
        TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), {QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT")}};
    p.ano = QStringLiteral("2025");
    p.particao = 1;
    rodada.rodar<TDmArqs2025Alterado>(db.params(), p, pasta.path());
    TDmArqs2025Alterado::mudanca = nullptr;
    ASSERT_TRUE(rodada.resultado);
    QStringList titulos;
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro.endsWith(QLatin1String(".0000")))
            titulos << r.descricao;
    EXPECT_EQ(titulos, QStringList{QStringLiteral("Tabela de Especificação Receitas 202")});
}

// The 2025 layout in the years' common checks (support/anolayoutteste.h).
const anoteste::TAnoDoTeste Linha2025 = {
    .ano = 2025, .valor = &Ano2025, .seguinte = &Ano2026,
    // What the 2025 layout does otherwise than the 2026 one (README.md of the 2025 folder).
    .diferencas = {
        // the year, the attachments' integration row, the law check's wording, the plan module
        "politica.ano", "politica.anoMinimoDbAnexos", "politica.verificacaoLei.cortaNumero",
        "politica.verificacaoLei.naturezasCitadas", "politica.verificacaoLei.dicaLeiPpaAusente", "politica.fontePlano",
        // the loads whose files differ
        "despacho[CARGA INICIAL]", "despacho[CARGA MENSAL]", "despacho[CONTRATO E CONVENIO]", "despacho[ENCERRAMENTO]",
        // the plan 2022-2025
        "anoInicialPlano",
        // commitments and invoices
        "familias.empenho.layoutEmpenho", "familias.empenho.layoutNotaFiscal",
        "familias.empenho.numeroNotaCompletado", "familias.empenho.modelosNotaServico",
        "familias.empenho.chaveNfeEmBrancoAusente",
        // the liquidation's document kind in capitals only
        "familias.empenho.documentoComCaixa",
        // the reversed withholdings of a budgetary commitment line only
        "familias.empenho.estornoRetencoesOrcamentarias",
        // the bid items' lot as its digits, without findings; a bid without items judged by lot
        "politica.loteSomenteDigitos", "politica.loteSemItensPorLote",
        // registry, contracts and agreements
        "familias.cadastro.exigeTipoEmpresa", "familias.cadastro.exigeNacionalidade",
        "familias.cadastro.exigeCelular", "familias.contratos.layoutContrato",
        "familias.contratos.publicacaoConvenioObrigatoria", "familias.contratos.semNomeDoAnexoQueFalhou",
        "familias.contratos.certidoesEPrestacaoConvenio",
        // per diems (DIARIA.00006 names the post as the request keeps it), councils, assets
        "familias.diaria.cpfSemDigitos", "familias.diaria.cargoInvalidoComoGuardado", "familias.conselhos.layoutMembro",
        "familias.conselhos.membroComAnexos",
        "familias.patrimonio.bensIncorporadosNoMes",
        // bids (a lot without items counted as one item)
        "familias.licitacao.layoutProcesso", "familias.licitacao.criterioTecnicaModalidades10e29",
        "familias.licitacao.aberturaExigeEstudoTecnico", "familias.licitacao.aberturaSemItensPorLote",
        "familias.licitacao.layoutAbertura", "familias.licitacao.loteSemItensContaUm",
        // the participation's qualified supplier: the winner with an active bidder row
        "familias.licitacao.participacaoHabilitadoPeloVencedor",
        // the allocation reported incomplete only without its budget line's FICHA
        "familias.licitacao.dotacaoVerificaSoAFicha",
        // the price registration's term filled to two, then its digits
        "familias.licitacao.validadePrazoPreenchidoAntesDosDigitos",
        // the opening's estimate over every item row, its product registered or not
        "familias.licitacao.estimativaSoProdutosCadastrados",
        // the budget alteration's decree check; an indicator-9 movement of a decree without TIPOMOV
        "familias.orcamento.decretoAlteracaoLoa", "familias.orcamento.tipoMovNuloReclassificado",
        // the active debt's catalogue warning; the debt movements joined by PKEMP and FICHA; the
        // balances numbered by NDIV; an integrated payment on its commitment's budget line
        "familias.dividas.tituloTabelaInscricaoNaoTributCortado", "familias.dividas.movimentoModuloPorChaveNatural",
        "familias.dividas.saldoNumeradoPorNdiv", "familias.dividas.movimentoPagoPelaFichaDoEmpenho",
        // PROGRAMA's objective and name checked before its plan law; ORGAO's name upper-cased a to z
        "familias.estrutura.programaAchadosAntesDaLei", "familias.estrutura.nomeOrgaoMaiusculasSoAscii",
        // the initiatives' description with its line breaks; the goals' end by the plan law's year
        "familias.planoEstrategico.iniciativaSemQuebrasDeLinha", "familias.planoEstrategico.metaDataFinalPelaLeiDoPlano",
        // the LDO annexes' goal line and law, the compensation findings on the law's row
        "familias.anexosLdo.metasDaLinhaUm", "familias.anexosLdo.lei", "familias.anexosLdo.compensacaoNaLinhaDaLei",
        // the journal's line counter and current account
        "familias.contabil.sequencialReiniciaAposLancamentoZero", "familias.contabil.contaCorrente.tiposAlteracao",
        "familias.contabil.contaCorrente.bemMovelSemGrupoUsaNumRp",
        // the movement type "101" of the bank tags at IE 1
        "familias.contabil.contaCorrente.movimentoIe1Codigo",
        // the bank accounts opened in the month
        "familias.bancos.contasAbertasNoMesEmTodaCarga",
        // the goals' and objectives' follow-ups finished without records outside December
        "familias.planoEstrategico.acompanhamentoSoEmDezembro",
        // the form's lists of the loads that differ
        "arquivosOferecidos[CARGA INICIAL]", "arquivosOferecidos[CARGA MENSAL]",
        "arquivosOferecidos[CONTRATO E CONVENIO]", "arquivosOferecidos[ENCERRAMENTO]",
    },
    .quantidades = "Pla 36, Ini 16, Mes 96, Dec 2, Gov 1, Ppa 1, Ldo 1, Loa 1, Ime 32, Con 23, Pat 21, Enc 5",
    // The eight files of the layout the module never produces; the 2026 lists but in the loads
    // whose files differ.
    .marcadores = "BAIXA_CAUCAO_CONTRATO CARGO_FUNCAO_PESSOAL_DIARIA CARGO_FUNCAO_PESSOAL_UG CAUCAO_CONTRATO "
                  "DESCONTO_RECIBO_PAGTO PESSOAL PREVIDENCIA_SEGURADO_CONTRIB RECIBO_PAGTO",
    .cargasProprias = "Ini Mes Con Enc",
    .outrosAnos = {2026},
    .exercicios = {2025}, .doAno = &anoteste::EhModulo<TAnoDoValor<Ano2025>>,
    .rodadas = true,
};

ORVEK_TESTES_DO_ANO(Ano2025, Linha2025);

} // namespace

} // namespace teste_anolayout2025
