// The laws of the 2026 demo in the loads of the 2026 layout: which of them LEI.XML and
// LEI_ALTERADA.XML carry in each load, for each entity.
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/cargasdemoteste.h"
#include "support/linhaspacoteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2026/dmarqs2026.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_leisdemo2026 {

namespace {

// Each demo law goes in the loads its registration date and approval date choose: the planning
// load takes the laws registered in January of the exercise, the initial load those approved
// before it whose nature is not 05, 06 or 07, a monthly load those registered in its month; the
// altering law also in LEI_ALTERADA of the planning load and of its month. Written from the
// demo's rows (db/demo/exercicio): the laws of earlier years were registered in their own years,
// and the structure law 12/2021, the agreement law 1712/2024 and the fee law 321/2025 have no
// approval date, so that none of them goes in the initial load; law 31 was registered in May,
// law 1890 of the pension fund (entity 3) in February.
struct TLeisDaCarga
{
    const char* tipo;
    const char* mes;
    int entidade;
    const char* leis;      // LEI_Numero of LEI.XML's rows, in the file's order
    const char* alteradas; // LEI_ALTERADA.XML's rows: altered law ">" altering law
};

const TLeisDaCarga LeisDasCargas[] = {
    {"PEÇAS DE PLANEJAMENTO", "00", 1, "00039/2026 00040/2026", "00045/2026>00046/2026"},
    {"PEÇAS DE PLANEJAMENTO", "00", 2, "", ""},
    {"PEÇAS DE PLANEJAMENTO", "00", 3, "", ""},
    {"CARGA INICIAL", "01", 1, "00027/2021", nullptr},
    {"CARGA INICIAL", "01", 2, "", nullptr},
    {"CARGA INICIAL", "01", 3, "", nullptr},
    {"CARGA MENSAL", "01", 1, "00039/2026 00040/2026", ""},
    {"CARGA MENSAL", "02", 1, "00041/2026", ""},
    {"CARGA MENSAL", "02", 3, "01890/2026", ""},
    {"CARGA MENSAL", "03", 1, "00045/2026 00046/2026", "00045/2026>00046/2026"},
    {"CARGA MENSAL", "04", 1, "", ""},
    {"CARGA MENSAL", "05", 1, "00031/2026", ""},
    {"CARGA MENSAL", "05", 3, "", ""},
    {"CARGA MENSAL", "09", 1, "", ""},
    {"CARGA MENSAL", "11", 3, "", ""},
};

void PrintTo(const TLeisDaCarga& c, std::ostream* os)
{
    *os << c.tipo << " " << c.mes << " entidade " << c.entidade;
}

class LeisDaDemo2026 : public cargasdemo::TesteDemoDoAno<2026, TLeisDaCarga>
{};

TEST_P(LeisDaDemo2026, EachLawGoesInTheLoadsOfItsDates)
{
    const TLeisDaCarga& c = GetParam();
    QStringList tags{QStringLiteral("LEI")};
    if (c.alteradas)
        tags << QStringLiteral("LEI_ALTERADA");
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    fbtest::PedidoGeracao p{QString::fromUtf8(c.tipo), QString::number(c.entidade), QString::fromLatin1(c.mes), tags};
    p.particao = 1;
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    rodada.rodar<TAnoDoValor<Ano2026>>(db->params(), p, pasta.path());
    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(fbtest::CamposDasLinhas(QString::fromUtf8(fbtest::ler(rodada.saida + QStringLiteral("LEI.XML"))),
                                      {QStringLiteral("LEI_Numero")})
                  .join(u' '),
              QString::fromLatin1(c.leis));
    if (!c.alteradas)
        return;
    // each row as its altered law ">" its altering law
    const QStringList pares
        = fbtest::CamposDasLinhas(QString::fromUtf8(fbtest::ler(rodada.saida + QStringLiteral("LEI_ALTERADA.XML"))),
                                  {QStringLiteral("Lei_Numero"), QStringLiteral("Lei_NumeroAltera")});
    EXPECT_EQ(pares.join(u' ').replace(u'|', u'>'), QString::fromLatin1(c.alteradas));
}

INSTANTIATE_TEST_SUITE_P(CadaCarga, LeisDaDemo2026, ::testing::ValuesIn(LeisDasCargas));

} // namespace

} // namespace teste_leisdemo2026
