// The pension-fund files of the 2022 layout on a real database of two partitions
// (testdata/previdencia2022): the fund's initial and March loads and a March run for
// every entity against hand-written goldens, and, for each switch the 2022 value
// holds for these files, the same run with the switch turned off, which the 2022
// golden must fail.
#include "support/moduloalteradoteste.h"
#include "support/caminhosteste.h"
#include "generation/escritores/previdencia.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2022/dmarqs2022.h"
#include "support/rodadafixtureteste.h"
#include "support/mudancagabaritoteste.h"
#include "support/tagsprevidenciateste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_previdencia2022 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/previdencia2022/");

using teste2024::CargaFixture;

const QString& Aporte = tagsrpps::AporteInscricao;
const QString& Movimentacao = tagsrpps::MovimentacaoTitulo;

// The fund's loads (entity 3) and a March run for every entity ("0").
const CargaFixture Inicial{"previdencia2022.sql", TiposCarga::CargaInicial, "00", "3", {tagsrpps::Devido, Aporte}, {}};
const CargaFixture Marco{"previdencia2022.sql",
                         TiposCarga::CargaMensal,
                         "03",
                         "3",
                         {tagsrpps::AtualMulta, tagsrpps::Devido, tagsrpps::Investimento, tagsrpps::Despesas, Movimentacao,
                          tagsrpps::DocumentoTitulo},
                         {}};
const CargaFixture Todas{"previdencia2022.sql", TiposCarga::CargaMensal, "03", "0", {tagsrpps::Investimento}, {}};

struct CasoCarga
{
    const CargaFixture* carga;
    const char* subpasta;
};

TEST(Previdencia2022, EachLoadWritesTheFilesOfThe2022Layout)
{
    for (const CasoCarga& c : {CasoCarga{&Inicial, "inicial"}, CasoCarga{&Marco, "mensal"}, CasoCarga{&Todas, "todas"}}) {
        SCOPED_TRACE(c.subpasta);
        teste2024::RodadaFixture r(QStringLiteral("2022"), Pasta + QString::fromLatin1(c.carga->script));
        r.rodar<TAnoDoValor<Ano2022>>(*c.carga, QString::fromLatin1(c.subpasta));
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        EXPECT_EQ(r.rodada.achados(), QStringList());
        for (const QString& tag : c.carga->arquivos)
            teste2024::ConferirGabarito(r.rodada, Pasta, QString::fromLatin1(c.subpasta), tag);
    }
}

// What the 2022 value sets for the pension-fund files: its own three switches and the
// four it shares with 2023 and 2024.
TEST(Previdencia2022, TheValueHoldsThePensionSwitches)
{
    const TParametrosPrevidencia& p = Ano2022().familias.previdencia;
    EXPECT_FALSE(p.layoutAtualizacaoMulta.isEmpty());
    EXPECT_TRUE(p.justificativaSoComplementar);
    EXPECT_TRUE(p.entidadeZeroTodas);
    EXPECT_TRUE(p.devidoSemMesContabilizacao);
    EXPECT_TRUE(p.aporteInicialExerciciosAnteriores);
    EXPECT_TRUE(p.complementoDaPrimeiraLinha);
    EXPECT_TRUE(p.despesasSemAnexo);
    EXPECT_TRUE(p.documentosTituloPeloMesDoTitulo);
    EXPECT_TRUE(p.devidoPorComplemento);
    EXPECT_TRUE(p.titulosSemAnexo);
}

