// The 2022 assets load's documents and per diems on a real database (testdata/revisao2022):
// hand-written goldens of the 2022 layouts and, for each switch of the 2022 value they show,
// the same run with the switch turned the other way, which the 2022 golden must fail.
#include "support/moduloalteradoteste.h"
#include "support/caminhos.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2024/modulo2024alteradoteste.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/revisao2022/");
const QString AplicCargos = ORVEK_FONTE("/src/generation/escritores/testdata/diaria_familia/aplic/");

using Carga = teste2024::CargaFixture;
using teste2024::ler;

using TDmArqs2022Alterado = TModuloAlteradoTeste<&TDmArqs_2022::Ano>;

const Carga Patrimonio{"revisao.sql",
                       TiposCarga::Patrimonio,
                       "03",
                       "1",
                       {QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO"), QStringLiteral("DIARIA"),
                        QStringLiteral("PRESTACAO_ZIDUZE_DIARIA")},
                       {}};

class Rodada2022 : public teste2024::RodadaFixture {
public:
    Rodada2022() : RodadaFixture(QStringLiteral("2022"), Pasta + QString::fromLatin1(Patrimonio.script))
    {
        rodada.ambiente.pathAplic = AplicCargos;
    }
};

bool igualAoGabarito(const Rodada2022& r, const char* tag)
{
    return r.rodada.arquivo(QString::fromLatin1(tag) + QStringLiteral(".XML"))
           == ler(Pasta + QStringLiteral("patrimonio/") + QString::fromLatin1(tag) + QStringLiteral(".XML"));
}

TEST(Revisao2022, ThePublicationsAtAPlaceAndThePerDiemsByTheirOwnNumbers)
{
    Rodada2022 r;
    r.rodar<TDmArqs_2022>(Patrimonio, QStringLiteral("patrimonio"));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    teste2024::ConferirGabarito(r.rodada, Pasta, QStringLiteral("patrimonio"),
                                QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO"));
    teste2024::ConferirGabarito(r.rodada, Pasta, QStringLiteral("patrimonio"), QStringLiteral("DIARIA"));
    teste2024::ConferirGabarito(r.rodada, Pasta, QStringLiteral("patrimonio"), QStringLiteral("PRESTACAO_ZIDUZE_DIARIA"));
    EXPECT_EQ(r.achados(QStringLiteral("DIARIA.")), QStringList());
}

struct CasoChave {
    const char* chave;
    std::function<void(TAnoLayout&)> mudar;
    const char* tag;
};

TEST(Revisao2022, EachSwitchTurnedTheOtherWayFailsThe2022Golden)
{
    const QList<CasoChave> casos = {
        // Document 21, published at place 0, would get a record.
        {"publicacaoLocalZero", [](TAnoLayout& v) { v.familias.atos.publicacaoLocalZero = true; },
         "DOCUMENTO_DIVERSO_PUBLICACAO"},
        // By the surrogate links, never filled here, the line has no per-diem value nor type.
        {"juncoesPorChaveNatural", [](TAnoLayout& v) { v.politica.juncoesPorChaveNatural = false; }, "DIARIA"},
        // ...nor, in the account, the type's value: 0.00.
        {"juncoesPorChaveNatural", [](TAnoLayout& v) { v.politica.juncoesPorChaveNatural = false; },
         "PRESTACAO_ZIDUZE_DIARIA"},
        // Request 8's account would be sent under commitment 55 of 2021.
        {"prestacaoEmpenhosAnteriores", [](TAnoLayout& v) { v.familias.diaria.prestacaoEmpenhosAnteriores = true; },
         "PRESTACAO_ZIDUZE_DIARIA"},
    };
    for (const CasoChave& c : casos) {
        SCOPED_TRACE(c.chave);
        TDmArqs2022Alterado::mudanca = c.mudar;
        Rodada2022 alterada;
        alterada.rodar<TDmArqs2022Alterado>(Patrimonio, QStringLiteral("patrimonio"));
        TDmArqs2022Alterado::mudanca = nullptr;
        ASSERT_TRUE(alterada.rodada.resultado) << alterada.erro.toStdString();
        EXPECT_FALSE(igualAoGabarito(alterada, c.tag));
    }
}

} // namespace
