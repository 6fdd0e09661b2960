// The 2026 module: the selection flags behind its dispatch; its dispatch against the
// layout's calling order, its writers, the factory and whole runs of each load type
// through the years' common checks (support/anolayoutteste.h) over the 2026 rows.
#include "support/anolayoutteste.h"
#include "support/caminhosteste.h"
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

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_dmarqs2026 {

void PrintTo(const TTipoCarga& t, std::ostream* os)
{
    *os << t.texto.toStdString();
}

namespace {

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
        for (const TItemDespacho& item : Ano2026().despacho.value(t.texto)) {
            const QString flag = t.prefixo + item.tag;
            EXPECT_TRUE(TOpcoesGeracao::DefineCampo(flag)) << flag.toStdString();
            flagsDespachadas.insert(flag);
        }
    for (const QString& flag : TOpcoesGeracao::NomesFlags())
        EXPECT_NE(flagsDespachadas.contains(flag), semArquivo.contains(flag)) << flag.toStdString();
}

TEST(Policy2026, Values)
{
    const TPoliticaAno& p = Ano2026().politica;
    EXPECT_EQ(p.ano, 2026);
    EXPECT_EQ(p.anoMinimoDbAnexos, QStringLiteral("2026"));
    EXPECT_EQ(p.anoMinimoFluxo, QStringLiteral("2025"));
    EXPECT_TRUE(p.filtraParticao);
    EXPECT_EQ(p.janelaDatas(QStringLiteral("02"), QStringLiteral("2026")).fim, QStringLiteral("28.02.2026"));
}

// The 2026 layout in the years' common checks (support/anolayoutteste.h).
const anoteste::TAnoDoTeste Linha2026 = {
    .ano = 2026,
    .valor = &Ano2026,
    .quantidades = "Pla 36, Ini 21, Mes 98, Dec 2, Gov 1, Ppa 1, Ldo 1, Loa 1, Ime 32, Con 18, Pat 21, Enc 28",
    // The base layout's six placeholders.
    .marcadores = "CARGO_FUNCAO_PESSOAL_DIARIA CARGO_FUNCAO_PESSOAL_UG DESCONTO_RECIBO_PAGTO PESSOAL "
                  "PREVIDENCIA_SEGURADO_CONTRIB RECIBO_PAGTO",
    .outrosAnos = {2025},
    .rodadas = true,
};

ORVEK_TESTES_DO_ANO(Ano2026, Linha2026);

} // namespace

} // namespace teste_dmarqs2026
