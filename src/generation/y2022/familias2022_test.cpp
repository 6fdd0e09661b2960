// The registry, per-diem, contract, agreement and asset files of the 2022 layout on real
// databases (testdata/familias2022): hand-written goldens of the 2022 layouts, the
// findings the layout raises, and, for each switch of the 2022 value in these families,
// the same run with the switch turned the other way, which the 2022 expectation must fail.
#include "support/moduloalteradoteste.h"
#include "support/caminhosteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2022/dmarqs2022.h"
#include "support/familiasteste.h"
#include "support/rodadafixtureteste.h"

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_familias2022 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/familias2022/");

using Carga = familiasteste::Carga;

// The 2022 module over the 2022 value with one change.
using TDmArqs2022Alterado = TModuloAlteradoTeste<&Ano2022>;

const Carga Cadastro = familiasteste::CadastroDoMes("03");
const Carga CadastroImediato = familiasteste::CadastroImediatoDe(2022);
const Carga Diarias{"diaria.sql", TiposCarga::Patrimonio, "03", "1", {QStringLiteral("DIARIA")}, {}};
const Carga Contratos{
    "amostra.sql", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO"), QStringLiteral("CONVENIO")}, {}};
const Carga Bens{"amostra.sql", TiposCarga::Patrimonio, "03", "1", {QStringLiteral("RELACAO_BENS_PATRIMONIAIS")}, {}};

// One run of the 2022 module (or of its altered twin) on a fresh database of the load's script.
using Rodada2022 = familiasteste::RodadaDoAno<2022, Pasta>;

// ---- goldens and findings -------------------------------------------------------------

TEST(Cadastro2022, TheMonthsSuppliersWithTheMobileOfAPersonRequired)
{
    Rodada2022 r(Cadastro);
    ASSERT_NO_FATAL_FAILURE(
        familiasteste::RodarContraGabaritos<TAnoDoValor<Ano2022>>(r, Cadastro, "mensal", {"CADASTRO_GERAL"}));
    // Neither the company's type nor its nationality is asked for.
    EXPECT_EQ(r.achados(QStringLiteral("CADASTRO_GERAL")),
              QStringList{"CADASTRO_GERAL.00018|E|CADASTRO_GERAL|1|Para pessoa física, o Celular do Fornecedor n.º 1 "
                          "não pode ser vazio"});
}

TEST(Cadastro2022, TheImmediateSendLoadSendsTheBiddersAndTheirPartnersUnchecked)
{
    Rodada2022 r(CadastroImediato);
    ASSERT_NO_FATAL_FAILURE(familiasteste::RodarContraGabaritos<TAnoDoValor<Ano2022>>(
        r, CadastroImediato, "envio", {"CADASTRO_GERAL", "CADASTRO_GERAL_SOCIO"}));
    // A limited company with one partner raises nothing (no rule ER011).
    EXPECT_EQ(r.achados(QStringLiteral("CADASTRO_GERAL")), QStringList());
}

TEST(Diaria2022, PerDiemsInThe2022OrderWithoutWorkingHours)
{
    Rodada2022 r(Diarias);
    ASSERT_NO_FATAL_FAILURE(familiasteste::RodarContraGabaritos<TAnoDoValor<Ano2022>>(r, Diarias, "patrimonio", {"DIARIA"}));
    // The trip of 61 returns before it leaves: reported on its record, which is written.
    const QStringList achados = r.achados(QStringLiteral("DIARIA."));
    ASSERT_EQ(achados.size(), 1) << achados.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(achados.first().startsWith(QStringLiteral("DIARIA.00006|E|DIARIA|2|O conteúdo do campo Data de Retorno")))
        << achados.first().toStdString();
    EXPECT_TRUE(achados.first().endsWith(QStringLiteral(" - Nº Empenho: 61"))) << achados.first().toStdString();
}

TEST(Contratos2022, TheContractWithItsAuthorAndTheAgreementWriteTheGoldens)
{
    Rodada2022 r(Contratos);
    ASSERT_NO_FATAL_FAILURE(
        familiasteste::RodarContraGabaritos<TAnoDoValor<Ano2022>>(r, Contratos, "contratos", {"CONTRATO", "CONVENIO"}));
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("CONT_202203_00007.RTF")), QByteArray("{\\rtf1 contrato 0007/22}"));
    EXPECT_EQ(fbtest::LinhasDaConsulta(r.db.params(), QStringLiteral("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF "
                                                                     "WHERE DB = 3 AND ID_DOC = 201")),
              QStringList{"CONT_202203_00007.RTF"});
    EXPECT_EQ(r.achados(QStringLiteral("CONTRATO.")), QStringList());
    EXPECT_EQ(r.achados(QStringLiteral("CONVENIO.")), QStringList());
}

