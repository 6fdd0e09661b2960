// The advances and the per-diem annulments of the 2021 layout on a real database
// (testdata/outros2021/diaria.sql, March 2021, with a registration history, a return and
// two reversals and an annulled line added): the servant by the creditor's registration alone, the reversals
// dated in the month whatever the payments, and each of these switches of the 2021 value
// turned back to 2022's, which the 2021 expectation must fail.
#include "support/moduloalteradoteste.h"
#include "support/caminhosteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2021/dmarqs2021.h"
#include "generation/y2022/dmarqs2022.h"
#include "support/familiasteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_diarias2021 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/outros2021/");

using TDmArqs2021Alterado = TModuloAlteradoTeste<&Ano2021>;
using Rodada2021 = familiasteste::RodadaDoAno<2021, Pasta>;

// Pedro (supplier 102, registration 888) held 4444 until the year's end; 65/2021 returns 50.00 of
// the advance 64; request 1 (60/2021, paid on 11 March) is reversed by 100.00 on 25 March, and
// request 2 (61/2021, paid on 18 March) by 50.00 on 2 April.
const QStringList Extras = {
    QStringLiteral("INSERT INTO MATRICULA_DESFOR (DB, FK_DESFOR, MATRICULA, DT_FINAL) VALUES "
                   "(3, (SELECT PK_DESFOR FROM DESFOR WHERE DB = 3 AND CODIF = 102), '4444', '2021-12-31')"),
    QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, PKEMPA, DB, FICHA, NEMPG, TPEM, DATAE, VADEM, CODIF, "
                   "ELEMENTO, DESDOBRO, CATEC, PRODU) VALUES (6, 6, 5, 3, 10, 65, 'DA', '2021-03-25', -50.00, 102, "
                   "'33', '01', '3.3.90.33.01', 'DEVOLUÇÃO DE ADIANTAMENTO')"),
    QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, IDSOLIC, PRODU) "
                   "VALUES (3, 1, 2, 1, '2021-03-25', -100.00, 1, 'ESTORNO DE MARÇO')"),
    QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, IDSOLIC, PRODU) "
                   "VALUES (3, 2, 2, 1, '2021-04-02', -50.00, 2, 'ESTORNO DE ABRIL')"),
    QStringLiteral("INSERT INTO ADIANT_SOLIC_DESPESA (DB, IDSOLIC, TIPOSOLIC, QUANT, VLRLIBER, IDDIAVLR) "
                   "VALUES (3, 1, 'AN', 1, 150.00, 1)"),
};

const familiasteste::Carga Adiantamentos{"diaria.sql",
                                         TiposCarga::Patrimonio,
                                         "03",
                                         "1",
                                         {QStringLiteral("ADIANTAMENTO"), QStringLiteral("DEVOLUCAO_ADIANTAMENTO"),
                                          QStringLiteral("ANULACAO_ESTORNO_DIARIA"), QStringLiteral("DIARIA")},
                                         {}};

QByteArray arquivo(const Rodada2021& r, const char* tag)
{
    return r.rodada.arquivo(QString::fromLatin1(tag) + QStringLiteral(".XML"));
}

// The advance 63 and the return 65 by Pedro's registration 888, not the history's 4444.
bool pelaMatriculaDoCredor(const Rodada2021& r)
{
    return arquivo(r, "ADIANTAMENTO").contains(R"(<ROW SOLIC_NumProcesso="00000000063/2021" PESS_Matricula="0000000888" )")
           && arquivo(r, "DEVOLUCAO_ADIANTAMENTO")
                  .contains(R"(<ROW SOLIC_NumProcesso="00000000064/2021" PESS_Matricula="0000000888" ADTO_Tipo="2" )"
                            R"(DVADTO_Data="25/03/2021" DVADTO_TipoDocumento="2" DVADTO_NumDocumento="65" )"
                            R"(DVADTO_Valor="50.00"/>)");
}

// The reversal of 25 March only: the one of 2 April belongs to April.
bool pelaDataDaLiquidacao(const Rodada2021& r)
{
    return arquivo(r, "ANULACAO_ESTORNO_DIARIA")
        .contains(R"(<ROWDATA><ROW SOLIC_NumProcesso="00000000060/2021" DIAR_IdentificBeneficiado="0000012345" )"
                  R"(AEDIAR_Data="25/03/2021" AEDIAR_Valor="100.00" AEDIAR_Motivo="ESTORNO DE MARÇO"/></ROWDATA>)");
}

// Request 1's annulled line (1 day, 150.00) counts with its 2.5 days of 375.00.
bool comLinhasAnuladas(const Rodada2021& r)
{
    return arquivo(r, "DIARIA")
        .contains(R"(<ROW SOLIC_NumProcesso="00000000060/2021" DIAR_IdentificBeneficiado="0000012345" )"
                  R"(DIAR_IdentificTipo="1" DIAR_DataSaida="07/03/2021" DIAR_DataRetorno="09/03/2021" )"
                  R"(DIAR_Valor="525.00" DIAR_QtdeDiaria="3.5" )");
}

TEST(Adiantamentos2021, TheServantByTheCreditorsRegistrationAndTheReversalsOfTheMonth)
{
    Rodada2021 r(Adiantamentos, Extras);
    ASSERT_TRUE(familiasteste::rodou<TAnoDoValor<Ano2021>>(r, Adiantamentos, "patrimonio"));
    EXPECT_TRUE(pelaMatriculaDoCredor(r)) << arquivo(r, "ADIANTAMENTO").toStdString()
                                          << arquivo(r, "DEVOLUCAO_ADIANTAMENTO").toStdString();
    EXPECT_TRUE(
        arquivo(r, "ADIANTAMENTO").contains(R"(<ROW SOLIC_NumProcesso="00000000064/2021" PESS_Matricula="0000012345" )"));
    EXPECT_TRUE(pelaDataDaLiquidacao(r)) << arquivo(r, "ANULACAO_ESTORNO_DIARIA").toStdString();
    EXPECT_TRUE(comLinhasAnuladas(r)) << arquivo(r, "DIARIA").toStdString();
}

using CasoChave = familiasteste::CasoChave<Rodada2021>;

TEST(Adiantamentos2021, EachSwitchTurnedBackTo2022FailsThe2021Expectation)
{
    const TAnoLayout& v2022 = Ano2022();
    const QList<CasoChave> casos = {
        {"adiantamentoMatriculaHistorica",
         [&v2022](TAnoLayout& v) {
             v.familias.diaria.adiantamentoMatriculaHistorica = v2022.familias.diaria.adiantamentoMatriculaHistorica;
         },
         &Adiantamentos, "patrimonio", &pelaMatriculaDoCredor, Extras},
        {"anulacaoPeloPagamento",
         [&v2022](TAnoLayout& v) { v.familias.diaria.anulacaoPeloPagamento = v2022.familias.diaria.anulacaoPeloPagamento; },
         &Adiantamentos, "patrimonio", &pelaDataDaLiquidacao, Extras},
        {"diariaSemLinhasAnuladas",
         [&v2022](TAnoLayout& v) {
             v.familias.diaria.diariaSemLinhasAnuladas = v2022.familias.diaria.diariaSemLinhasAnuladas;
         },
         &Adiantamentos, "patrimonio", &comLinhasAnuladas, Extras},
    };
    familiasteste::ConferirChaves<TAnoDoValor<Ano2021>, TDmArqs2021Alterado>(casos);
}

} // namespace

} // namespace teste_diarias2021
