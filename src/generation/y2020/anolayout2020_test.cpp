// The 2020 value against the 2021 one: every difference the 2020 layout has is
// there and nothing else differs; its dispatch against the layout's calling
// order; the factory and the form's lists for the exercises 2019 and 2020.
#include "support/caminhos.h"
#include "support/despachoteste.h"
#include "generation/dmgeracaofactory.h"
#include "generation/framework/tipocarga.h"
#include "generation/partidageracao.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"

#include <gtest/gtest.h>

void PrintTo(const TTipoCarga& t, std::ostream* os)
{
    *os << t.texto.toStdString();
}

namespace {

TEST(AnoLayout2020, IsThe2021ValueWithTheLayoutsDifferencesAndNoOther)
{
    // What the 2020 layout does otherwise (README.md of the 2020 folder).
    QStringList esperadas = {
        // the year; the initial load's cut-off without the DATAMOVDIARIO setting
        "politica.ano",
        "politica.dataCorteCarga",
        // a bid item's lot by the digits of its text, without findings
        "politica.loteSomenteDigitos",
        // dispatch: the strategic plan's goals after the objectives' follow-ups, no discounts of
        // casual receipts in the monthly load (the form's list of it is the same names)
        "despacho[CARGA MENSAL]",
        // banks: the reconciliation without documents or balance check, a pending debit larger in
        // credit as type 2; the closed accounts' documents by the default name only
        "familias.bancos.conciliacaoSemDocumentos",
        "familias.bancos.conciliacaoConfereSaldos",
        "familias.bancos.conciliacaoCreditoNegativoComoOcorrencia2",
        "familias.bancos.inatDocumentoSoNomePadrao",
        // debt: no interest and charges in the movements
        "familias.dividas.movimentoComJurosEncargos",
        // laws and decrees: a monthly decree without the court-module decree
        "familias.atos.pdfDecretoMensal",
        // pension fund, documents, registry and assets
        "familias.atos.documentoDiversoNaCargaInicial",
        // per diems: no reason asked of accounts not approved
        "familias.diaria.prestacaoMotivoNaoAprovacaoExigido",
        "familias.cadastro.exigeNacionalidade",
        "familias.patrimonio.posicaoInicialEmJaneiro",
        "familias.patrimonio.movimentacaoPelaDataDoMovimento",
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
        // plan, strategic plan and guidelines: the waivers from the folder's packet; December's goals
        // plan, strategic plan and guidelines: the waivers from the folder's packet, the monthly LDO
        // with the values in force; December's goals
        // of the third plan year with the zero warning, the indicators of the exercise's lines, the
        // objectives' reports under their court names with the empty-name warning
        "familias.anexosLdo.fonteRenuncia", "familias.anexosLdo.compensacaoNaLinhaDaLei",
        "familias.ldo.valoresNaCargaMensal",
        "familias.planoEstrategico.colunaMetaAcompanhamento",
        "familias.planoEstrategico.avisoMetaAcompanhamentoZero",
        "familias.planoEstrategico.indicadorAcompanhamentoDoExercicio",
        "familias.planoEstrategico.iniciativasDoProgramaIncluido",
        "familias.planoEstrategico.metasPelaLeiDaMeta",
        "familias.planoEstrategico.relatorioObjetivoPelaPosicao",
        "familias.planoEstrategico.relatorioSemNomeAvisado",
        // expenditure: EMPENHO without the MDE/ASPS type; the inscriptions' alphabetical layout,
        // 2018 for an empty inscription year, the earliest due date; no reversed bid items; no
        // withholdings among the outstanding commitments' movements
        "familias.empenho.layoutEmpenho",
        "familias.empenho.layoutInscricaoRestoPagar",
        "familias.empenho.anoInscricaoPadrao",
        "familias.empenho.vencimentoMaisAntigo",
        "familias.empenho.procLicitComEstornos",
        "familias.empenho.movimentoRestoComRetencoes",
        // budget, revenue forecast, alterations and LRF schedules: the project/activity from the
        // run's option
        "politica.projetoAtividadePelaOpcao",
        // ALTERACAO_LOA: the decree without digits, the movements without type written;
        // LRF_META_ARRECADACAO's zero bimesters
        "familias.orcamento.decretoAlteracaoLoa",
        "familias.orcamento.alteracaoSemTipoEnviada",
        "familias.orcamento.metaBimestreZeroEnviado",
    };
    QStringList diferencas = DiferencasAnoLayout(TDmArqs_2021::Ano(), TDmArqs_2020::Ano());
    diferencas.sort();
    esperadas.sort();
    EXPECT_EQ(diferencas.join(QLatin1Char('\n')).toStdString(), esperadas.join(QLatin1Char('\n')).toStdString());

    const TAnoLayout& v = TDmArqs_2020::Ano();
    EXPECT_EQ(v.politica.ano, 2020);
    // The plan in force is 2018-2021, read from the plan register.
    EXPECT_EQ(AnosDoPlano(v), QStringList({"2018", "2019", "2020", "2021"}));
    EXPECT_EQ(v.politica.fontePlano, TFontePlano::CadastroPpa);
    // Attachments from the BLOB columns only, every query in the partition, parents by natural
    // key, a missing court table ends the run, the source with its use indicator.
    EXPECT_TRUE(v.politica.anoMinimoDbAnexos.isEmpty());
    EXPECT_TRUE(v.politica.anoMinimoFluxo.isEmpty());
    EXPECT_TRUE(v.politica.filtraParticao);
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
    const auto corte2020 = TDmArqs_2020::Politica2020().dataCorteCarga;
    const auto corte2021 = TDmArqs_2021::Politica2021().dataCorteCarga;
    const struct {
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

TEST(Dispatch2020, EveryLoadTypeCallsItsFilesInTheLayoutsOrder)
{
    const TTabelaDespacho& tabela = TDmArqs_2020::Despacho2020();
    QHash<QString, int> quantidades = {
        {TiposCarga::PecasPlanejamento, 36}, {TiposCarga::CargaInicial, 15}, {TiposCarga::CargaMensal, 95},
        {TiposCarga::EspecialPpa, 1},        {TiposCarga::EspecialLdo, 1},   {TiposCarga::EspecialLoa, 1},
        {TiposCarga::DecretoLegislativo, 2}, {TiposCarga::EspecialGoverno, 1}, {TiposCarga::EnvioImediato, 29},
        {TiposCarga::ContratoConvenio, 23},  {TiposCarga::Patrimonio, 21},   {TiposCarga::Encerramento, 5},
    };
    fbtest::ConferirDespacho(tabela, fbtest::LerOrdemDespacho(ORVEK_DADOS_TESTE("/ordem_arquivos_2020.txt")),
                             quantidades);
    const QList<TItemDespacho>& mensal = tabela.value(TiposCarga::CargaMensal);
    EXPECT_EQ(mensal.at(53).tag, QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"));
    EXPECT_EQ(mensal.at(55).tag, QStringLiteral("PLANO_ESTRATEGICO_META"));
    EXPECT_TRUE(mensal.at(19).marcador);
    // The other load types as in 2021.
    for (const TTipoCarga& t : TiposCarga::Todos()) {
        if (t.texto != TiposCarga::CargaMensal) {
            EXPECT_EQ(tabela.value(t.texto), TDmArqs_2021::Despacho2021().value(t.texto)) << t.texto.toStdString();
        }
    }
    // The nine placeholders of the layout.
    QStringList marcadores;
    for (const QList<TItemDespacho>& itens : tabela)
        for (const TItemDespacho& i : itens)
            if (i.marcador && !marcadores.contains(i.tag))
                marcadores << i.tag;
    marcadores.sort();
    EXPECT_EQ(marcadores, QStringList({"BAIXA_CAUCAO_CONTRATO", "CARGO_FUNCAO_PESSOAL_DIARIA", "CARGO_FUNCAO_PESSOAL_UG",
                                       "CAUCAO_CONTRATO", "DESCONTO_RECIBO_PAGTO", "DESCONTO_RECIBO_PAGTO_EVENTUAL",
                                       "PESSOAL", "PREVIDENCIA_SEGURADO_CONTRIB", "RECIBO_PAGTO"}));
}

TEST(Registry2020, WritesEveryFileItDispatchesUnderItsYear)
{
    TRegistroEscritores registro;
    TDmArqs_2020::RegistrarEscritores(registro);
    const TAnoLayout& v = TDmArqs_2020::Ano();
    for (const auto& itens : TDmArqs_2020::Despacho2020())
        for (const TItemDespacho& i : itens)
            EXPECT_EQ(registro.Contem(2020, i.tag), !i.marcador && !v.naoEscritos.contains(i.tag))
                << i.tag.toStdString();
    EXPECT_FALSE(registro.Contem(2021, QStringLiteral("LOA")));
    EXPECT_FALSE(registro.Contem(2019, QStringLiteral("LOA")));
}

// The exercises 2019 and 2020 get the 2020 module and the form offers its lists, each load
// type's files in character order, the initial load's contributions due included.
TEST(Factory2020, BothExercisesGetTheModuleAndTheFormItsLists)
{
    EXPECT_EQ(TDmGeracaoFactory::Valor(2020), &TDmArqs_2020::Ano());
    for (const int exercicio : {2019, 2020}) {
        EXPECT_EQ(&TDmGeracaoFactory::ValorDoFormulario(exercicio), &TDmArqs_2020::Ano()) << exercicio;
        TAmbienteGeracao ambiente;
        TRegistroEscritores registro;
        ambiente.registro = &registro;
        std::unique_ptr<IDmGeracao> modulo(TDmGeracaoFactory::GetInstanciaDmGeracao(exercicio, nullptr, ambiente));
        ASSERT_NE(dynamic_cast<TModuloAno*>(modulo.get()), nullptr) << exercicio;
        EXPECT_EQ(dynamic_cast<TDmArqs*>(modulo.get())->Politica(), TDmArqs_2020::Politica2020());
        for (const TTipoCarga& t : TiposCarga::Todos()) {
            QStringList nomes;
            for (const TItemDespacho& i : TDmArqs_2020::Despacho2020().value(t.texto))
                nomes << i.tag;
            std::sort(nomes.begin(), nomes.end());
            nomes.removeDuplicates();
            EXPECT_EQ(PartidaGeracao::ArquivosDoTipo(t.texto, QString::number(exercicio)), nomes)
                << t.texto.toStdString();
        }
    }
    EXPECT_TRUE(PartidaGeracao::ArquivosDoTipo(TiposCarga::CargaInicial, QStringLiteral("2020"))
                    .contains(QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO")));
}

} // namespace
