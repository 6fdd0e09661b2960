// The revenue-earmark rule of MG and GO over a real chart table, the MG court's groups, the 2019
// STN completion and the children-and-adolescents budget sub-areas.
#include "rules/sources/verificacoescadastro.h"

#include "app/shared/erros.h"

#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_receitafonte {

using namespace orvek;
using namespace orvek::rules;

namespace {

class Plano
{
public:
    Plano()
    {
        fb::Attachment att(banco.params());
        fb::Transaction tr(att);
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (1, 'MG', '2022')");
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (2, 'GO', '2022')");
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (3, 'SP', '2022')");
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (4, 'MG', '2019')");
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (5, 'MG', '2023')");
        const char* linhas[][6] = {
            {"2022", "MG", "1.1.1.2.50.1.1", "11", "100", "N"}, {"2022", "MG", "1.1.1.2.50.1.2", "11", "101", "N"},
            {"2022", "MG", "1.1.1.2.50.1.1", "11", "102", "S"}, {"2021", "MG", "1.1.1.2.50.1.1", "11", "103", "N"},
            {"2022", "MG", "1.1.1.2.50.1.1", "11", " ", "N"},   {"2022", "MG", "1.7.2.1.00.0.0", "11", "AB", "N"},
            {"2022", "GO", "1.1.1.2.50.1", "1", "050", "N"},    {"2022", "GO", "1.1.1.2.50.1", "2", "051", "N"},
        };
        for (const auto& l : linhas)
            tr.execute("INSERT INTO TABRECEITA_FONTE (EXERCICIO, UF, CODRE, FRG, VINGRUPO, FONTE_ORIGEM) "
                       "VALUES (?, ?, ?, ?, ?, ?)",
                       {l[0], l[1], l[2], l[3], l[4], l[5]});
        tr.execute("INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN) VALUES (-1, 4, '1.001.0000')");
        tr.commit();
    }
    std::unique_ptr<TVerificacoesCadastro> validador(int db)
    {
        return std::make_unique<TVerificacoesCadastro>(nullptr, QStringLiteral("1"), banco.file(), banco.file(), false, db);
    }
    fbtest::TempDatabase banco;
};

TEST(VinculoReceitaFonte, MinasGeraisEGoias)
{
    Plano p;
    auto mg = p.validador(1);
    EXPECT_TRUE(mg->UtilizaVinculoReceitaFonte());
    EXPECT_EQ(mg->RetornaFiltroVincReceita("1112.50.11", "VINGRUPO", "VINGRUPO", {}), "100");
    EXPECT_FALSE(mg->ConexaoPCASP.connected());
    EXPECT_FALSE(mg->Conexao.connected());
    EXPECT_EQ(mg->RetornaFiltroVincReceita("1.1.1.2.50.1", "VINGRUPO", "VINGRUPO", {}), "100, 101");
    EXPECT_EQ(mg->MontaFiltroVinculoReceitaFonte("VINCODIGO.VINGRUPO", "1.1.1.2.50.1", "VINGRUPO", {}),
              " AND ((VINCODIGO.VINGRUPO LIKE '100%') OR (VINCODIGO.VINGRUPO LIKE '101%')) ");
    EXPECT_TRUE(mg->ValidaVinculoReceitaFonte("1.1.1.2.50.1", "1015", "VINGRUPO", {}));
    EXPECT_FALSE(mg->ValidaVinculoReceitaFonte("1.1.1.2.50.1", "102", "VINGRUPO", {}));
    // A part without digits allows no source.
    EXPECT_FALSE(mg->ValidaVinculoReceitaFonte("1.7.2.1", "999", "VINGRUPO", {}));
    EXPECT_EQ(mg->MontaFiltroVinculoReceitaFonte("VINCODIGO.VINGRUPO", "1.7.2.1", "VINGRUPO", {}), "");
    EXPECT_TRUE(mg->ValidaVinculoReceitaFonte("8.8", "999", "VINGRUPO", {})) << "no rule for the code";

    auto go = p.validador(2);
    EXPECT_EQ(go->RetornaFiltroVincReceita("1.1.1.2.50.1", "VINGRUPO", "VINGRUPO", {"FRG=1", "FRC= ", "XYZ=5"}), "050");
    EXPECT_EQ(go->RetornaFiltroVincReceita("1.1.1.2.50.1", "VINGRUPO", "VINGRUPO", {"FRG=1' OR '1'='1"}), "")
        << "a typed filter is a value, not SQL";
    EXPECT_EQ(go->MontaFiltroVinculoReceitaFonte("VINCODIGO.VINGRUPO", "1.1.1.2.50.1", "VINGRUPO", {}), "");
    EXPECT_TRUE(go->ValidaVinculoReceitaFonte("1.1.1.2.50.1", "999", "vingrupo", {}));

    auto sp = p.validador(3);
    EXPECT_EQ(sp->RetornaFiltroVincReceita("1.1.1.2.50.1", "VINGRUPO", "VINGRUPO", {}), "");
    EXPECT_FALSE(sp->Conexao.connected());
    EXPECT_FALSE(sp->UtilizaVinculoReceitaFonte());
    EXPECT_THROW(mg->RetornaFiltroVincReceita("1.1.1.2.50.1", "VINGRUPO; DROP TABLE X", "VINGRUPO", {}), ErroBancoDados);
}

TEST(VinculoReceitaFonte, GruposDoSicomSTNEOCA)
{
    Plano p;
    auto mg = p.validador(1);
    EXPECT_EQ(mg->RetornaFongrupo_SICOMMG("55"), "12");
    EXPECT_EQ(mg->RetornaFoniduso_SICOMMG("55"), "1");
    EXPECT_EQ(mg->RetornaFongrupo_SICOMMG("9"), "");
    EXPECT_EQ(mg->RetornaFongrupo_SICOMMG("94"), "");
    EXPECT_EQ(mg->RetornaFongrupo_SICOMMG("085"), "40");
    EXPECT_THROW(mg->RetornaFongrupo_SICOMMG("5A"), ErroConversao);
    EXPECT_EQ(p.validador(5)->RetornaFongrupo_SICOMMG("55"), "");

    auto mg2019 = p.validador(4);
    // A work dataset left open on another table does not answer for the catalogue.
    mg2019->ConexaoExercicio();
    mg2019->CDSAUX.setCommandText("SELECT * FROM FONRO");
    mg2019->CDSAUX.open();
    EXPECT_EQ(mg2019->RETORNA_FONTE_STN("1.001"), "1.001.0000");
    EXPECT_EQ(mg2019->RETORNA_FONTE_STN("1.002"), "");
    EXPECT_EQ(mg->RETORNA_FONTE_STN("1.001"), "1.001") << "only 2019 completes";

    EXPECT_EQ(mg->CarregaComboSubArea_OCA("3.3", "V", true), (QStringList{"3.3.1", "3.3.2", "3.3.3"}));
    EXPECT_EQ(mg->CarregaComboSubArea_OCA("2.1", "D", false), (QStringList{"2.1.1 - Creche", "2.1.2 - Educação Pré-Escolar"}));
    EXPECT_TRUE(mg->CarregaComboSubArea_OCA("3.2", "D", false).isEmpty());
    EXPECT_TRUE(mg->CarregaComboSubArea_OCA("3.3", "X", false).isEmpty());
}

} // namespace

} // namespace teste_receitafonte
