// The 2022 assets load's document publications and per diems on real databases
// (testdata/revisao2022, and the per diems of testdata/familias2022): hand-written
// goldens of the 2022 layouts and, for each switch of the 2022 value they show, the
// same run with the switch turned the other way, which the 2022 golden must fail.
#include "support/moduloalteradoteste.h"
#include "support/caminhosteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2022/dmarqs2022.h"
#include "support/rodadafixtureteste.h"

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_revisao2022 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/revisao2022/");
const QString PastaFamilias = ORVEK_DADOS_TESTE("/familias2022/");
const QString AplicCargos = ORVEK_FONTE("/src/generation/escritores/testdata/diaria_familia/aplic/");

using Carga = teste2024::CargaFixture;
using teste2024::ler;

using TDmArqs2022Alterado = TModuloAlteradoTeste<&Ano2022>;

const Carga Patrimonio{"revisao.sql",
                       TiposCarga::Patrimonio,
                       "03",
                       "1",
                       {QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO"), QStringLiteral("PRESTACAO_ZIDUZE_DIARIA")},
                       {}};
const Carga Diarias{"diaria.sql", TiposCarga::Patrimonio, "03", "1", {QStringLiteral("DIARIA")}, {}};

// One load over its fixture (`pasta`: its folder, the goldens under the load's subfolder).
struct Cenario
{
    const Carga* carga;
    const QString* pasta;
    QStringList extras;
};

const Cenario NoMes{&Patrimonio, &Pasta, {}};
const Cenario DiariasDaFamilia{&Diarias, &PastaFamilias, {}};
// Request 7 liquidated a second time on its commitment, on the 12th.
const Cenario DuasLiquidacoes{&Patrimonio,
                              &Pasta,
                              {QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, NUMSUB, DATAE, VADEM, IDSOLIC) "
                                              "VALUES (3, 1, 2, '2022-03-12', 50.00, 7)")}};

class Rodada2022 : public teste2024::RodadaFixture
{
public:
    explicit Rodada2022(const Cenario& c)
        : RodadaFixture(QStringLiteral("2022"), *c.pasta + QString::fromLatin1(c.carga->script), c.extras)
    {
        rodada.ambiente.pathAplic = AplicCargos;
    }
};

bool igualAoGabarito(const Rodada2022& r, const Cenario& c, const char* tag)
{
    return r.rodada.arquivo(QString::fromLatin1(tag) + QStringLiteral(".XML"))
           == ler(*c.pasta + QStringLiteral("patrimonio/") + QString::fromLatin1(tag) + QStringLiteral(".XML"));
}

