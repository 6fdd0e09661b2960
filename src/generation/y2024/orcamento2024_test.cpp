// LRF_META_ARRECADACAO of the 2024 layout on the budget fixture of the older layouts
// (testdata/orcamento2024): a revenue bimester whose two months hold no forecast is a row of
// "0.00", one whose month sums are 0 none, and the 2025 reading leaves it out.
#include "support/orcamentoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2024/dmarqs2024.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_orcamento2024 {

namespace {

using Rodada = orcamentoteste::Rodada<2024, TAnoDoValor<Ano2024>, &Ano2024>;

const orcamentoteste::Pedido Janeiro{TiposCarga::CargaMensal, "01", {QStringLiteral("LRF_META_ARRECADACAO")}, "janeiro"};

// The revenue rows (TOPR_Codigo "00") of the file: court code, bimester and amount.
QStringList receitas(const QByteArray& xml)
{
    static const QRegularExpression linha(
        QStringLiteral("<ROW ESPRC_Codigo=\"([^\"]*)\" TOPR_Codigo=\"00\"[^>]*LRFMA_BimestreReferencia=\"(\\d)\" "
                       "LRFMA_Valor=\"([^\"]*)\""));
    QStringList l;
    for (auto it = linha.globalMatch(QString::fromUtf8(xml)); it.hasNext();) {
        const auto c = it.next();
        l << c.captured(1) + QLatin1Char('|') + c.captured(2) + QLatin1Char('|') + c.captured(3);
    }
    l.sort();
    return l;
}

// January: the revenue at each of its six court prefixes gives bimester 1 (150.00), bimester 2
// (March's -30.00 beside an April without forecast: the month counts zero) and, the months of
// bimesters 3 to 6 all empty, a row of "0.00" for each of them; with the 2025 reading those four
// are left out.
TEST(Meta2024, ARevenueBimesterWithoutForecastIsWrittenZero)
{
    const QStringList prefixos = {"1.0.0.0.00.0.0.00.00.00", "1.1.0.0.00.0.0.00.00.00", "1.1.1.0.00.0.0.00.00.00",
                                  "1.1.1.2.00.0.0.00.00.00", "1.1.1.2.50.0.0.00.00.00", "1.1.1.2.50.0.1.00.00.00"};
    QStringList esperadas, esperadas2025;
    for (const QString& c : prefixos) {
        esperadas2025 << c + QStringLiteral("|1|150.00") << c + QStringLiteral("|2|-30.00");
        esperadas << c + QStringLiteral("|1|150.00") << c + QStringLiteral("|2|-30.00");
        for (int b = 3; b <= 6; ++b)
            esperadas << c + QStringLiteral("|%1|0.00").arg(b);
    }
    esperadas.sort();
    esperadas2025.sort();

    Rodada r(ORVEK_DADOS_TESTE("/orcamento2024/"));
    r.rodar(Janeiro);
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_EQ(receitas(r.rodada.arquivo(QStringLiteral("LRF_META_ARRECADACAO.XML"))), esperadas);

    // A bimester whose months are keyed as 0 is no row, as any zero bimester.
    Rodada zerada(ORVEK_DADOS_TESTE("/orcamento2024/"),
                  {QStringLiteral("UPDATE PREREC SET VMAIO = 0, VJUNHO = 0 WHERE DB = 3 AND FICHADEDUZ IS NULL")});
    zerada.rodar(Janeiro);
    ASSERT_TRUE(zerada.rodada.resultado);
    const QStringList semTerceiro = receitas(zerada.rodada.arquivo(QStringLiteral("LRF_META_ARRECADACAO.XML")));
    for (const QString& c : prefixos) {
        EXPECT_FALSE(semTerceiro.contains(c + QStringLiteral("|3|0.00"))) << c.toStdString();
        EXPECT_TRUE(semTerceiro.contains(c + QStringLiteral("|4|0.00"))) << c.toStdString();
    }

    Rodada r2025(ORVEK_DADOS_TESTE("/orcamento2024/"));
    Rodada::Trocado::mudanca = [](TAnoLayout& v) { v.familias.orcamento.metaBimestreSemPrevisaoEnviado = false; };
    r2025.rodar<Rodada::Trocado>(Janeiro);
    Rodada::Trocado::mudanca = nullptr;
    ASSERT_TRUE(r2025.rodada.resultado);
    EXPECT_EQ(receitas(r2025.rodada.arquivo(QStringLiteral("LRF_META_ARRECADACAO.XML"))), esperadas2025);
}

} // namespace

} // namespace teste_orcamento2024
