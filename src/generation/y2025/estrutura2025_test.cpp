// The budget-structure files of the 2025 layout where they differ from 2026 (the organ's
// name upper-cased in the letters a to z only) on a small database; with the switch set
// back to 2026's value, which the 2025 expectation must fail.
#include "support/caminhosteste.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadafixtureteste.h"
#include "generation/y2025/dmarqs2025.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_estrutura2025 {

namespace {

using TDmArqs2025Alterado = TModuloAlteradoTeste<&Ano2025>;

// The organ "Secretaria de Educação" of the approved budget: 2025 upper-cases the letters a to
// z before the accents are replaced, so the accented letters stay small ("EDUCAcaO"), and
// "Nº" keeps its small "o"; 2026 upper-cases after ("EDUCACAO", "NO").
TEST(Estrutura2025, OrganNameUpperCasesTheLettersAToZBeforeTheAccentsGo)
{
    const teste2024::CargaFixture planejamento{"", TiposCarga::PecasPlanejamento, "00", "1", {QStringLiteral("ORGAO")}, {}};
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2026's value" : "2025");
        teste2024::RodadaFixture r(
            QStringLiteral("2025"), ORVEK_FONTE("/tests/support/testdata/contabil/prefeituras.sql"),
            {QStringLiteral("INSERT INTO TABORGAO (DB, PODER, ORGAO, NOME, CODAUDESP) VALUES (3, 1, '02', "
                            "'Secretaria de Educação', 12)"),
             QStringLiteral("INSERT INTO TABORGAO (DB, PODER, ORGAO, NOME, CODAUDESP) VALUES (3, 1, '03', "
                            "'Fundo Nº 1', 13)"),
             QStringLiteral("INSERT INTO DESORC (DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, DOTAC) VALUES "
                            "(3, 1, 1, 1, '02', '001', 10)"),
             QStringLiteral("INSERT INTO DESORC (DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, DOTAC) VALUES "
                            "(3, 1, 2, 1, '03', '001', 10)")});
        const auto mudanca
            = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.estrutura.nomeOrgaoMaiusculasSoAscii = false; });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2025>, TDmArqs2025Alterado>(planejamento, QStringLiteral("orgao"), mudanca)));
        const QByteArray arquivo = r.rodada.arquivo(QStringLiteral("ORGAO.XML"));
        EXPECT_TRUE(arquivo.contains(alterado ? R"(<ROW ORG_Codigo="02" ORG_Nome="SECRETARIA DE EDUCACAO"/>)"
                                              : R"(<ROW ORG_Codigo="02" ORG_Nome="SECRETARIA DE EDUCAcaO"/>)"))
            << arquivo.toStdString();
        EXPECT_TRUE(arquivo.contains(alterado ? R"(<ROW ORG_Codigo="03" ORG_Nome="FUNDO NO 1"/>)"
                                              : R"(<ROW ORG_Codigo="03" ORG_Nome="FUNDO No 1"/>)"))
            << arquivo.toStdString();
    }
}

} // namespace

} // namespace teste_estrutura2025
