// The fund-source compositions of Maranhão by exercise.
#include "rules/sources/verificacoescadastro.h"

#include "app/shared/erros.h"

#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_composicoes {

using namespace orvek;
using namespace orvek::rules;

namespace {

// Checks the Maranhão compositions against a temporary Firebird database for each test. The helper
// stores one CADCLI row with the state and the exercise, commits it and opens a validator on the
// same file, so each case sets its conditions through data. Two parameterised suites cover
// validation with its written-back parts and the size and ends of each list; two single tests
// cover the line layout and an exercise without a number.
std::unique_ptr<TVerificacoesCadastro> validador(fbtest::TempDatabase& banco, const QString& uf, const QString& ano)
{
    fb::Attachment att(banco.params());
    fb::Transaction tr(att);
    tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (0, ?, ?)", {uf, ano});
    // Needed before the validator reads the file: uncommitted rows are invisible to other
    // transactions.
    tr.commit();
    return std::make_unique<TVerificacoesCadastro>(nullptr, QString(), banco.file(), QString(), false, 0);
}

// One validation case: state and exercise, the code and detail typed, the expected answer and the
// expected texts after padding.
struct CasoComposicao
{
    QString uf;
    QString ano;
    QString codigo, fonro; // given
    bool valida;
    QString codigoFim, fonroFim; // the caller's variables afterwards
};

// GoogleTest finds this overload through the namespace of the argument, so it must stay beside the
// struct; without it a failing case would be printed as raw bytes.
void PrintTo(const CasoComposicao& c, std::ostream* os)
{
    *os << c.uf.toStdString() << c.ano.toStdString() << " " << c.codigo.toStdString() << "/" << c.fonro.toStdString();
}

class ComposicaoValida : public ::testing::TestWithParam<CasoComposicao>
{};

TEST_P(ComposicaoValida, PreencheEConfere)
{
    const CasoComposicao& c = GetParam();
    fbtest::TempDatabase banco;
    auto v = validador(banco, c.uf, c.ano);
    // Use and group are fixed at values that need no padding, so the cases differ just in code and
    // detail.
    QString uso = "0", grupo = "1", codigo = c.codigo, fonro = c.fonro;
    // EXPECT rather than ASSERT, so the written-back parts are still compared when the answer is
    // wrong.
    EXPECT_EQ(v->Composicao_valida(uso, grupo, codigo, fonro), c.valida);
    EXPECT_EQ(codigo, c.codigoFim);
    EXPECT_EQ(fonro, c.fonroFim);
}

// Detail 8 of code 14 lies in the 2018 range 8-14 but outside the 2019 range 1-2. The cases for
// 2017, 2021 and MT are accepted without a lookup, which shows in their texts coming back
// unpadded.
INSTANTIATE_TEST_SUITE_P(Casos, ComposicaoValida,
                         ::testing::Values(CasoComposicao{"MA", "2019", "5", "15", true, "05", "000015"},
                                           CasoComposicao{"MA", "2020", "5", "15", false, "05", "000000015"},
                                           CasoComposicao{"MA", "2020", "5", "105000015", true, "05", "105000015"},
                                           CasoComposicao{"MA", "2018", "14", "8", true, "14", "000008"},
                                           CasoComposicao{"MA", "2019", "14", "8", false, "14", "000008"},
                                           CasoComposicao{"MA", "2017", "5", "15", true, "5", "15"},
                                           CasoComposicao{"MA", "2021", "5", "15", true, "5", "15"},
                                           CasoComposicao{"MT", "2019", "5", "15", true, "5", "15"}));

// An exercise with the expected number of entries and the two ends of the sorted list; the ends
// are not looked at when the number is 0.
struct CasoLista
{
    QString ano;
    int quantos;
    QString primeira, ultima;
};

void PrintTo(const CasoLista& c, std::ostream* os)
{
    *os << c.ano.toStdString();
}

class ListaComposicoes : public ::testing::TestWithParam<CasoLista>
{};

TEST_P(ListaComposicoes, DoExercicio)
{
    const CasoLista& c = GetParam();
    fbtest::TempDatabase banco;
    auto v = validador(banco, "MT", c.ano); // the argument decides, not the object's state
    const QStringList l = v->Composicoes("MA");
    // ASSERT ends the test on a wrong size, since first() and last() below must not be called on
    // an empty list.
    ASSERT_EQ(l.size(), c.quantos);
    if (c.quantos > 0) {
        EXPECT_EQ(l.first(), c.primeira);
        EXPECT_EQ(l.last(), c.ultima);
    }
    EXPECT_TRUE(v->Composicoes("MT").isEmpty());
}

// The sizes follow from the tables: 2019 loses the seven details of code 14 and gains eight, so 56
// - 7 + 8 = 57. The 2026 case repeats the 2020 values because later exercises share that list.
INSTANTIATE_TEST_SUITE_P(Casos, ListaComposicoes,
                         ::testing::Values(CasoLista{"2017", 0, "", ""},
                                           CasoLista{"2018", 56, "0.1.00.000000", "0.2.93.000000"},
                                           CasoLista{"2019", 57, "0.1.00.000000", "0.2.93.000000"},
                                           CasoLista{"2020", 73, "0.1.00.100000000", "0.2.93.293000000"},
                                           CasoLista{"2026", 73, "0.1.00.100000000", "0.2.93.293000000"}));

TEST(Composicoes, TextoDeCincoPorLinha)
{
    fbtest::TempDatabase banco;
    auto v = validador(banco, "MA", "2018");
    const QStringList linhas = v->Composicao_valida_string("").split('\r');
    // 56 entries at five per line make eleven full lines and one with a single entry.
    ASSERT_EQ(linhas.size(), 12);
    EXPECT_EQ(linhas.first(), "0.1.00.000000  0.1.01.000000  0.1.02.000000  0.1.05.000015  0.1.05.000016  ");
    EXPECT_EQ(linhas.last(), "0.2.93.000000  ");
    // The counter grows for every entry, listed or not: the first listed one already breaks the line.
    EXPECT_EQ(v->Composicao_valida_string("0.2.9"), "\r0.2.92.000000  0.2.93.000000  ");
    // The match is the very first entry, when the counter is still 0, so no break precedes it.
    EXPECT_EQ(v->Composicao_valida_string("0.1.00"), "0.1.00.000000  ");
}

TEST(Composicoes, ExercicioSemNumeroNoMaranhao)
{
    fbtest::TempDatabase banco;
    auto v = validador(banco, "MA", "");
    QString a = "0", b = "1", c = "5", d = "15";
    // The state must be MA here: for another one the method returns true before it needs the
    // exercise as a number.
    EXPECT_THROW(v->Composicao_valida(a, b, c, d), ErroConversao);
}

} // namespace

} // namespace teste_composicoes