// March's bond document of bond NTNB-01 (registered in March) names TPDOC_202203_01.PDF, whose
// bytes are stored: the 2022 layout's bond files export no attachment, so only the record names
// it; with the 2023 reading the PDF goes beside the file.
TEST(Previdencia2022, TheBondDocumentNamesItsPdfWithoutExportingIt)
{
    teste2024::RodadaFixture r(QStringLiteral("2022"), Pasta + QString::fromLatin1(Marco.script));
    r.rodar<TAnoDoValor<Ano2022>>(Marco, QStringLiteral("mensal"));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    teste2024::ConferirGabarito(r.rodada, Pasta, QStringLiteral("mensal"), tagsrpps::DocumentoTitulo);
    EXPECT_TRUE(r.rodada.arquivo(QStringLiteral("TPDOC_202203_01.PDF")).isEmpty());

    using Trocado = TModuloAlteradoTeste<&Ano2022>;
    teste2024::RodadaFixture r2023(QStringLiteral("2022"), Pasta + QString::fromLatin1(Marco.script));
    Trocado::mudanca = [](TAnoLayout& v) { v.familias.previdencia.titulosSemAnexo = false; };
    r2023.rodar<Trocado>(Marco, QStringLiteral("mensal_2023"));
    Trocado::mudanca = nullptr;
    ASSERT_TRUE(r2023.rodada.resultado) << r2023.erro.toStdString();
    EXPECT_EQ(r2023.rodada.arquivo(QStringLiteral("TPDOC_202203_01.PDF")), QByteArray("PDF-TD1"));
}

// The updating layout of 2022 is the family's with the month renamed in its place.
TEST(Previdencia2022, TheUpdatingLayoutNamesItsMonthAfterTheContribution)
{
    const QList<PacketField> l = LayoutPrevidencia(tagsrpps::AtualMulta, Ano2022().familias.previdencia);
    QStringList campos;
    for (const PacketField& f : l)
        campos << QStringLiteral("%1 %2").arg(f.name).arg(f.type == PacketFieldType::Integer ? 0 : f.width);
    EXPECT_EQ(campos, QStringList({"TCONTRIB_Codigo 0", "UG_Codigo 7", "CPD_ExercicioContribuicao 4", "CPD_MesCompetencia 2",
                                   "CPD_MesAtualizacao 2", "CPAM_ValorMulta 17", "CPAM_ValorJuros 17"}));
}

TEST(Previdencia2022, EachSwitchTurnedOffFailsThe2022Golden)
{
    // The 2022 module over the 2022 value with one change.
    teste2024::ConferirMudancasFalhamGabaritos<TModuloAlteradoTeste<&Ano2022>>(
        QStringLiteral("2022"), Pasta,
        {
            {"layoutAtualizacaoMulta", [](TAnoLayout& v) { v.familias.previdencia.layoutAtualizacaoMulta.clear(); }, &Marco,
             "mensal", tagsrpps::AtualMulta},
            // The month's complement apart from the ordinary dues of its type.
            {"devidoPorComplemento", [](TAnoLayout& v) { v.familias.previdencia.devidoPorComplemento = false; }, &Inicial,
             "inicial", tagsrpps::Devido},
            // A due row whose flag was left empty sends it empty, as stored (not "N").
            {"complementoDaPrimeiraLinha", [](TAnoLayout& v) { v.familias.previdencia.complementoDaPrimeiraLinha = false; },
             &Marco, "mensal", tagsrpps::Devido},
            {"justificativaSoComplementar", [](TAnoLayout& v) { v.familias.previdencia.justificativaSoComplementar = false; },
             &Inicial, "inicial", tagsrpps::Devido},
            {"devidoSemMesContabilizacao", [](TAnoLayout& v) { v.familias.previdencia.devidoSemMesContabilizacao = false; },
             &Marco, "mensal", tagsrpps::Devido},
            {"aporteInicialExerciciosAnteriores",
             [](TAnoLayout& v) { v.familias.previdencia.aporteInicialExerciciosAnteriores = false; }, &Inicial, "inicial",
             Aporte},
            // A bond's documents go with the bond's month, not their own.
            {"documentosTituloPeloMesDoTitulo",
             [](TAnoLayout& v) { v.familias.previdencia.documentosTituloPeloMesDoTitulo = false; }, &Marco, "mensal",
             tagsrpps::DocumentoTitulo},
            {"entidadeZeroTodas", [](TAnoLayout& v) { v.familias.previdencia.entidadeZeroTodas = false; }, &Todas, "todas",
             tagsrpps::Investimento},
        });
}

} // namespace

} // namespace teste_previdencia2022
