// The journal's failed step: its text, a blank, then the error's.
#include "generation/framework/errogeracao.h"
#include "generation/escritores/contabil_comum.h"

#include <gtest/gtest.h>

// The cases of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contabil_comum {

namespace {

TEST(PassoDoDiario, TheStepsTextAndTheErrorsAreSeparatedByABlank)
{
    struct Caso
    {
        QString passo;
        QString erro;
        QString esperado;
    };
    const QString passo = contabil::erroDiario(2);
    const QList<Caso> casos = {
        // a held row: "Verifique! A tabela ...", never "Verifique!A tabela"
        {passo, QStringLiteral("A tabela CONDIA_TCE está em uso."),
         QStringLiteral("Erro(2) durante a geração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique! A tabela CONDIA_TCE "
                        "está em uso.")},
        // a text that already ends or starts with a blank gets no second one
        {passo + QLatin1Char('\r'), QStringLiteral("linha bloqueada"),
         QStringLiteral("Erro(2) durante a geração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!\rlinha bloqueada")},
        {passo, QString(), passo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado.toStdString());
        try {
            contabil::passo(c.passo, [&] { throw ErroRegistroBloqueado(c.erro, QStringLiteral("CONDIA_TCE"), QString()); });
            ADD_FAILURE() << "the step must fail";
        } catch (const ErroGeracao& e) {
            EXPECT_EQ(e.mensagem(), c.esperado);
        }
    }
}

// Cents of an amount: the engine's NUMERIC(18,2) text counted as it stands, any other
// form rounded to two decimals, half away from zero.
TEST(CentavosDoValor, TheEnginesFormAndTheOtherFormsGiveTheSameCents)
{
    const QList<std::pair<QString, qint64>> casos = {
        {QStringLiteral("12.50"), 1250},
        {QStringLiteral("-12.50"), -1250},
        {QStringLiteral("0.00"), 0},
        {QStringLiteral("-0.00"), 0},
        {QStringLiteral("007.05"), 705},
        {QStringLiteral("1234567890123456.78"), 123456789012345678},
        // not two decimals: rounded first
        {QStringLiteral("12.5"), 1250},
        {QStringLiteral("-.50"), -50},
        {QStringLiteral("12.555"), 1256},
        {QStringLiteral("-12.555"), -1256},
        {QStringLiteral("3"), 300},
        // a point two places from the end, but not digits around it
        {QStringLiteral("1.2.50"), -1},
    };
    for (const auto& [valor, esperado] : casos) {
        if (esperado == -1) {
            EXPECT_ANY_THROW(contabil::centavos(valor)) << valor.toStdString();
            continue;
        }
        EXPECT_EQ(contabil::centavos(valor), esperado) << valor.toStdString();
    }
}

} // namespace

} // namespace teste_contabil_comum
