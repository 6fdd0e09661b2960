// The fund-source validator over real exercise databases (the program's schema, CADCLI rows
// made per case), and its federal STN tables by exercise.
#include "rules/sources/verificacoescadastro.h"

#include "app/shared/erros.h"

#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_verificacoescadastro {

using namespace orvek;
using namespace orvek::rules;

namespace {

// One CADCLI row to insert. The texts are stored exactly as given, so a case can store "mt" and
// check that the validator answers "MT".
struct Cliente
{
    int db;
    QString est;
    QString mexer;
};

// A fresh exercise database with the given CADCLI rows.
class Exercicio
{
public:
    // Writes through an attachment local to the constructor, gone before the first validator opens
    // its own connection to the same file.
    explicit Exercicio(const QList<Cliente>& clientes)
    {
        fb::Attachment att(banco.params());
        fb::Transaction tr(att);
        // Only the partition, state and exercise vary by case. The three fixed literals are the
        // values LeOClienteDaParticao expects back from GetCGC, GetPCASP and GetCORR_EXTRA.
        for (const Cliente& c : clientes)
            tr.execute("INSERT INTO CADCLI (DB, EST, MEXER, CGC, PCASP, CORR_EXTRA) VALUES (?, ?, ?, "
                       "'01.234.567/0001-89', 'S', 'N')",
                       {c.db, c.est, c.mexer});
        // The validator reads through another attachment, which sees these rows only once they are
        // committed.
        tr.commit();
    }
    // Each call builds a new validator, which reads CADCLI again. The chart-of-accounts connection
    // text is left empty, so these validators serve only operations on the exercise database or on
    // none.
    std::unique_ptr<TVerificacoesCadastro> validador(int db)
    {
        return std::make_unique<TVerificacoesCadastro>(nullptr, QStringLiteral("1"), banco.file(), QString(), false, db);
    }
    // Must outlive the validators connected to it. The tests declare the Exercicio first, so
    // reverse destruction order removes a validator, or the QObject that owns it, before the
    // database.
    fbtest::TempDatabase banco;
};

// Reads a session variable on the attachment behind the given connection, in a transaction of its
// own. An unset variable comes back as an empty text, so callers can't tell it from one set to
// empty.
QString contexto(app::TFDConnection& c, const QString& nome)
{
    fb::Transaction tr(c.attachment());
    fb::Statement st(tr, QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', ?) FROM RDB$DATABASE"));
    st.bind(0, nome);
    st.execute();
    // RDB$DATABASE holds exactly one row, so the fetch must succeed. The check is an EXPECT
    // because the fatal ASSERT form doesn't compile in a function that returns a value.
    EXPECT_TRUE(st.fetch());
    const QString v = st.value(0).toStringOrEmpty();
    st.close();
    tr.commit();
    return v;
}

// ---------------------------------------------------------------- construction and partition

struct CasoCriacao
{
    int db;
    QString mexer; // expected
    QString uf;    // expected
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of its type; otherwise a failing case would be printed as raw bytes.
void PrintTo(const CasoCriacao& c, std::ostream* os)
{
    *os << "DB " << c.db;
}

class CriacaoPorParticao : public ::testing::TestWithParam<CasoCriacao>
{};

TEST_P(CriacaoPorParticao, LeOClienteDaParticao)
{
    const CasoCriacao& c = GetParam();
    // The two rows differ in state and exercise, so reading the wrong partition's row would show
    // in either value.
    Exercicio ex({{0, "mt", "2025"}, {1, "SP", "2021"}});
    auto v = ex.validador(c.db);
    EXPECT_EQ(v->GetMexer(), c.mexer);
    EXPECT_EQ(v->GetUF(), c.uf);
    EXPECT_EQ(v->GetDB(), c.db);
    // For partition 7 no row matches: the exercise and state stay empty while GetDB still answers
    // 7, and the fixed columns have nothing to be compared with.
    if (!c.mexer.isEmpty()) {
        EXPECT_EQ(v->GetCGC(), "01.234.567/0001-89");
        EXPECT_EQ(v->GetPCASP(), "S");
        EXPECT_EQ(v->GetCORR_EXTRA(), "N");
    }
}

INSTANTIATE_TEST_SUITE_P(Particoes, CriacaoPorParticao,
                         ::testing::Values(CasoCriacao{0, "2025", "MT"}, // partition 0 is a real partition
                                           CasoCriacao{1, "2021", "SP"},
                                           CasoCriacao{7, "", ""})); // no row: nothing read, no error

TEST(VerificacoesCadastro, ParticaoNegativaComVariosClientesERecusada)
{
    // The rows differ only in partition: it is their number, not conflicting contents, that makes
    // -1 ambiguous.
    Exercicio ex({{0, "MT", "2025"}, {1, "MT", "2025"}});
    try {
        // The refusal comes from the constructor itself, so FAIL is reached only when nothing is
        // thrown. An exception of another type isn't caught here and also fails the test.
        ex.validador(-1);
        FAIL() << "a negative partition over two clients must be refused";
    } catch (const ErroBancoDados& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Necessário informar o DB no construtor da classe “TVerificacoesCadastro” do Projeto!");
    }
}

TEST(VerificacoesCadastro, ParticaoNegativaComUmClienteUsaEssaLinha)
{
    // The only row belongs to partition 3, so -1 can find it only by taking whichever single row
    // exists.
    Exercicio ex({{3, "mt", "2024"}});
    auto v = ex.validador(-1);
    EXPECT_EQ(v->GetMexer(), "2024");
    EXPECT_EQ(v->GetUF(), "MT");
}

TEST(VerificacoesCadastro, SemClienteOExercicioNaoEUmNumero)
{
    Exercicio ex({{0, "MT", "2025"}});
    // Construction succeeds although partition 4 has no row. The exercise stays empty, and the
    // error appears only when an operation needs it as a number.
    auto v = ex.validador(4);
    EXPECT_THROW(v->VALIDA_FONTESTN("1.500"), ErroConversao);
    EXPECT_THROW(v->RETORNA_LISTA_FONTE_STN(), ErroConversao);
    EXPECT_THROW(v->VALIDA_COMPL_FONTESTN("1111"), ErroConversao);
}

class ContextoDaConexao : public ::testing::TestWithParam<int>
{};

TEST_P(ContextoDaConexao, VoltaDepoisDeFecharAsConexoes)
{
    const int db = GetParam();
    // A negative partition still needs a client to read, so case -1 gets a single row under
    // partition 0; the other cases get a row under their own number.
    Exercicio ex({{db < 0 ? 0 : db, "MT", "2025"}});
    auto v = ex.validador(db);
    // The context must carry the partition as it was passed: "-1" stays "-1" and isn't replaced by
    // the 0 of the row found.
    const QString esperado = QString::number(db);
    EXPECT_TRUE(v->Conexao.connected()) << "connected at construction";
    EXPECT_FALSE(v->ConexaoPCASP.connected());
    EXPECT_FALSE(v->ConexaoAnt.connected());
    EXPECT_EQ(contexto(v->ConexaoExercicio(), "_DB"), esperado);
    EXPECT_EQ(contexto(v->ConexaoExercicio(), "SESSION_LOG"), "N");

    {
        // A mark of this session: gone after the reconnect, while the object's context is back.
        fb::Transaction tr(v->Conexao.attachment());
        tr.execute("EXECUTE PROCEDURE SET_CONTEXTO('ORVEK_MARCA', 'sim')");
        tr.commit();
    }
    // Still finding the mark shows that ConexaoExercicio reuses an open connection. Without this
    // check, the empty mark after the close would prove nothing.
    EXPECT_EQ(contexto(v->ConexaoExercicio(), "ORVEK_MARCA"), "sim");
    v->FechaConexoes();
    // Looks at the member directly, because asking through ConexaoExercicio would reconnect and
    // hide the closed state.
    EXPECT_FALSE(v->Conexao.connected());
    EXPECT_EQ(contexto(v->ConexaoExercicio(), "ORVEK_MARCA"), "") << "a new attachment";
    EXPECT_EQ(contexto(v->ConexaoExercicio(), "_DB"), esperado);
    EXPECT_EQ(contexto(v->ConexaoExercicio(), "SESSION_LOG"), "N");
}

INSTANTIATE_TEST_SUITE_P(Particoes, ContextoDaConexao, ::testing::Values(0, -1, 3));

TEST(VerificacoesCadastro, AFabricaCriaOValidadorDoDono)
{
    Exercicio ex({{2, "MT", "2024"}});
    QObject dono;
    const app::FabricaVerificacoesCadastro fabrica = FabricaVerificacoes();
    // The maker's argument order isn't the constructor's: owner, partition, standard-plan flag,
    // chart of accounts, exercise database, company. Distinct values make a swapped pair visible
    // below. The chart-of-accounts path doesn't exist, which also shows that creation doesn't
    // connect to it.
    QObject* o = fabrica(&dono, 2, true, QStringLiteral("/nao/existe/TCE_PCASP.FDB"), ex.banco.file(), QStringLiteral("15"));
    auto* v = qobject_cast<TVerificacoesCadastro*>(o);
    // Fatal, since the lines after it dereference the pointer.
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->parent(), &dono);
    EXPECT_EQ(v->GetDB(), 2);
    EXPECT_TRUE(v->GetUtilizaPlanoPadrao());
    EXPECT_EQ(v->GetEmpresa(), "15");
    EXPECT_EQ(v->GetMexer(), "2024");
    EXPECT_EQ(v->ConexaoPCASP.params().database, "/nao/existe/TCE_PCASP.FDB");
}

TEST(VerificacoesCadastro, FalhaDeConexaoPropagaSemObjeto)
{
    QObject dono;
    // The owner is passed in, yet must end up without children: when a constructor throws, its
    // QObject base is destroyed and leaves the parent's list.
    EXPECT_ANY_THROW(FabricaVerificacoes()(&dono, 0, false, QString(), QStringLiteral("/nao/existe/EXERC.FDB"), QString()));
    EXPECT_TRUE(dono.children().isEmpty());
}

// ---------------------------------------------------------------- federal STN codes

struct CasoSTN
{
    // Stored as MEXER, from which the validator takes the exercise that selects the table.
    QString ano;
    QString codigo;
    bool valido;
};

void PrintTo(const CasoSTN& c, std::ostream* os)
{
    *os << c.ano.toStdString() << " '" << c.codigo.toStdString() << "'";
}

class FonteSTN : public ::testing::TestWithParam<CasoSTN>
{};

TEST_P(FonteSTN, Valida)
{
    const CasoSTN& c = GetParam();
    // The exercise is read at construction, so every case needs its own database and validator.
    Exercicio ex({{0, "MT", c.ano}});
    EXPECT_EQ(ex.validador(0)->VALIDA_FONTESTN(c.codigo), c.valido);
}

// Many cases sit on both sides of a table change: "1.502" is refused in 2022 and accepted in 2023,
// "1.762" turns valid in 2025 and "1.863" in 2026. In 2018 even "abc" passes. "1500" without its
// point is accepted in 2022, and "99999999999", too large for a 32-bit integer, is refused without
// an exception.
INSTANTIATE_TEST_SUITE_P(
    PorExercicio, FonteSTN,
    ::testing::Values(
        CasoSTN{"2018", "", true}, CasoSTN{"2018", "abc", true}, CasoSTN{"2019", "", false},
        CasoSTN{"2019", "1.001.0000", true}, CasoSTN{"2019", "2.990.0000", true}, CasoSTN{"2019", "9.001.0000", false},
        CasoSTN{"2019", "1.410.0111", true}, CasoSTN{"2019", "1.420.0391", true}, CasoSTN{"2019", "1.410.0391", false},
        CasoSTN{"2019", "1.214.2100", false}, CasoSTN{"2020", "1.410.0111", false}, CasoSTN{"2020", "1.410.0000", true},
        CasoSTN{"2020", "1.214.2100", true}, CasoSTN{"2020", "2.962.0000", true}, CasoSTN{"2020", "1.129.0060", false},
        CasoSTN{"2021", "1.129.0060", true}, CasoSTN{"2021", "2.460.0000", true}, CasoSTN{"2021", "1.500", false},
        CasoSTN{"2022", "1.500", true}, CasoSTN{"2022", "1500", true}, CasoSTN{"2022", "9.899", true},
        CasoSTN{"2022", "3.500", false}, CasoSTN{"2022", "1.500.0000", false}, CasoSTN{"2022", "1.502", false},
        CasoSTN{"2022", "1.545", false}, CasoSTN{"2022", "99999999999", false}, CasoSTN{"2023", "1.502", true},
        CasoSTN{"2023", "1.503", false}, CasoSTN{"2024", "1.503", true}, CasoSTN{"2024", "1.762", false},
        CasoSTN{"2025", "1.762", true}, CasoSTN{"2025", "2.762", true}, CasoSTN{"2025", "9.762", true},
        CasoSTN{"2025", "1.863", false}, CasoSTN{"2026", "1.863", true}, CasoSTN{"2026", "2.863", true},
        CasoSTN{"2026", "9.863", true}, CasoSTN{"2031", "9.863", true}, CasoSTN{"2031", "1.864", false}));

class ComplementoSTN : public ::testing::TestWithParam<CasoSTN>
{};

TEST_P(ComplementoSTN, Valida)
{
    const CasoSTN& c = GetParam();
    Exercicio ex({{0, "MT", c.ano}});
    EXPECT_EQ(ex.validador(0)->VALIDA_COMPL_FONTESTN(c.codigo), c.valido);
}

// Codes can also leave the table: "3120" is accepted in 2020, while "3210" is refused in 2022. For
// 2025, "2309" and "2310" mark an upper edge.
INSTANTIATE_TEST_SUITE_P(
    PorExercicio, ComplementoSTN,
    ::testing::Values(CasoSTN{"2020", "3120", true}, CasoSTN{"2020", "1120", false}, CasoSTN{"2021", "1125", true},
                      CasoSTN{"2021", "1001", false}, CasoSTN{"2022", "1001", true}, CasoSTN{"2022", "3210", false},
                      CasoSTN{"2023", "3220", true}, CasoSTN{"2023", "1010", false}, CasoSTN{"2024", "3221", true},
                      CasoSTN{"2024", "2211", false}, CasoSTN{"2025", "2211", true}, CasoSTN{"2025", "2309", true},
                      CasoSTN{"2025", "2310", false}, CasoSTN{"2025", "5001", true}, CasoSTN{"2025", "1071", false},
                      CasoSTN{"2026", "1071", true}, CasoSTN{"2026", "1072", true}, CasoSTN{"2026", "", false},
                      CasoSTN{"2026", "99999999999", false}));

struct CasoLista
{
    QString ano;
    int quantos;
    // Expected beginning of the list; empty means the list itself must be empty.
    QString inicio;
};

void PrintTo(const CasoLista& c, std::ostream* os)
{
    *os << c.ano.toStdString();
}

class ListaSTN : public ::testing::TestWithParam<CasoLista>
{};

TEST_P(ListaSTN, DoExercicio)
{
    const CasoLista& c = GetParam();
    Exercicio ex({{0, "MT", c.ano}});
    auto v = ex.validador(0);
    const QString lista = v->RETORNA_LISTA_FONTE_STN();
    // Every text starts with an empty one, so startsWith alone would accept any list for 2018.
    if (c.inicio.isEmpty())
        EXPECT_TRUE(lista.isEmpty()) << lista.left(60).toStdString();
    else
        EXPECT_TRUE(lista.startsWith(c.inicio)) << lista.left(60).toStdString();
    // Splitting an empty text gives one empty item, which would count as 1 where 2018 expects 0.
    const QStringList codigos = lista.isEmpty() ? QStringList() : lista.split(QStringLiteral(", "));
    EXPECT_EQ(codigos.size(), c.quantos);
    // Ties the two operations together: each listed code, without its quotes, must be accepted for
    // the same exercise. "'1.500'" has 7 characters, so mid(1, 5) gives "1.500".
    for (const QString& codigo : codigos) {
        ASSERT_TRUE(codigo.startsWith('\'') && codigo.endsWith('\'')) << codigo.toStdString();
        EXPECT_TRUE(v->VALIDA_FONTESTN(codigo.mid(1, codigo.size() - 2))) << codigo.toStdString();
    }
    // The reverse doesn't hold: "1.762" is valid from 2025 and "1.863" from 2026, yet neither is
    // listed. This is also why 2025 and 2026 both expect 285 codes.
    EXPECT_FALSE(codigos.contains("'1.762'"));
    EXPECT_FALSE(codigos.contains("'1.863'"));
}

INSTANTIATE_TEST_SUITE_P(PorExercicio, ListaSTN,
                         ::testing::Values(CasoLista{"2018", 0, ""},
                                           CasoLista{"2019", 184, "'1.001.0000', '1.090.0000', '1.111.0000'"},
                                           CasoLista{"2020", 130, "'1.001.0000', '1.090.0000'"},
                                           CasoLista{"2021", 142, "'1.001.0000'"},
                                           CasoLista{"2022", 237, "'1.500', '1.501', '1.540'"},
                                           CasoLista{"2023", 258, "'1.500', '1.501', '1.502', '1.540'"},
                                           CasoLista{"2024", 267, "'1.500', '1.501', '1.502', '1.503', '1.540'"},
                                           CasoLista{"2025", 285, "'1.500'"}, CasoLista{"2026", 285, "'1.500'"}));

TEST(VerificacoesCadastro, ListaDe2025TerminaNaOrigemCondicionada)
{
    // "9.762" passes VALIDA_FONTESTN in 2025 but must stay out of the list, so the list can't be
    // rebuilt from what the validation accepts.
    Exercicio ex({{0, "MT", "2025"}});
    const QString lista = ex.validador(0)->RETORNA_LISTA_FONTE_STN();
    EXPECT_TRUE(lista.contains("'9.804'"));
    EXPECT_TRUE(lista.endsWith("'9.899'"));
    EXPECT_FALSE(lista.contains("'9.762'"));
}

} // namespace

} // namespace teste_verificacoescadastro
