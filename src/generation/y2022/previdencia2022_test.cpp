// The pension-fund files of the 2022 layout on a real database of two partitions
// (testdata/previdencia2022): the fund's initial and March loads and a March run for
// every entity against hand-written goldens, and, for each switch the 2022 value
// holds for these files, the same run with the switch turned off, which the 2022
// golden must fail.
#include "support/moduloalteradoteste.h"
#include "support/caminhos.h"
#include "generation/escritores/previdencia.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2024/modulo2024alteradoteste.h"
#include "generation/y2024/mudancagabaritoteste.h"

#include <gtest/gtest.h>


namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/previdencia2022/");

using teste2024::CargaFixture;
using teste2024::RodadaFixture;

// The 2022 module over the 2022 value with one change.
using Modulo2022Alterado = TModuloAlteradoTeste<&TDmArqs_2022::Ano>;

const QString Devido = QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO");
const QString AtualMulta = QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT");
const QString Aporte = QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC");
const QString Investimento = QStringLiteral("RPPS_INVESTIMENTO");
const QString Despesas = QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS");
const QString Movimentacao = QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO");
const QString DocumentoTitulo = QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO");

// The fund's loads (entity 3) and a March run for every entity ("0").
const CargaFixture Inicial{"previdencia2022.sql", TiposCarga::CargaInicial, "00", "3", {Devido, Aporte}, {}};
const CargaFixture Marco{
    "previdencia2022.sql", TiposCarga::CargaMensal, "03", "3", {AtualMulta, Devido, Investimento, Despesas, Movimentacao, DocumentoTitulo}, {}};
const CargaFixture Todas{"previdencia2022.sql", TiposCarga::CargaMensal, "03", "0", {Investimento}, {}};

struct CasoCarga {
    const CargaFixture* carga;
    const char* subpasta;
};

class Rodada2022 : public RodadaFixture {
public:
    explicit Rodada2022(const CargaFixture& c) : RodadaFixture(QStringLiteral("2022"), Pasta + QString::fromLatin1(c.script))
    {
    }
};

TEST(Previdencia2022, EachLoadWritesTheFilesOfThe2022Layout)
{
    for (const CasoCarga& c : {CasoCarga{&Inicial, "inicial"}, CasoCarga{&Marco, "mensal"}, CasoCarga{&Todas, "todas"}}) {
        SCOPED_TRACE(c.subpasta);
        Rodada2022 r(*c.carga);
        r.rodar<TDmArqs_2022>(*c.carga, QString::fromLatin1(c.subpasta));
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
    const TParametrosPrevidencia& p = TDmArqs_2022::Ano().familias.previdencia;
    EXPECT_TRUE(p.mesAtualizacaoComoContribuicao);
    EXPECT_TRUE(p.justificativaSoComplementar);
    EXPECT_TRUE(p.entidadeZeroTodas);
    EXPECT_TRUE(p.devidoSemMesContabilizacao);
    EXPECT_TRUE(p.aporteInicialExerciciosAnteriores);
    EXPECT_TRUE(p.complementoDaPrimeiraLinha);
    EXPECT_TRUE(p.despesasSemAnexo);
    EXPECT_TRUE(p.documentosTituloPeloMesDoTitulo);
}

// The updating layout of 2022 is the family's with the month renamed in its place.
TEST(Previdencia2022, TheUpdatingLayoutNamesItsMonthAfterTheContribution)
{
    const QList<PacketField> l = LayoutPrevidencia(AtualMulta, TDmArqs_2022::Ano().familias.previdencia);
    QStringList campos;
    for (const PacketField& f : l)
        campos << QStringLiteral("%1 %2").arg(f.name).arg(f.type == PacketFieldType::Integer ? 0 : f.width);
    EXPECT_EQ(campos, QStringList({"TCONTRIB_Codigo 0", "UG_Codigo 7", "CPD_ExercicioContribuicao 4",
                                   "CPD_MesCompetencia 2", "CPD_MesAtualizacao 2", "CPAM_ValorMulta 17",
                                   "CPAM_ValorJuros 17"}));
}

TEST(Previdencia2022, EachSwitchTurnedOffFailsThe2022Golden)
{
    teste2024::ConferirMudancasFalhamGabaritos<Modulo2022Alterado>(
        QStringLiteral("2022"), Pasta,
        {
            {"mesAtualizacaoComoContribuicao",
             [](TAnoLayout& v) { v.familias.previdencia.mesAtualizacaoComoContribuicao = false; }, &Marco, "mensal",
             AtualMulta},
            {"justificativaSoComplementar",
             [](TAnoLayout& v) { v.familias.previdencia.justificativaSoComplementar = false; }, &Inicial, "inicial",
             Devido},
            {"devidoSemMesContabilizacao",
             [](TAnoLayout& v) { v.familias.previdencia.devidoSemMesContabilizacao = false; }, &Marco, "mensal",
             Devido},
            {"aporteInicialExerciciosAnteriores",
             [](TAnoLayout& v) { v.familias.previdencia.aporteInicialExerciciosAnteriores = false; }, &Inicial,
             "inicial", Aporte},
            // A bond's documents go with the bond's month, not their own.
            {"documentosTituloPeloMesDoTitulo",
             [](TAnoLayout& v) { v.familias.previdencia.documentosTituloPeloMesDoTitulo = false; }, &Marco, "mensal",
             DocumentoTitulo},
            {"entidadeZeroTodas", [](TAnoLayout& v) { v.familias.previdencia.entidadeZeroTodas = false; }, &Todas,
             "todas", Investimento},
        });
}

} // namespace