TEST(Bens2022, TheAssetsIncorporatedInTheMonthJoinedByTheAssetsCode)
{
    Rodada2022 r(Bens);
    ASSERT_NO_FATAL_FAILURE(
        familiasteste::RodarContraGabaritos<TAnoDoValor<Ano2022>>(r, Bens, "patrimonio", {"RELACAO_BENS_PATRIMONIAIS"}));
    // Asset 2, worth nothing, is left out without a word.
    EXPECT_EQ(r.achados(QStringLiteral("RELACAO_BENS_PATRIMONIAIS")),
              QStringList{"RELACAO_BENS_PATRIMONIAIS.00002|E|RELACAO_BENS_PATRIMONIAIS|3|Campo Nota Fiscal não pode ser "
                          "vazio (GRUPO: 003 - CHAPA: 300)"});
}

// ---- each switch turned the other way fails the 2022 expectation -----------------------

// Each holds on the 2022 run and must fail on the altered one.
using CasoChave = familiasteste::CasoChave<Rodada2022>;

TEST(Chaves2022, EachSwitchTurnedTheOtherWayFailsThe2022Expectation)
{
    const auto gabarito = &familiasteste::EsperaGabarito;
    const QList<CasoChave> casos = {
        {"exigeCelular", [](TAnoLayout& v) { v.familias.cadastro.exigeCelular = false; }, &Cadastro, "mensal",
         [](const Rodada2022& r) { return r.achados(QStringLiteral("CADASTRO_GERAL.00018")).size() == 1; }},
        {"verificaSociosEr011", [](TAnoLayout& v) { v.familias.cadastro.verificaSociosEr011 = true; }, &CadastroImediato,
         "envio", [](const Rodada2022& r) { return r.achados(QStringLiteral("CADASTRO_GERAL_SOCIO")).isEmpty(); }},
        {"fornecedoresDasCotacoes", [](TAnoLayout& v) { v.familias.cadastro.fornecedoresDasCotacoes = true; },
         &CadastroImediato, "envio", gabarito("envio", "CADASTRO_GERAL")},
        {"layoutDiaria", [](TAnoLayout& v) { v.familias.diaria.layoutDiaria.clear(); }, &Diarias, "patrimonio",
         gabarito("patrimonio", "DIARIA")},
        {"cpfSemDigitos", [](TAnoLayout& v) { v.familias.diaria.cpfSemDigitos = false; }, &Diarias, "patrimonio",
         gabarito("patrimonio", "DIARIA")},
        {"layoutContrato", [](TAnoLayout& v) { v.familias.contratos.layoutContrato.clear(); }, &Contratos, "contratos",
         gabarito("contratos", "CONTRATO")},
        {"bensIncorporadosNoMes", [](TAnoLayout& v) { v.familias.patrimonio.bensIncorporadosNoMes = false; }, &Bens,
         "patrimonio", gabarito("patrimonio", "RELACAO_BENS_PATRIMONIAIS")},
        {"juncoesPorChaveNatural", [](TAnoLayout& v) { v.politica.juncoesPorChaveNatural = false; }, &Bens, "patrimonio",
         gabarito("patrimonio", "RELACAO_BENS_PATRIMONIAIS")},
    };
    familiasteste::ConferirChaves<TAnoDoValor<Ano2022>, TDmArqs2022Alterado>(casos);
}

} // namespace

} // namespace teste_familias2022
