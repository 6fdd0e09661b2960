// The 2026 module: its dispatch table against the layout's calling order, the
// selection flags behind it, and whole runs of each load type.
#include "support/despachoteste.h"
#include "support/caminhos.h"
#include "support/basememoriateste.h"
#include "generation/framework/gravadorprogresso.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2026/dmarqs2026.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

void PrintTo(const TTipoCarga& t, std::ostream* os)
{
    *os << t.texto.toStdString();
}

namespace {

TEST(Dispatch2026, EveryLoadTypeCallsItsFilesInTheLayoutsOrder)
{
    fbtest::ConferirDespacho(
        TDmArqs_2026::Despacho2026(),
        fbtest::LerOrdemDespacho(ORVEK_DADOS_TESTE("/ordem_arquivos_2026.txt")),
        {{TiposCarga::PecasPlanejamento, 36}, {TiposCarga::CargaInicial, 21}, {TiposCarga::CargaMensal, 98},
         {TiposCarga::EspecialPpa, 1}, {TiposCarga::EspecialLdo, 1}, {TiposCarga::EspecialLoa, 1},
         {TiposCarga::EspecialGoverno, 1}, {TiposCarga::DecretoLegislativo, 2}, {TiposCarga::EnvioImediato, 32},
         {TiposCarga::ContratoConvenio, 18}, {TiposCarga::Patrimonio, 21}, {TiposCarga::Encerramento, 28}});
}

TEST(Dispatch2026, FilesAndSelectionFlagsMatch)
{
    // Flags that no 2026 writer reads.
    const QSet<QString> semArquivo = {QStringLiteral("Mes-RPPS_APORTE_PERIODICO"),
                                      QStringLiteral("Ini-RPPS_APORTE_PERIODICO_INSCRIC"),
                                      QStringLiteral("Ini-RPPS_CONTRIB_PREVID_DEVIDO"),
                                      QStringLiteral("Con-BAIXA_CAUCAO_CONTRATO"),
                                      QStringLiteral("Con-CAUCAO_CONTRATO"),
                                      QStringLiteral("Con-CONTRATADO_CERTIDAO"),
                                      QStringLiteral("Con-PARTICIPANTE_CONVENIO_CERTIDAO"),
                                      QStringLiteral("Con-PRESTACAO_ZIDUZE_CONVENIO")};
    QSet<QString> flagsDespachadas;
    for (const TTipoCarga& t : TiposCarga::Todos())
        for (const TItemDespacho& item : TDmArqs_2026::Despacho2026().value(t.texto)) {
            const QString flag = t.prefixo + item.tag;
            EXPECT_TRUE(TOpcoesGeracao::DefineCampo(flag)) << flag.toStdString();
            flagsDespachadas.insert(flag);
        }
    for (const QString& flag : TOpcoesGeracao::NomesFlags())
        EXPECT_NE(flagsDespachadas.contains(flag), semArquivo.contains(flag)) << flag.toStdString();
}

TEST(Policy2026, Values)
{
    const TPoliticaAno& p = TDmArqs_2026::Politica2026();
    EXPECT_EQ(p.ano, 2026);
    EXPECT_EQ(p.anoMinimoDbAnexos, QStringLiteral("2026"));
    EXPECT_EQ(p.anoMinimoFluxo, QStringLiteral("2025"));
    EXPECT_TRUE(p.filtraParticao);
    EXPECT_EQ(p.janelaDatas(QStringLiteral("02"), QStringLiteral("2026")).fim, QStringLiteral("28.02.2026"));
}

// Whole runs with every file of the load type selected: each selected file has
// its list row in calling order; those still without a writer show as not
// produced, with one error each; placeholders only move the overall bar.
class Run2026Test : public ::testing::TestWithParam<TTipoCarga> {};

TEST_P(Run2026Test, EverySelectedFileIsAccountedForInCallingOrder)
{
    fbtest::ConferirRodadaCompleta<TDmArqs_2026>(GetParam(), QStringLiteral("2026"), 2026,
                                                TDmArqs_2026::Despacho2026());
}

INSTANTIATE_TEST_SUITE_P(LoadTypes, Run2026Test, ::testing::ValuesIn(TiposCarga::Todos().toVector()),
                         [](const ::testing::TestParamInfo<TTipoCarga>& info) {
                             return info.param.prefixo.chopped(1).toStdString();
                         });

} // namespace