TEST(Revisao2022, ThePublicationsAtAPlaceAndThePerDiemAccountsOfTheExercise)
{
    Rodada2022 r(NoMes);
    r.rodar<TAnoDoValor<Ano2022>>(Patrimonio, QStringLiteral("patrimonio"));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    teste2024::ConferirGabarito(r.rodada, Pasta, QStringLiteral("patrimonio"), QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO"));
    teste2024::ConferirGabarito(r.rodada, Pasta, QStringLiteral("patrimonio"), QStringLiteral("PRESTACAO_ZIDUZE_DIARIA"));
    EXPECT_EQ(r.achados(QStringLiteral("PRESTACAO_ZIDUZE_DIARIA")), QStringList());
}

// The accounts are the month's distinct pairs of request and situation: a request liquidated
// twice is one record (the golden's), not one per liquidation.
TEST(Revisao2022, ARequestLiquidatedTwiceIsAccountedOnce)
{
    Rodada2022 r(DuasLiquidacoes);
    r.rodar<TAnoDoValor<Ano2022>>(Patrimonio, QStringLiteral("patrimonio"));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    EXPECT_TRUE(igualAoGabarito(r, DuasLiquidacoes, "PRESTACAO_ZIDUZE_DIARIA"))
        << r.rodada.arquivo(QStringLiteral("PRESTACAO_ZIDUZE_DIARIA.XML")).toStdString();
}

// The per-diem lines reach their value and type by the product's own numbers in every
// layout: the year's links by surrogate key leave both files as they are.
TEST(Revisao2022, PerDiemsFindTheirValueAndTypeByTheirOwnNumbersWhateverTheYearsLinks)
{
    const struct
    {
        const Cenario* cenario;
        const char* tag;
    } casos[] = {{&NoMes, "PRESTACAO_ZIDUZE_DIARIA"}, {&DiariasDaFamilia, "DIARIA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tag);
        TDmArqs2022Alterado::mudanca = [](TAnoLayout& v) { v.politica.juncoesPorChaveNatural = false; };
        Rodada2022 alterada(*c.cenario);
        alterada.rodar<TDmArqs2022Alterado>(*c.cenario->carga, QStringLiteral("patrimonio"));
        TDmArqs2022Alterado::mudanca = nullptr;
        ASSERT_TRUE(alterada.rodada.resultado) << alterada.erro.toStdString();
        EXPECT_TRUE(igualAoGabarito(alterada, *c.cenario, c.tag));
    }
}

// The receipts of occasional payments of the families' March sample (escritores/testdata) under
// the 2022 module are the families' goldens: a receipt whose commitment names a current and an
// earlier category is written once, with the current category's name, and the discounts
// of element 34 name it.
TEST(Revisao2022, AReceiptOfTwoNamedCategoriesIsWrittenOnce)
{
    const QString recibos = ORVEK_FONTE("/src/generation/escritores/testdata/empenho/recibos/");
    const QStringList arquivos = {QStringLiteral("RECIBO_PAGTO_EVENTUAL"), QStringLiteral("DESCONTO_RECIBO_PAGTO_EVENTUAL")};
    teste2024::RodadaFixture r(QStringLiteral("2026"), recibos + QStringLiteral("recibos.sql"));
    r.rodar<TAnoDoValor<Ano2022>>({"", TiposCarga::CargaMensal, "03", "1", arquivos, {}}, QStringLiteral("recibos"));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    for (const QString& a : arquivos) {
        SCOPED_TRACE(a.toStdString());
        const QByteArray gabarito = ler(recibos + QStringLiteral("marco/") + a + QStringLiteral(".XML"));
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(r.rodada.arquivo(a + QStringLiteral(".XML")).toStdString(), gabarito.toStdString());
    }
}

// The families' March payments under the 2022 module, with the reversal of a deduction of order
// 501 kept on its own revenue line (a second DESCSUB row of the payment and line, -5.00): the
// withholding of 5.00 reversed through that line's revenue entry is annulled once, 5.00.
TEST(Revisao2022, AWithholdingReversedOnALineOfTwoDeductionsIsAnnulledOnce)
{
    teste2024::RodadaFixture r(
        QStringLiteral("2026"), ORVEK_FONTE("/src/generation/escritores/testdata/empenho/mes.sql"),
        {QStringLiteral("INSERT INTO DESCSUB (DB, PKEMP, NUMSUB, FICHA, VALOR) VALUES (3, 1, 10, 51, -5.00)")});
    const QStringList arquivos
        = {QStringLiteral("ANULACAO_ESTORNO_DESC_LIQ_PAGO"), QStringLiteral("ANULACAO_ESTORNO_DESC_LIQUIDAD")};
    r.rodar<TAnoDoValor<Ano2022>>({"", TiposCarga::CargaMensal, "03", "1", arquivos, {}}, QStringLiteral("reversao"));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    const QByteArray pago = r.rodada.arquivo(QStringLiteral("ANULACAO_ESTORNO_DESC_LIQ_PAGO.XML"));
    const QByteArray liquidado = r.rodada.arquivo(QStringLiteral("ANULACAO_ESTORNO_DESC_LIQUIDAD.XML"));
    EXPECT_EQ(pago.count("<ROW "), 1) << pago.toStdString();
    EXPECT_TRUE(pago.contains("DLP_NumSequencial=\"2\" EMP_Numero=\"000015/2026\"")) << pago.toStdString();
    EXPECT_TRUE(pago.contains("AEDLP_Valor=\"5.00\"")) << pago.toStdString();
    EXPECT_EQ(liquidado.count("<ROW "), 1) << liquidado.toStdString();
    EXPECT_TRUE(liquidado.contains("AEDLIQ_Valor=\"5.00\"")) << liquidado.toStdString();
}

struct CasoChave
{
    const char* chave;
    std::function<void(TAnoLayout&)> mudar;
    const Cenario* cenario;
    const char* tag;
};

TEST(Revisao2022, EachSwitchTurnedTheOtherWayFailsThe2022Golden)
{
    const QList<CasoChave> casos = {
        // Document 21, published at place 0, would get a record.
        {"publicacaoLocalZero", [](TAnoLayout& v) { v.familias.atos.publicacaoLocalZero = true; }, &NoMes,
         "DOCUMENTO_DIVERSO_PUBLICACAO"},
        // Request 8's account would be sent under commitment 55 of 2021.
        {"prestacaoEmpenhosAnteriores", [](TAnoLayout& v) { v.familias.diaria.prestacaoEmpenhosAnteriores = true; }, &NoMes,
         "PRESTACAO_ZIDUZE_DIARIA"},
    };
    for (const CasoChave& c : casos) {
        SCOPED_TRACE(std::string(c.chave) + " " + c.tag);
        TDmArqs2022Alterado::mudanca = c.mudar;
        Rodada2022 alterada(*c.cenario);
        alterada.rodar<TDmArqs2022Alterado>(*c.cenario->carga, QStringLiteral("patrimonio"));
        TDmArqs2022Alterado::mudanca = nullptr;
        ASSERT_TRUE(alterada.rodada.resultado) << alterada.erro.toStdString();
        EXPECT_FALSE(igualAoGabarito(alterada, *c.cenario, c.tag));
    }
}

} // namespace

} // namespace teste_revisao2022
