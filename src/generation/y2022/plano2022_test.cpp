// The bank, decree, plan, guidelines and organ files of the 2022 layout on a real
// database (testdata/plano2022/plano.sql: the plan 2022-2025 in its first year, with
// the former plan registered before it, the LDO of 2022, March's decrees joined by
// their natural keys, the city hall's bank accounts): goldens typed by hand from the
// 2022 field tables and read back by the independent reader; the LDO's actions by load
// and parameter; the fiscal goals' law and the LDO year as one table of findings; and
// each switch of the year set back to the 2023 value, which the 2022 expectation must
// fail.
#include "support/caminhosteste.h"
#include "support/bancofbteste.h"
#include "support/moduloalteradoteste.h"
#include "support/planoteste.h"
#include "support/rodadagabaritoteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/atos.h"
#include "generation/escritores/bancos.h"
#include "generation/escritores/estruturaorcamento.h"
#include "generation/escritores/orcamento.h"
#include "generation/escritores/anexosldo.h"
#include "generation/escritores/planejamento.h"
#include "generation/escritores/planoestrategico.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2022/dmarqs2022.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_plano2022 {

namespace {

using planoteste::mensal;
using planoteste::Pedido;
using planoteste::planejamento;

const QString Conta = QStringLiteral("CONTA_BANCARIA");
// The court's bank table for the bank files.
const QString Aplic = ORVEK_FONTE("/src/generation/escritores/testdata/bancos_familia/aplic/");

// A fresh database with the fixture (and the case's changes), run on partition 3.
class Rodada : public planoteste::Rodada<TAnoDoValor<Ano2022>>
{
public:
    explicit Rodada(const QStringList& mudancas = {})
        : planoteste::Rodada<TAnoDoValor<Ano2022>>(ORVEK_DADOS_TESTE("/plano2022/"), 2022, mudancas)
    {
        rodada.ambiente.pathAplic = Aplic;
    }
};

// ---- LDO ------------------------------------------------------------------------

// The guidelines' actions by load, parameter and entity: each case against its golden,
// and, where a switch of the year makes it, the same case with that switch off, which
// must differ. The plan in force (2022-2025) gives the LDO its year, not the former plan
// registered before it.
TEST(Ldo2022, ActionsByLoadParameterAndEntity)
{
    const QList<planoteste::CasoLdo> casos = {
        {"planejamento, LDO_ZERO N", {}, planejamento({tagsplano::Ldo}), "planejamento", nullptr},
        {"planejamento, LDO_ZERO S",
         {QStringLiteral("UPDATE PPA_PARAMETRO SET LDO_ZERO = 'S' WHERE DB = 3")},
         planejamento({tagsplano::Ldo}),
         "ldozero",
         [](TAnoLayout& v) { v.familias.ldo.ldoZeroParametro = false; }},
        {"planejamento, todas as entidades", {}, {TiposCarga::PecasPlanejamento, "00", {tagsplano::Ldo}, "0"}, "todas", nullptr},
        {"janeiro, NV e IN",
         {},
         mensal("01", {tagsplano::Ldo}),
         "janeiro",
         [](TAnoLayout& v) { v.familias.ldo.janeiroComoNovo = false; }},
        {"marco, IN e AL, zero depois da alteração",
         {},
         mensal("03", {tagsplano::Ldo}),
         "marco",
         [](TAnoLayout& v) { v.familias.ldo.testeZeroEmTodaCarga = false; }},
    };
    planoteste::ConferirLdo<Rodada>(casos, [](const planoteste::CasoLdo& c, Rodada& r) {
        // The law is checked in the run's entity's register: entity "0" has none.
        const qsizetype leis = QLatin1String(c.pedido.entidade) == QLatin1String("0") ? 1 : 0;
        EXPECT_EQ(r.achados(QStringLiteral("VERIF.LEI.00011")).size(), leis) << r.rodada.achados().join('\n').toStdString();
        EXPECT_EQ(r.achados(QStringLiteral("VERIF.LEI")).size(), leis) << r.rodada.achados().join('\n').toStdString();
        EXPECT_TRUE(r.achados(QStringLiteral("LDO.")).isEmpty()) << r.rodada.achados().join('\n').toStdString();
    });
}

// ---- goldens ------------------------------------------------------------------

TEST(Plano2022, PlanningLoadWritesThePlanTheFiscalGoalsAndTheOrgans)
{
    const QStringList arquivos = {QStringLiteral("PPA"), tagsplano::MetaFiscal, QStringLiteral("ORGAO")};
    Rodada r;
    r.rodar(planejamento(arquivos));
    ASSERT_TRUE(r.rodada.resultado);
    for (const QString& tag : arquivos)
        r.conferir(QStringLiteral("planejamento"), tag);
    // Action 2's first year has neither value nor goal: left out with its warning.
    EXPECT_EQ(r.achados(QStringLiteral("PPA..00001")).size(), 1) << r.rodada.achados().join('\n').toStdString();
    EXPECT_TRUE(r.achados(QStringLiteral("VERIF.LEI")).isEmpty()) << r.rodada.achados().join('\n').toStdString();
}

TEST(Plano2022, MarchWritesTheDecreesWithTheirPdfTheOpenedAccountAndTheNewProgramme)
{
    Rodada r;
    const QString programas = QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA");
    r.rodar(mensal("03", {tagsplano::Decreto, Conta, programas}));
    ASSERT_TRUE(r.rodada.resultado);
    for (const QString& tag : {tagsplano::Decreto, Conta, programas})
        r.conferir(QStringLiteral("marco"), tag);
    // Decree 7's PDF under the name its record carries; decree 9 has none.
    EXPECT_EQ(QDir(r.rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files),
              QStringList{QStringLiteral("DECR_202203_00001.PDF")});
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("DECR_202203_00001.PDF")), QByteArray::fromHex("255044462D312E340A25454F460A"));
    EXPECT_TRUE(r.achados(QStringLiteral("VERIF.LEI")).isEmpty()) << r.rodada.achados().join('\n').toStdString();
}

