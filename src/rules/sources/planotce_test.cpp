// OCA areas of a function and sub-function, and whether the court chart needs refreshing.
#include "rules/sources/verificacoescadastro.h"

#include "app/shared/erros.h"

#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_planotce {

using namespace orvek;
using namespace orvek::rules;

namespace {

// Needs a database only because the validator is built over one; the expected lists come from the
// fixed table.
TEST(AreasOCA, LinhasPorFuncaoESubfuncao)
{
    fbtest::TempDatabase banco;
    {
        // The inner block ends the transaction and then the attachment before the validator is
        // built on the same file. The commit makes the CADCLI row visible to other connections.
        fb::Attachment att(banco.params());
        fb::Transaction tr(att);
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (1, 'MT', '2025')");
        tr.commit();
    }
    TVerificacoesCadastro v(nullptr, QStringLiteral("1"), banco.file(), QString(), false, 1);
    struct Caso
    {
        const char* funcao;
        const char* subfuncao;
        const char* tp;
        QStringList esperado;
    };
    // The first rows check that the lines of several table rows add up in order: 12 with 361 gives
    // 2.2, 2.8 and 2.9. "04" with "999" covers a function open to every sub-function. The last
    // rows must give an empty list: a function without its zero, blank arguments, a wrong Tp and a
    // sub-function with a trailing blank.
    const Caso casos[] = {
        {"08", "243", "D", {"3.2 - Exploração Sexual", "3.3 - Trabalho Infantil", "3.4 - Assistência Social"}},
        {"08", "243", "V", {"3.2", "3.3", "3.4"}},
        {"10", "302", "V", {"1.1", "1.2", "1.3", "1.7"}},
        {"12", "361", "V", {"2.2", "2.8", "2.9"}},
        {"04", "999", "D", {"1.10 - Atividades Administrativas"}},
        {"27", "812", "V", {"2.12"}},
        {"8", "243", "V", {}},
        {"08", " ", "V", {}},
        {"", "243", "V", {}},
        {"08", "243", "d", {}},
        {"08", "243", "X", {}},
        {"08", "243 ", "V", {}},
    };
    for (const Caso& c : casos) {
        // All rows share one assertion, so the trace is what tells which row failed.
        SCOPED_TRACE(std::string(c.funcao) + "/" + c.subfuncao + " " + c.tp);
        EXPECT_EQ(v.CarregaComboarea_OCA(c.funcao, c.subfuncao, c.tp, true), c.esperado);
    }
}

// One exercise database; each case empties the court chart, writes its accounts and asks a new
// validator of a partition of its own state and exercise.
class PlanoTCE : public ::testing::Test
{
protected:
    // The chart is emptied on each call but the CADCLI rows stay, which is why every call takes a
    // new DB number. The commit has to come before the check, because the validator reads through
    // its own connection and would not see uncommitted rows.
    std::unique_ptr<TVerificacoesCadastro> validador(const QString& uf, const QString& ano, bool planoPadrao,
                                                     const QStringList& contas)
    {
        fb::Attachment att(banco.params());
        fb::Transaction tr(att);
        tr.execute("DELETE FROM CONPLA_TCE");
        const int db = ++ultimo;
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (?, ?, ?)", {db, uf, ano});
        // "BALCO TIPO D_C IDENTIFICADOR" ("-" is NULL)
        for (const QString& c : contas) {
            const QStringList p = c.split(QLatin1Char(' '));
            // Each account needs all four blank-separated parts, as the parts are read by
            // position. BALCO does not pass through here, so "-" means NULL only in the other
            // three.
            auto campo = [&](int i) { return p.at(i) == QLatin1String("-") ? fb::Value() : fb::Value(p.at(i)); };
            // ESPECIFIC and GRUPO are filled with '1' in every account. The filled GRUPO is what
            // lets the PB case of 2024 expect False.
            tr.execute("INSERT INTO CONPLA_TCE (DB, BALCO, TIPO, D_C, IDENTIFICADOR_SUP_FINAN, ESPECIFIC, GRUPO) "
                       "VALUES (?, ?, ?, ?, ?, '1', '1')",
                       {db, p.at(0), campo(1), campo(2), campo(3)});
        }
        tr.commit();
        return std::make_unique<TVerificacoesCadastro>(nullptr, QStringLiteral("1"), banco.file(), QString(), planoPadrao, db);
    }
    fbtest::TempDatabase banco;
    // The fixture is created anew for each test, so the numbering starts again at 1 together with
    // a new database.
    int ultimo = 0;
};

TEST_F(PlanoTCE, SondasPorEstadoEExercicio)
{
    struct Caso
    {
        const char* uf;
        const char* ano;
        bool planoPadrao;
        QStringList contas;
        bool atualiza;
    };
    // One account that satisfies the probe for an empty chart and matches no other pattern used
    // here, so the probes of the state and exercise decide the result.
    const QStringList comum = {"111110100 A D F"};
    // Many cases come in pairs that differ in one condition. The account 231100000 without
    // identifier asks for a refresh in 2015 but not in 2024, outside the 2013 to 2023 range. RS in
    // 2018 and 2024 falls between and after its probe ranges and stays False. SC in 2021 depends
    // on the standard-plan flag alone.
    const Caso casos[] = {
        {"SC", "2024", false, {}, true},
        {"MT", "2015", false, {}, true},
        {"SC", "2024", false, comum, false},
        {"MT", "2026", false, comum, true},
        {"MT", "2026", false, {"211110104010000 A C P"}, false},
        {"MT", "2015", false, comum, false},
        {"MT", "2015", false, {"218810101 A C -"}, false},
        {"MT", "2015", false, {"231100000 A C -"}, true},
        {"MT", "2024", false, {"231100000 A C -", "211110104010000 A C P"}, false},
        {"PR", "2024", false, comum, false},
        {"PR", "2024", false, {"111110100 A D F", "332310000 S C F"}, true},
        {"RS", "2021", false, comum, true},
        {"RS", "2021", false, {"621100000 A X F"}, false},
        {"RS", "2018", false, comum, false},
        {"RS", "2024", false, comum, false},
        {"PE", "2024", false, {"237 A C -"}, true},
        {"PE", "2024", false, {"237 A C P"}, false},
        {"SC", "2021", true, comum, true},
        {"SC", "2021", true, {"411219900 A C F"}, false},
        {"SC", "2021", false, comum, false},
        {"PB", "2024", false, comum, false},
        {"BA", "2024", false, comum, true},
        {"BA", "2024", false, {"6221100000000 A C F"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano + (c.planoPadrao ? " plano padrão " : " ")
                     + c.contas.join(QLatin1Char(',')).toStdString());
        auto v = validador(c.uf, c.ano, c.planoPadrao, c.contas);
        EXPECT_EQ(v->VERIFICA_SE_ATUALIZA_PLANO(), c.atualiza);
        // Checked for every row, so it covers the early return of a refresh probe as well as the
        // full walk.
        EXPECT_FALSE(v->Conexao.connected()) << "the check closes the connections";
    }
}

// The chart must hold an account: with an empty one the first probe would return True before
// "20X5" is ever read. Here the second probe, which has bounds, reads the exercise and raises, and
// the connections must still end up closed.
TEST_F(PlanoTCE, ExercicioIlegivelFechaAsConexoes)
{
    auto v = validador("MT", "20X5", false, {"111110100 A D F"});
    EXPECT_THROW(v->VERIFICA_SE_ATUALIZA_PLANO(), ErroConversao);
    EXPECT_FALSE(v->Conexao.connected());
}

} // namespace

} // namespace teste_planotce
