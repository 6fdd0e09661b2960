// The 2020 value against the 2021 one: every difference the 2020 layout has is
// there and nothing else differs; its dispatch against the layout's calling
// order; the factory and the form's lists for the exercises 2019 and 2020.
#include "support/anolayoutteste.h"
#include "generation/partidageracao.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anolayout2020 {

namespace {

// The 2020 value's own settings (its differences from the 2021 value: AnoValor, below).
TEST(AnoLayout2020, TheYearsSettings)
{
    const TAnoLayout& v = Ano2020();
    // The plan in force is 2018-2021, read from the plan register.
    // Attachments from the BLOB columns only, no notice date, every query in the partition, parents by natural
    // key, a missing court table ends the run, the source with its use indicator.
    anoteste::ConferirPlanoEAnexosDoBanco(v, QStringList({"2018", "2019", "2020", "2021"}));
    EXPECT_TRUE(v.politica.juncoesPorChaveNatural);
    EXPECT_TRUE(v.politica.tabelaAusenteEncerraRodada);
    EXPECT_FALSE(v.politica.totalReceitaInstrucaoNoProblema);
    EXPECT_TRUE(v.politica.fonteRecurso.indicadorUso);
    EXPECT_EQ(v.politica.verificacaoLei.dicaLeiPpaAusente,
              QStringLiteral("PPA > Lei do PPA > Campo Lei e Data da Lei ou verifique se todas as leis foram "
                             "importadas e existem no menu Alterações."));
}

// The cut-off of the journal and movements: the initial load always the last day of the
// year before, for the exercise 2019 as for 2020; the 2021 policy follows the setting.
TEST(AnoLayout2020, InitialCutOffIgnoresTheDataMovementSetting)
{
    const auto corte2020 = Ano2020().politica.dataCorteCarga;
    const auto corte2021 = Ano2021().politica.dataCorteCarga;
    const struct
    {
        const char* tipo;
        const char* ano;
        const char* dataMovDiario;
        const char* esperada2020;
        const char* esperada2021;
    } casos[] = {
        {"CARGA INICIAL", "2020", "INICIAL", "'31.12.2019'", "'01.01.2020'"},
        {"CARGA INICIAL", "2020", "", "'31.12.2019'", "'31.12.2019'"},
        {"CARGA INICIAL", "2019", "INICIAL", "'31.12.2018'", "'01.01.2019'"},
        {"PEÇAS DE PLANEJAMENTO", "2020", "INICIAL", "'01.01.2020'", "'01.01.2020'"},
        {"CARGA MENSAL", "2020", "INICIAL", "'antes'", "'antes'"},
    };
    for (const auto& c : casos) {
        const QString tipo = QString::fromUtf8(c.tipo);
        EXPECT_EQ(corte2020(tipo, c.ano, c.dataMovDiario, "'antes'"), QString::fromLatin1(c.esperada2020))
            << c.tipo << " " << c.ano << " " << c.dataMovDiario;
        EXPECT_EQ(corte2021(tipo, c.ano, c.dataMovDiario, "'antes'"), QString::fromLatin1(c.esperada2021))
            << c.tipo << " " << c.ano << " " << c.dataMovDiario;
    }
}

// The exercises 2019 and 2020 get the 2020 module and the form offers its lists, each load
// type's files in character order, the initial load's contributions due included.

// The strategic plan's goals after the objectives' follow-ups in the monthly load, the
// casual receipts' discounts a placeholder there; the initial load's pension-fund file
// offered by the form.
TEST(Dispatch2020, TheMonthlyLoadsFilesStandAtTheirPlaces)
{
    const QList<TItemDespacho>& mensal = Ano2020().despacho.value(TiposCarga::CargaMensal);
    EXPECT_EQ(mensal.at(53).tag, QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"));
    EXPECT_EQ(mensal.at(55).tag, QStringLiteral("PLANO_ESTRATEGICO_META"));
    EXPECT_TRUE(mensal.at(19).marcador);
    EXPECT_TRUE(PartidaGeracao::ArquivosDoTipo(TiposCarga::CargaInicial, QStringLiteral("2020"))
                    .contains(QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO")));
}

// The 2020 layout in the years' common checks (support/anolayoutteste.h).
const anoteste::TAnoDoTeste Linha2020 = {
    .ano = 2020, .valor = &Ano2020, .seguinte = &Ano2021,
    // What the 2020 layout does otherwise than the 2021 one (README.md of the 2020 folder).
    .diferencas = {
        // the year; the initial load's cut-off without the DATAMOVDIARIO setting
        "politica.ano",
        "politica.dataCorteCarga",
        // a bid item's lot by the digits of its text, without findings
        "politica.loteSomenteDigitos",
        // an agreement whose first amendment row has no term counts as without amendments
        "politica.convenioSemAditivo",
        // dispatch: the strategic plan's goals after the objectives' follow-ups, no discounts of
        // casual receipts in the monthly load (the form's list of it is the same names)
        "despacho[CARGA MENSAL]",
        // banks: the reconciliation without documents or balance check, a pending debit larger in
        // credit as type 2; the closed accounts' documents by the default name only
        "familias.bancos.layoutConciliacao",
        "familias.bancos.conciliacaoConfereSaldos",
        "familias.bancos.conciliacaoCreditoNegativoComoOcorrencia2",
        "familias.bancos.inatDocumentoSoNomePadrao",
        // debt: no interest and charges in the movements
        "familias.dividas.movimentoComJurosEncargos",
        // laws and decrees: a monthly decree without the court-module decree
        "familias.atos.pdfDecretoMensal",
        // pension fund, documents, registry and assets
        "familias.atos.documentoDiversoNaCargaInicial",
        // per diems: no reason asked of accounts not approved; a payroll number without digits names nobody
        "familias.diaria.prestacaoMotivoNaoAprovacaoExigido", "familias.diaria.cpfSemDigitos",
        "familias.diaria.prestacaoCpfSemDigitos",
        "familias.cadastro.exigeNacionalidade",
        "familias.cadastro.municipio510454Como510001",
        "familias.contratos.fiscalDoContratoAssinado",
        "familias.contratos.publicacaoContratoPeloVeiculoDoContrato",
        // CONTRATO: no number for an opinion author who is not the bid's, no CONTRATO.00005
        "familias.contratos.responsavelJuridicoComDocumento", "familias.contratos.contratoSemArquivosAchado",
        // the amendments of an annulled contract sent
        "familias.contratos.aditivoDeContratoAnuladoFora",
        // CONTRATO_DOTACAO: the allocations of an annulled contract's amendments sent
        "familias.contratos.dotacaoDeAditivoDeContratoAnulado",
        // CONVIDADO_PROC_LICIT.00002's hint without the bidder's lines
        "familias.licitacao.convidadoSemDadosDicaDoProponente",
        // the minute items whatever their product's registration
        "familias.licitacao.ataItemSemCadastroProduto",
        // the minute file's own number from the minute documents alone
        "familias.licitacao.ataPorDocumentoDeQualquerModelo",
        // CONTRATO's opinion author by the CPF as stored first
        "familias.contratos.responsavelPeloCpfComoGravado",
        "familias.empenho.reciboEventualComElemento34",
        "familias.patrimonio.posicaoInicialEmJaneiro",
        // an asset of origin 'O' without class account is type 1
        "familias.patrimonio.outrosSemContaTipoNove",
        "familias.patrimonio.movimentacaoPelaDataDoMovimento",
        // ORGAO's name upper-cased in a to z only
        "familias.estrutura.nomeOrgaoMaiusculasSoAscii",
        // journal, ledger and balances: every load's gaps closed, no ORC67-10 nor REC17 checks,
        // the movement fields in mixed case; the current account: no tag 66, tags 30 and 40
        // from the budget change alone, DESPESA_MDE_ASPS without the other year's rule
        "familias.contabil.cargasRenumeradas",
        "familias.contabil.verificaSaldoProgramas511e611",
        "familias.contabil.verificaFonteReceitaMdeAsps",
        "familias.contabil.layoutMovimento",
        "familias.contabil.contaCorrente.ultimaTagComRegra",
        "familias.contabil.contaCorrente.tags3040AtoSoDaAlteracao",
        "familias.contabil.contaCorrente.mdeAspsOutroAnoSemTipoZero",
        // bids: every bid of the send date, none marked sent after the run; every managing-organ
        // modality an adhesion; a public call's homologated total its VALOR1
        "familias.licitacao.totalHomologadoDaChamadaPublica",
        "politica.licitacoesSoNaoEnviadas",
        "politica.marcaLicitacoesEnviadas",
        "familias.licitacao.participacaoPelaCarona",
        // the item participations' initial-proposal value from the supplier's initial proposal
        "familias.licitacao.participacaoValorOriginalDaProposta",
        // the item situations' item -1 and the shorter .00002 of the items
        "familias.licitacao.itemSituacaoMenosUmSemItem",
        "familias.licitacao.unidadeFornecedorNoAchado",
        // the allocation reported incomplete only without its budget line's FICHA
        "familias.licitacao.dotacaoVerificaSoAFicha",
        // the opening's estimate over every item row, its product registered or not
        "familias.licitacao.estimativaSoProdutosCadastrados",
        // plan, strategic plan and guidelines: the waivers from the folder's packet; December's goals
        // plan, strategic plan and guidelines: the waivers from the folder's packet, the monthly LDO
        // with the values in force; December's goals
        // of the third plan year with the zero warning, the indicators of the exercise's lines, the
        // objectives' reports under their court names with the empty-name warning
        "familias.anexosLdo.fonteRenuncia",
        "familias.ldo.valoresNaCargaMensal",
        // the month's guidelines actions in the order of their project/activity
        "familias.ldo.acoesMensaisPeloProjetoAtividade",
        "familias.planoEstrategico.colunaMetaAcompanhamento",
        "familias.planoEstrategico.avisoMetaAcompanhamentoZero",
        "familias.planoEstrategico.indicadorAcompanhamentoDoExercicio",
        "familias.planoEstrategico.iniciativasDoProgramaIncluido",
        "familias.planoEstrategico.iniciativaProjetoSoAcaoIncluida",
        "familias.planoEstrategico.metasPelaLeiDaMeta",
        "familias.planoEstrategico.relatorioObjetivoPelaPosicao",
        "familias.planoEstrategico.relatorioSemNomeAvisado",
        // expenditure: EMPENHO without the MDE/ASPS type; the inscriptions' alphabetical layout,
        // 2018 for an empty inscription year, the earliest due date; no reversed bid items; no
        // withholdings among the outstanding commitments' movements
        "familias.empenho.layoutEmpenho",
        // EMPENHO.00003's hint without the blank before its rule
        "familias.empenho.dicaAssistenciaComEspaco",
        "familias.empenho.layoutInscricaoRestoPagar",
        "familias.empenho.anoInscricaoPadrao",
        "familias.empenho.vencimentoMaisAntigo",
        "familias.empenho.procLicitComEstornos",
        "familias.empenho.movimentoRestoComRetencoes",
        "familias.empenho.movimentoRestoDescontosDaLiquidacao",
        // LIQUIDACAO_EMPENHO: no document type of element 34, no "L" registration by the post's CPF
        "familias.empenho.tipoDocumentoHabilComElemento34",
        "familias.empenho.matriculaResponsavelPeloCpf",
        // the liquidation's document kind in capitals only
        "familias.empenho.documentoComCaixa",
        // the deductions' unit by its first two characters
        "familias.empenho.descontoUnidadeInteira",
        // budget, revenue forecast, alterations and LRF schedules: the project/activity from the
        // run's option
        "politica.projetoAtividadePelaOpcao",
        // ALTERACAO_LOA: the decree without digits, the movements without type written;
        // LRF_META_ARRECADACAO's zero bimesters
        "familias.orcamento.decretoAlteracaoLoa",
        "familias.orcamento.alteracaoSemTipoEnviada",
        "familias.orcamento.metaBimestreZeroEnviado",
        // DOTACAO's monthly load: only the new allocations of a registered project/activity
        "familias.orcamento.dotacaoMensalSoComProjetoCadastrado",
    },
    .quantidades = "Pla 36, Ini 15, Mes 95, Dec 2, Gov 1, Ppa 1, Ldo 1, Loa 1, Ime 29, Con 23, Pat 21, Enc 5",
    // The nine placeholders of the layout; the 2021 lists but the monthly load's.
    .marcadores = "BAIXA_CAUCAO_CONTRATO CARGO_FUNCAO_PESSOAL_DIARIA CARGO_FUNCAO_PESSOAL_UG CAUCAO_CONTRATO "
                  "DESCONTO_RECIBO_PAGTO DESCONTO_RECIBO_PAGTO_EVENTUAL PESSOAL PREVIDENCIA_SEGURADO_CONTRIB "
                  "RECIBO_PAGTO",
    .cargasProprias = "Mes",
    // Its writers under the layout year alone, not the exercise 2019's nor 2021's; both exercises get its module.
    .outrosAnos = {2021, 2019},
    .exercicios = {2019, 2020}, .doAno = &anoteste::EhModulo<TAnoDoValor<Ano2020>>,
};

ORVEK_TESTES_DO_ANO(Ano2020, Linha2020);

} // namespace

} // namespace teste_anolayout2020