TEST(Plano2022, TheInitialLoadOpensNoAccountAndDecemberFollowsTheFirstYearsGoals)
{
    Rodada r;
    r.rodar({TiposCarga::CargaInicial, "00", {Conta}});
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("inicial"), Conta);

    Rodada d;
    d.rodar(mensal("12", {tagsplano::MetaAcompanhamento}));
    ASSERT_TRUE(d.rodada.resultado);
    d.conferir(QStringLiteral("dezembro"), tagsplano::MetaAcompanhamento);
}

// A waiver the waiver file does not hold under the LDO's law: the 2022 text separates type and
// sequence ("/1/" and 3); the line is the law query's row.
TEST(Plano2022, CompensationNotFoundNamesTypeAndSequenceApart)
{
    EXPECT_EQ(planoteste::AchadosCompensacaoDeOutraLei<Rodada>(QStringLiteral("2022"), QStringLiteral("1111"))
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "LDO_AMF_COMPENSACAO.00002|E|LDO_AMF_COMPENSACAO|1|Lançamento não encontrado no XML "
              "LDO_AMF_RENUNCIA_REC_AUMEN_DES (Lei/Tipo/NºSeq.: 01111/2021/1/3)");
}

// ---- findings as one table ------------------------------------------------------

// A law the fiscal goals cannot send, or an LDO year outside the plan: the error, no file
// (an older one removed) and the run goes on with the next file; the largest law that
// fits is sent.
TEST(Plano2022, LawsAndYearsTheGuidelinesCannotSend)
{
    struct Caso
    {
        const char* nome;
        QStringList mudancas;
        QStringList arquivos; // the first is the one that counts, the second must be written
        QString esperado;     // code|kind|file|line|problem; empty: no finding of the file
        const char* gabarito; // the file's golden when written, else nullptr
    };
    const QString leiLdo = QStringLiteral("UPDATE PPA_CADASTRO SET LEI = '%1' WHERE CODLEI = 10 AND DB = 3");
    const QList<Caso> casos = {
        {"lei 100000",
         {leiLdo.arg(QStringLiteral("100000"))},
         {tagsplano::MetaFiscal, tagsplano::Renuncia},
         QStringLiteral("LDO_AMF_META_FISCAL.00001|E|LDO_AMF_META_FISCAL|0|Verificar o Nro da Lei da LDO ( Está "
                        "registrado maior que 99999 )"),
         nullptr},
        {"lei com o ano, 12/2021",
         {leiLdo.arg(QStringLiteral("12/2021"))},
         {tagsplano::MetaFiscal, tagsplano::Renuncia},
         QStringLiteral("LDO_AMF_META_FISCAL.00001|E|LDO_AMF_META_FISCAL|0|Verificar o Nro da Lei da LDO ( Está "
                        "registrado maior que 99999 )"),
         nullptr},
        {"lei sem dígitos",
         {leiLdo.arg(QStringLiteral("S/N"))},
         {tagsplano::MetaFiscal, tagsplano::Renuncia},
         QStringLiteral("LDO_AMF_META_FISCAL.00002|E|LDO_AMF_META_FISCAL|0|Verificar o Nro da Lei da LDO ( Está "
                        "registrado sem números: \"S/N\" )"),
         nullptr},
        {"lei 99999", {leiLdo.arg(QStringLiteral("99999"))}, {tagsplano::MetaFiscal, tagsplano::Renuncia}, QString(), "lei99999"},
        {"ano da LDO fora do plano",
         {QStringLiteral("UPDATE PPA_CADASTRO SET ANOINI = '2026' WHERE CODLEI = 10 AND DB = 3")},
         {tagsplano::Ldo, QStringLiteral("PPA")},
         QStringLiteral("LDO.00001|E|LDO|0|O ano da LDO (2026) não é um dos quatro anos do PPA: não há metas a enviar "
                        "no arquivo LDO.XML."),
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodada r(c.mudancas);
        const QString arquivo = c.arquivos.first();
        ASSERT_NO_FATAL_FAILURE(r.rodarBemSobreArquivoAntigo(c.arquivos));
        EXPECT_EQ(r.achadosDoArquivo(arquivo).join(QLatin1Char('\n')).toStdString(), c.esperado.toStdString());
        if (c.gabarito) {
            r.conferir(QString::fromLatin1(c.gabarito), arquivo);
        } else {
            EXPECT_FALSE(QFile::exists(r.rodada.saida + arquivo + QStringLiteral(".XML")));
        }
        EXPECT_FALSE(r.rodada.arquivo(c.arquivos.at(1) + QStringLiteral(".XML")).isEmpty());
    }
}

// ---- each switch of the year set back to the 2023 value fails the 2022 expectation ----

TEST(Chaves2022Plano, EachSwitchSetBackTo2023FailsThe2022Expectation)
{
    using CasoChave = planoteste::CasoChave<Rodada>;
    const QList<CasoChave> casos = {
        // The decrees' alterations carry only the natural keys.
        {"juncoesPorChaveNatural",
         [](TAnoLayout& v) { v.politica.juncoesPorChaveNatural = false; },
         {},
         mensal("03", {tagsplano::Decreto}),
         [](const Rodada& r) { return r.igualAoGabarito(QStringLiteral("marco"), tagsplano::Decreto); }},
        // A decree's court-module row of its number and law, not one linked by key.
        {"atos.pdfDecretoMensal",
         [](TAnoLayout& v) { v.familias.atos.pdfDecretoMensal = TPdfDecretoMensal::DecretoVinculado; },
         {},
         mensal("03", {tagsplano::Decreto}),
         [](const Rodada& r) { return r.igualAoGabarito(QStringLiteral("marco"), tagsplano::Decreto); }},
        // A six-digit law is refused, not cut to its last five digits.
        {"anexosLdo.limiteLeiMetaFiscal",
         [](TAnoLayout& v) { v.familias.anexosLdo.limiteLeiMetaFiscal = 999999; },
         {QStringLiteral("UPDATE PPA_CADASTRO SET LEI = '100000' WHERE CODLEI = 10 AND DB = 3")},
         planejamento({tagsplano::MetaFiscal}),
         [](const Rodada& r) {
             return !QFile::exists(r.rodada.saida + tagsplano::MetaFiscal + QStringLiteral(".XML"))
                    && r.achados(QStringLiteral("LDO_AMF_META_FISCAL.00001")).size() == 1;
         }},
        {"bancos.contasAbertasNoMesEmTodaCarga",
         [](TAnoLayout& v) { v.familias.bancos.contasAbertasNoMesEmTodaCarga = false; },
         {},
         {TiposCarga::CargaInicial, "00", {Conta}},
         [](const Rodada& r) { return r.igualAoGabarito(QStringLiteral("inicial"), Conta); }},
        {"planoEstrategico.colunaMetaAcompanhamento",
         [](TAnoLayout& v) { v.familias.planoEstrategico.colunaMetaAcompanhamento = QStringLiteral("ANO2"); },
         {},
         mensal("12", {tagsplano::MetaAcompanhamento}),
         [](const Rodada& r) { return r.igualAoGabarito(QStringLiteral("dezembro"), tagsplano::MetaAcompanhamento); }},
    };
    planoteste::ConferirChaves<Rodada>(casos, "2022");
}

// ---- the layouts of the files without a golden here ---------------------------

// Each layout the 2022 files are written by, field for field as the 2022 layout lists them
// (typed from the court's 2022 tables): "name width", "name i" for an integer.
TEST(Leiautes2022, TheBankLawPlanAndOrganFilesFollowThe2022Tables)
{
    struct Caso
    {
        const char* arquivo;
        const QList<PacketField>& campos;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        {"AGENCIA", LayoutAgencia(), {"BCO_Codigo 3", "AGN_Codigo 10", "AGN_Nome 50"}},
        {"CONTA_BANCARIA_INATIVA",
         LayoutContaBancariaInativa(),
         {"BCO_Codigo 3", "AGN_Codigo 10", "CCBCO_Numero 16", "CCBCO_Tipo 1", "CCBCOI_DataInativacao 10",
          "CCBCOI_MotivoInativacao 120", "MENC_Codigo i"}},
        {"CONTA_BANCARIA_INAT_DOCUMENTO",
         LayoutContaBancariaInatDocumento(),
         {"BCO_Codigo 3", "AGN_Codigo 10", "CCBCO_Numero 16", "CCBCO_Tipo 1", "TDD_Codigo i", "CCBCOID_NomeArqPDF 24"}},
        {"CONCILIACAO_BANCARIA",
         LayoutConciliacaoBancaria(),
         {"CNBCO_Sequencial i", "CNBCO_Data 10", "CNBCO_TipoOcorrencia 1", "BCO_Codigo 3", "AGN_Codigo 10",
          "CCBCO_Numero 16", "CCBCO_Tipo 1", "CNBCO_Descricao 50", "CNBCO_TipoDocumento 1", "CNBCO_NumeroDocumento 20",
          "CNBCO_Valor 17", "CNBCO_NomeArqPDFExtrato 22", "CNBCO_NomeArqPDFConciliacao 22"}},
        {"LEI",
         LayoutLei(),
         {"LEI_Numero 10", "LEI_EsferaOrigem 1", "LEI_Natureza i", "LEI_DataAprovacao 10", "LEI_Altera 1",
          "LEI_NomeArqPDF 20", "LEI_DataPublicacao 10", "LEI_VeicComunicacao 255"}},
        {"LEI_ALTERADA", LayoutLeiAlterada(), {"Lei_Numero 10", "Lei_NumeroAltera 10", "Lei_Tipo 1"}},
        {"DECRETO_LEGISLATIVO",
         LayoutDecretoLegislativo(),
         {"DECRL_Exercicio 4", "DECRL_Data 10", "DECRL_DecisaoCamara i", "DECRL_JulgamentoLegislativo i"}},
        {"PRODUTO_UNIDADE_MEDIDA",
         LayoutProdutoUnidadeMedida(),
         {"PRUM_Codigo 10", "UNMED_Codigo 2", "PRUM_DescricaoProduto 255"}},
        {"PROGRAMA",
         LayoutPrograma(),
         {"PRG_Codigo 4", "PRG_Descricao 120", "PRG_Objetivo 255", "PRG_ValorFinanceiro 17", "TPRG_Codigo i", "LEI_Numero 10"}},
        {"PROJETO_ATIVIDADE",
         LayoutProjetoAtividadePpaCadastro(),
         {"PRAT_Numero 5", "PRG_Codigo 4", "ORG_Codigo 2", "PRAT_Descricao 120", "PRAT_Objetivo 255", "PRUM_Codigo 10",
          "TPRAT_Codigo 1"}},
        {"PROGRAMA_CATEGORIA_ECONOMICA",
         LayoutProgramaCategoriaEconomica(),
         {"PRG_Codigo 4", "CTEC_Codigo 1", "PRGCTEC_AnoReferenciaInicio 4", "PRGCTEC_AnoReferenciaFim 4", "PRGCTEC_Valor 17"}},
        {"ALTERACAO_PPA",
         LayoutAlteracaoPpa(),
         {"FN_Codigo 2", "SFN_Codigo 3", "PRG_Codigo 4", "PPA_Exercicio 4", "PRAT_Numero 5", "ALTPPA_Data 10",
          "ALTPPA_TipoMetaFinanceira 1", "ALTPPA_TipoMetaFisica 1", "ALTPPA_ValorMetaFinanceira 17",
          "ALTPPA_ValorMetaFisica 17", "LEI_Numero 10"}},
        {"PPA_EXECUCAO",
         LayoutPpaExecucao(),
         {"FN_Codigo 2", "SFN_Codigo 3", "PRG_Codigo 4", "PRAT_Numero 5", "PPA_Exercicio 4", "PPAEX_Competencia i",
          "PPAEX_PercMetaFinanceira 6", "PPAEX_PercMetaFisica 6"}},
        {"PLANO_ESTRATEGICO_PPA", LayoutPlanoEstrategicoPpa(), {"LEI_Numero 10", "PLNEPPA_Tipo i"}},
        {"PLANO_ESTRATEGICO_OBJETIVO", LayoutPlanoEstrategicoObjetivo(), {"OBJ_Codigo 4", "OBJ_Descricao 255", "PRG_Codigo 4"}},
        {"PLANO_ESTRAT_OBJET_ORGAO", LayoutPlanoEstratObjetOrgao(), {"OBJ_Codigo 4", "ORG_Codigo 2"}},
        {"PLANO_ESTRATEGICO_INICIATIVA",
         LayoutPlanoEstrategicoIniciativa(),
         {"OBJ_Codigo 4", "INIC_Codigo 4", "INIC_Descricao 255", "PESS_Matricula 10"}},
        {"INICIATIVA_PROJETO_ATIVIDADE",
         LayoutIniciativaProjetoAtividade(),
         {"PRAT_Numero 5", "PRG_Codigo 4", "OBJ_Codigo 4", "INIC_Codigo 4"}},
        {"PLANO_ESTRATEGICO_META",
         LayoutPlanoEstrategicoMeta(),
         {"OBJ_Codigo 4", "META_Codigo 4", "META_Descricao 255", "META_DataFinal 10", "META_UnidadeMedida 60",
          "META_Quantidade 17", "PESS_Matricula 10"}},
        {"PLANO_ESTRATEGICO_INDICADOR",
         LayoutPlanoEstrategicoIndicador(),
         {"PRG_Codigo 4", "IND_Codigo 4", "IND_Descricao 255", "IND_UnidadeMedida 60", "IND_IndiceInicial 17",
          "IND_IndiceDesejado 17"}},
        {"PLANO_ESTRAT_INDIC_INIC",
         LayoutPlanoEstratIndicInic(),
         {"PRG_Codigo 4", "IND_Codigo 4", "OBJ_Codigo 4", "INIC_Codigo 4"}},
        {"PLANO_ESTRAT_OBJET_ACOMPANHAM",
         LayoutPlanoEstratObjetAcompanham(),
         {"OBJ_Codigo 4", "PEOA_MesCompetencia i", "PEOA_NomeArqPDF 21"}},
        {"PLANO_ESTRAT_INDIC_ACOMPANHAM",
         LayoutPlanoEstratIndicAcompanham(),
         {"PRG_Codigo 4", "IND_Codigo 4", "PEIA_MesCompetencia i", "PEIA_IndiceAtual 17"}},
        {"LDO_AMF_RENUNCIA_REC_AUMEN_DES",
         LayoutLdoAmfRenuncia(),
         {"LEI_Numero 10", "LAMFRRAD_Tipo i", "LAMFRRAD_NumSequencial i", "LAMFRRAD_Valor 17", "LAMFRRAD_Descricao 255"}},
        {"LDO_AMF_COMPENSACAO",
         LayoutLdoAmfCompensacao(),
         {"LEI_Numero 10", "LAMFRRAD_Tipo i", "LAMFRRAD_NumSequencial i", "LAMFC_NumSequencial i", "LAMFC_Valor 17",
          "LAMFC_Descricao 255"}},
        {"LDO_ARF_PASSIVO_RISCOS",
         LayoutLdoArfPassivoRiscos(),
         {"LEI_Numero 10", "TPC_Codigo i", "LARFPR_DescricaoPassivo 255", "LARFPR_Valor 17",
          "LARFPR_DescricaoProvidencias 255"}},
        {"ALTERACAO_LDO",
         LayoutAlteracaoLdo(),
         {"FN_Codigo 2", "SFN_Codigo 3", "PRG_Codigo 4", "PRAT_Numero 5", "ALTLDO_Data 10", "ALTLDO_TipoMetaFinanceira 1",
          "ALTLDO_TipoMetaFisica 1", "ALTLDO_ValorMetaFinanceira 17", "ALTLDO_ValorMetaFisica 17", "LEI_Numero 10"}},
        {"ORGAO_TIPO", LayoutOrgaoTipo(), {"ORG_Codigo 2", "ORG_Tipo i"}},
        {"UNIDADE_ORCAMENTARIA",
         LayoutUnidadeOrcamentaria(),
         {"ORG_Codigo 2", "UNOR_Codigo 3", "UNOR_Nome 120", "LEI_Numero 10"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        QStringList campos;
        for (const PacketField& f : c.campos)
            campos << f.name
                          + (f.type == PacketFieldType::Integer ? QStringLiteral(" i") : QStringLiteral(" %1").arg(f.width));
        EXPECT_EQ(campos, c.esperado);
    }
}

} // namespace

} // namespace teste_plano2022
