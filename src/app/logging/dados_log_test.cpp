/*
 * Checks how changes to database records become audit rows in LOG_DB, first as pure text and then
 * against a temporary Firebird database. The text tests feed hand-made deltas to the formatting
 * functions and compare whole strings, so a change of wording or spacing there shows up as a
 * failure. The database tests share a fixture that fixes the program, machine and user details,
 * creates a test table and a user row, and reads the log back through its own transactions. Those
 * tests take one of two paths: with the logging trigger dropped, the application writes the row
 * itself; with it in place, the application sets session variables and the trigger writes the row.
 * The last group drives the session log object, which sets those variables, switches logging on
 * and off and adds free entries.
 */
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/logging/dados_log.h"
#include "app/logging/logambiente.h"
#include "app/logging/logdbclasse.h"
#include "app/shared/erros.h"

#include "components/ecripto.h"
#include "components/everror.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_dados_log {

namespace {

// Goes through Decimal rather than double, so that a literal such as 1234.5678 reaches the code
// under test as an exact decimal.
fb::Value dec(const char* s)
{
    return fb::Value(Decimal::fromString(QString::fromLatin1(s)));
}

// ---------------------------------------------------------------------------------------------
// Texts of the LOG column, without a database.

struct Formato
{
    // Printed after a failed comparison, since the table runs in one loop and the line number
    // alone would not tell which row failed.
    const char* caso;
    TipoCampoLog tipo;
    // Two kinds of absence are kept apart here: nullopt means the field was never assigned, while
    // an fb::Value() holds a database null.
    std::optional<fb::Value> valor;
    QString esperado;
};

TEST(AuditTextTest, ValuesAreFormattedByFieldType)
{
    // Unassigned, null and empty text all give "Em branco". Numeric fields take two decimals, a
    // point and no thousands separator, so 1234.5678 becomes 1234.57 and 1234567.1 becomes
    // 1234567.10. The largeint 9007199254740993 is 2^53 + 1, which a double cannot hold, so
    // formatting it through floating point would change the last digit. A type of Outro gives an
    // empty string even though a value is present.
    const Formato casos[] = {
        {"unassigned", TipoCampoLog::Texto, std::nullopt, QStringLiteral("Em branco")},
        {"null", TipoCampoLog::Integer, fb::Value(), QStringLiteral("Em branco")},
        {"empty text", TipoCampoLog::Texto, fb::Value(QString()), QStringLiteral("Em branco")},
        {"text", TipoCampoLog::Texto, fb::Value(QStringLiteral("Lei 12/2026")), QStringLiteral("Lei 12/2026")},
        {"memo", TipoCampoLog::Memo, fb::Value(QStringLiteral("a\nb")), QStringLiteral("a\nb")},
        {"currency decimal", TipoCampoLog::Currency, dec("12.5"), QStringLiteral("12.50")},
        {"bcd rounds", TipoCampoLog::FmtBCD, dec("1234.5678"), QStringLiteral("1234.57")},
        {"bcd no thousands", TipoCampoLog::FmtBCD, dec("1234567.1"), QStringLiteral("1234567.10")},
        {"float double", TipoCampoLog::Float, fb::Value(1234.5), QStringLiteral("1234.50")},
        {"negative", TipoCampoLog::Currency, dec("-0.5"), QStringLiteral("-0.50")},
        {"integer", TipoCampoLog::Integer, fb::Value(42), QStringLiteral("42")},
        {"largeint", TipoCampoLog::LargeInt, fb::Value(9007199254740993LL), QStringLiteral("9007199254740993")},
        {"date", TipoCampoLog::Data, fb::Value(QDate(2026, 12, 31)), QStringLiteral("31/12/2026")},
        {"time", TipoCampoLog::Hora, fb::Value(QTime(8, 5, 9)), QStringLiteral("08:05:09")},
        {"timestamp", TipoCampoLog::DataHora, fb::Value(QDateTime(QDate(2026, 1, 2), QTime(13, 4, 5))),
         QStringLiteral("02/01/2026 13:04:05")},
        {"boolean", TipoCampoLog::Booleano, fb::Value(true), QStringLiteral("True")},
        {"other", TipoCampoLog::Outro, fb::Value(QStringLiteral("x")), QString()},
    };
    for (const Formato& c : casos)
        EXPECT_EQ(TdmLog::FormataValorLog(c.tipo, c.valor), c.esperado) << c.caso;
}

// The old value comes before the new one. Pass nullopt for a side that was not assigned and
// fb::Value() for one set to null; the delta code treats the two differently.
CampoDelta campo(const char* nome, TipoCampoLog tipo, std::optional<fb::Value> velho, std::optional<fb::Value> novo)
{
    return CampoDelta{QString::fromLatin1(nome), tipo, std::move(velho), std::move(novo)};
}

// TextoChave joins an old and a new part according to the update kind. The four deltas below cover
// an unchanged key, an insert, a changed key and a delta that lacks the key fields.
TEST(AuditTextTest, KeyTextFollowsTheUpdateKind)
{
    const QStringList pk{QStringLiteral("PK_X"), QStringLiteral("DB")};
    DeltaRegistro semTrocaDeChave;
    // NOME changes but neither key field has a new value, so a modification shows just the old
    // key, the same text as a deletion.
    semTrocaDeChave.campos = {campo("PK_X", TipoCampoLog::Integer, fb::Value(5), std::nullopt),
                              campo("DB", TipoCampoLog::Integer, fb::Value(2), std::nullopt),
                              campo("NOME", TipoCampoLog::Texto, fb::Value("a"), fb::Value("b"))};
    EXPECT_EQ(TdmLog::TextoChave(ukModify, semTrocaDeChave, pk, "Old PK:", " -> New PK:"),
              QStringLiteral("Old PK: PK_X=5 DB=2"));
    EXPECT_EQ(TdmLog::TextoChave(ukDelete, semTrocaDeChave, pk, "Old PK:", " -> New PK:"),
              QStringLiteral("Old PK: PK_X=5 DB=2"));

    DeltaRegistro incluido;
    // DB is in the key list but absent from the delta, and a missing field is written as -1, hence
    // PK_X=7 DB=-1.
    incluido.campos = {campo("PK_X", TipoCampoLog::Integer, std::nullopt, fb::Value(7))};
    EXPECT_EQ(TdmLog::TextoChave(ukInsert, incluido, pk, "Old PK:", " -> New PK:"),
              QStringLiteral(" -> New PK: PK_X=7 DB=-1"));

    DeltaRegistro trocaChave;
    // One key field with a new value is enough to add the new part, which then lists the whole
    // key. DB is in the delta without a new value, so it reads "Em branco" there, not the -1 given
    // to a field the delta lacks.
    trocaChave.campos = {campo("PK_X", TipoCampoLog::Integer, fb::Value(5), fb::Value(6)),
                         campo("DB", TipoCampoLog::Integer, fb::Value(2), std::nullopt)};
    EXPECT_EQ(TdmLog::TextoChave(ukModify, trocaChave, pk, "Old PK:", " -> New PK:"),
              QStringLiteral("Old PK: PK_X=5 DB=2 -> New PK: PK_X=6 DB=Em branco"));

    DeltaRegistro semChave;
    semChave.campos = {campo("NOME", TipoCampoLog::Texto, std::nullopt, fb::Value("a"))};
    EXPECT_EQ(TdmLog::TextoChave(ukInsert, semChave, pk, "Old PK:", " -> New PK:"),
              QStringLiteral(" -> New PK: PK_X=-1 DB=-1"));
}

// MontaDeltaRegistro compares old and new row values by position, so names, types and both value
// lists must run in the same order.
TEST(AuditTextTest, DeltaFromRowValuesAssignsOnlyChangedFields)
{
    const QStringList nomes{QStringLiteral("PK_X"), QStringLiteral("NOME"), QStringLiteral("VALOR")};
    const QList<TipoCampoLog> tipos{TipoCampoLog::Integer, TipoCampoLog::Texto, TipoCampoLog::FmtBCD};
    // Three outcomes in one row: PK_X is equal and stays unassigned, NOME goes from "a" to null
    // and so is assigned a null, and VALOR differs in scale but not in amount.
    const DeltaRegistro m = MontaDeltaRegistro(ukModify, nomes, tipos, {fb::Value(1), fb::Value("a"), dec("1.00")},
                                               {fb::Value(1), fb::Value(), dec("1.0")});
    ASSERT_EQ(m.campos.size(), 3);
    EXPECT_FALSE(m.campos[0].novo.has_value());
    // The assertion must come before the next line, which dereferences the optional.
    ASSERT_TRUE(m.campos[1].novo.has_value());
    EXPECT_TRUE(m.campos[1].novo->isNull());
    EXPECT_FALSE(m.campos[2].novo.has_value()); // 1.00 == 1.0
    // An insert has no old row, so the old list may be empty; the fields then carry no old value.
    const DeltaRegistro i = MontaDeltaRegistro(ukInsert, nomes, tipos, {}, {fb::Value(1), fb::Value("a"), dec("2")});
    EXPECT_FALSE(i.campos[0].velho.has_value());
    EXPECT_TRUE(i.campos[2].novo.has_value());
}

TEST(AuditTextTest, PermissionListingTakesTheSuitePositions)
{
    QString perm;
    // Builds 29 distinguishable positions: 1 to 26 are A to Z, and 27, 28 and 29 start over as A,
    // B and C. The letter at the end of a line therefore tells which position it was read from.
    for (int i = 1; i <= 29; ++i)
        perm += QChar(u'A' + (i - 1) % 26);
    QStringList linhas;
    TdmLog::ListaPermissoesModulos(QStringLiteral("New"), perm, linhas);
    // An empty line and the heading come first, so position 1 sits at index 2. Position 25 is left
    // out, which makes 28 permission lines at indexes 2 to 29, with the closing line at index 30.
    ASSERT_EQ(linhas.size(), 32);
    EXPECT_EQ(linhas.first(), QString());
    EXPECT_EQ(linhas.at(1), QStringLiteral("----- Permissões de Módulos -> Início New -----------------------"));
    EXPECT_TRUE(linhas.at(2).endsWith(QStringLiteral(" = A")));
    EXPECT_TRUE(linhas.at(25).endsWith(QStringLiteral(" = X"))); // position 24
    EXPECT_TRUE(linhas.at(26).endsWith(QStringLiteral(" = Z"))); // position 26 (25 skipped)
    // The last two positions are listed in swapped order, 29 before 28, so the letters read C and
    // then B.
    EXPECT_TRUE(linhas.at(28).endsWith(QStringLiteral(" = C"))); // position 29
    EXPECT_TRUE(linhas.at(29).endsWith(QStringLiteral(" = B"))); // position 28
    EXPECT_EQ(linhas.at(30), QStringLiteral("----- Permissões de Módulos -> Fim New -------------------"));
    QStringList curtas;
    // The text holds one character, so index 3, which is position 2, must still produce a line,
    // with nothing after the equals sign.
    TdmLog::ListaPermissoesModulos(QStringLiteral("Old"), QStringLiteral("S"), curtas);
    EXPECT_TRUE(curtas.at(3).endsWith(QStringLiteral(" = "))); // beyond the text
}

// ---------------------------------------------------------------------------------------------
// On a real database.

void ddl(fb::Attachment& att, const QString& sql)
{
    // Runs in a transaction of its own and commits at once, because other transactions can use the
    // new or dropped object only after the commit.
    fb::Transaction tr(att);
    tr.execute(sql);
    tr.commit();
}

// Gives each test a fresh database, an attachment and a connection over it. The logging trigger is
// still in place after SetUp; tests that expect the application to write the row must call
// semTriggers first.
class AuditDbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The environment is shared by the whole process, so it is reset before the fixed values
        // go in; otherwise labels or a signing key set by an earlier test would carry over.
        logAmbiente() = LogAmbiente{};
        logAmbiente().caminhoExe = QStringLiteral("/opt/orvek9/ORVEK9");
        logAmbiente().versaoExe = QStringLiteral("9.1.2");
        // The machine name, address and system user are supplied as functions, so a test can
        // replace one with a lambda and the result does not depend on the machine it runs on.
        logAmbiente().nomeComputador = [] { return QStringLiteral("ESTACAO01"); };
        logAmbiente().enderecoIP = [] { return QStringLiteral("10.0.0.7"); };
        logAmbiente().usuarioSO = [] { return QStringLiteral("contador"); };
        db = std::make_unique<fbtest::TempDatabase>();
        att = std::make_unique<fb::Attachment>(db->params());
        conexao = std::make_unique<orvek::app::TFDConnection>(*att);
        // The primary key and the unique constraint both matter: the log text opens with one line
        // for each, and the IXU prefix of the constraint's name appears in it as UNQ_IXU.
        ddl(*att, QStringLiteral("CREATE TABLE ZLOG_TESTE (PK_ZLOG_TESTE INTEGER NOT NULL PRIMARY KEY, DB INTEGER, "
                                 "NOME VARCHAR(60), VALOR NUMERIC(15,2), DATA DATE, "
                                 "CONSTRAINT IXU_ZLOG_TESTE UNIQUE (NOME))"));
        // SENHA is created only when the temporary database does not already have it. The query
        // gives a null value when no such relation is found.
        const fb::Value temSenha = fb::Transaction(*att).queryValue(
            QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SENHA'"));
        if (temSenha.isNull())
            ddl(*att, QStringLiteral("CREATE TABLE SENHA (CODIGO VARCHAR(40), LOGIN VARCHAR(30), NOME VARCHAR(80), "
                                     "CPF VARCHAR(18), PERMISSAO VARCHAR(200), DB INTEGER)"));
        fb::Transaction tr(*att);
        // The user that the lookups by name, login or CODIGO are expected to find, in partition 1.
        // The CPF is stored with punctuation because the log must keep it that way.
        tr.execute(QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME, CPF, DB) VALUES ('1', 'joao', 'JOAO DA SILVA', "
                                  "'123.456.789-09', 1)"));
        tr.commit();
    }

    // With this trigger present, GravaLogDB sets the session context and writes no row. Call it
    // before the first GravaLogDB of a test that checks rows written by the application.
    void semTriggers() { ddl(*att, QStringLiteral("DROP TRIGGER TLOG_CADCLI")); }

    // One row of LOG_DB as the tests read it. The members must stay in the order of the SELECT in
    // linhas, which fills them by position.
    struct LinhaLog
    {
        // Read through toStringOrEmpty, so a null column and an empty one look the same here; a
        // test that must tell them apart queries the column itself.
        QString usuario, cpf, acao, tabela, log, nomeArq, versaoArq, caminhoArq;
        // Kept as raw values so that a test can check for null.
        fb::Value sql, db, pk;
    };
    // Reads through a new transaction, so the change under test must be committed first to be
    // seen. Ordering by ID makes r[0] the first row written.
    QList<LinhaLog> linhas()
    {
        QList<LinhaLog> r;
        fb::Transaction tr(*att);
        fb::Statement st(tr, QStringLiteral("SELECT USUARIO, CPF, ACAO, TABELA, LOG, NOMEARQ, VERSAOARQ, CAMINHOARQ, "
                                            "SQL, DB, PK_LOG_DB FROM LOG_DB ORDER BY ID"));
        st.execute();
        while (st.fetch())
            r.append({st.value(0).toStringOrEmpty(), st.value(1).toStringOrEmpty(), st.value(2).toStringOrEmpty(),
                      st.value(3).toStringOrEmpty(), st.value(4).toStringOrEmpty(), st.value(5).toStringOrEmpty(),
                      st.value(6).toStringOrEmpty(), st.value(7).toStringOrEmpty(), st.value(8), st.value(9), st.value(10)});
        return r;
    }
    // USER_SESSION variables belong to the connection, not to a transaction, so a new transaction
    // on the same attachment can read what the log set earlier. An unset variable comes back as
    // null and is returned as an empty string.
    QString contexto(const char* nome)
    {
        fb::Transaction tr(*att);
        return tr
            .queryValue(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', ?) FROM RDB$DATABASE"),
                        {QString::fromLatin1(nome)})
            .toStringOrEmpty();
    }

    // The log works in the unit of work over the change's transaction, as the apply's hook
    // hands it (kept to the connection's partition).
    template <typename F>
    decltype(auto) naUnidade(fb::Transaction& tr, F&& f)
    {
        // Whatever the callable returns is passed on, which lets cpfDe return its optional through
        // here and acertaUsuario return nothing.
        return conexao->emTrabalhoSobre(tr, std::forward<F>(f));
    }
    // An empty cpf asks the log to find one for the user; nullopt means that none was found.
    std::optional<QString> cpfDe(TdmLog& dm, fb::Transaction& tr, const QString& usuario, const QString& cpf)
    {
        return naUnidade(tr, [&](orvek::app::UnidadeTrabalho& u) { return dm.getUsuarioCPF(u, usuario, cpf); });
    }
    void acertaUsuario(TdmLog& dm, fb::Transaction& tr, const QString& login, const QString& usuario, const QString& cpf)
    {
        naUnidade(tr, [&](orvek::app::UnidadeTrabalho& u) { dm.setUsuarioCPF(u, login, usuario, cpf); });
    }

    // The declaration order matters: members are destroyed in reverse, so the connection goes
    // before the attachment it refers to, and the attachment before its database.
    std::unique_ptr<fbtest::TempDatabase> db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<orvek::app::TFDConnection> conexao; // over att
};

TEST_F(AuditDbTest, InsertWritesOneRowWithKeysValuesAndProgram)
{
    semTriggers();
    TdmLog dm;
    fb::Transaction tr(*att);
    // The change and its audit row share the transaction tr, and a single commit below makes both
    // permanent.
    tr.execute(QStringLiteral("INSERT INTO ZLOG_TESTE (PK_ZLOG_TESTE, DB, NOME, VALOR) VALUES (10, 1, 'Lei 1', 12.5)"));
    DeltaRegistro d;
    // DATA is inserted as null and must not appear in the expected text: the listing of an
    // inserted record leaves out null fields.
    d.campos = {campo("PK_ZLOG_TESTE", TipoCampoLog::Integer, std::nullopt, fb::Value(10)),
                campo("DB", TipoCampoLog::Integer, std::nullopt, fb::Value(1)),
                campo("NOME", TipoCampoLog::Texto, std::nullopt, fb::Value("Lei 1")),
                campo("VALOR", TipoCampoLog::FmtBCD, std::nullopt, dec("12.5")),
                campo("DATA", TipoCampoLog::Data, std::nullopt, fb::Value())};
    naUnidade(tr, [&](orvek::app::UnidadeTrabalho& u) {
        // The user name has blanks around it and the table name is in lower case; the row must
        // hold the trimmed name and ZLOG_TESTE. No CPF is passed, so it has to come from SENHA.
        GravaLogDB(u, QStringLiteral("  JOAO DA SILVA "), QStringLiteral("zlog_teste"), ukInsert, d);
    });
    tr.commit();

    const auto r = linhas();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].usuario, QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(r[0].cpf, QStringLiteral("123.456.789-09")); // found for the name, punctuation kept
    EXPECT_EQ(r[0].acao, QStringLiteral("INCLUIU"));
    EXPECT_EQ(r[0].tabela, QStringLiteral("ZLOG_TESTE"));
    // The order is fixed: primary key line, unique key line, heading, then the fields in delta
    // order. The amount 12.5 appears as 12.50, and the line ends are CR LF.
    EXPECT_EQ(r[0].log, QStringLiteral(" -> New PK: PK_ZLOG_TESTE=10\r\n"
                                       " -> New UNQ_IXU: NOME=Lei 1\r\n"
                                       "\r\n---[ Registro Incluído ]---\r\n\r\n"
                                       "PK_ZLOG_TESTE=10\r\nDB=1\r\nNOME=Lei 1\r\nVALOR=12.50\r\n"));
    EXPECT_TRUE(r[0].sql.isNull());
    EXPECT_EQ(r[0].caminhoArq, QStringLiteral("/opt/orvek9/ORVEK9"));
    EXPECT_EQ(r[0].nomeArq, QStringLiteral("ORVEK9"));
    // The version is padded to four parts: 9.1.2 becomes 9.1.2.0.
    EXPECT_EQ(r[0].versaoArq, QStringLiteral("9.1.2.0"));
    EXPECT_TRUE(r[0].db.isNull()); // no partition structure
}

TEST_F(AuditDbTest, RolledBackChangeLeavesNoAuditRow)
{
    semTriggers();
    TdmLog dm;
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO ZLOG_TESTE (PK_ZLOG_TESTE, NOME) VALUES (1, 'x')"));
        DeltaRegistro d;
        d.campos = {campo("PK_ZLOG_TESTE", TipoCampoLog::Integer, std::nullopt, fb::Value(1))};
        naUnidade(tr, [&](orvek::app::UnidadeTrabalho& u) {
            dm.GravaLogDB(u, QStringLiteral("JOAO"), QString(), QStringLiteral("ZLOG_TESTE"), ukInsert, d);
        });
        // The audit row was written inside this transaction, so the rollback must take it away
        // together with the inserted record. A log written through a transaction of its own would
        // survive here.
        tr.rollback();
    }
    EXPECT_TRUE(linhas().isEmpty());
    fb::Transaction tr(*att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM ZLOG_TESTE")).toInt(), 0);
}

TEST_F(AuditDbTest, ModificationDeletionAndOtherKinds)
{
    semTriggers();
    TdmLog dm;
    // Turning the partition structure on makes the log fill DB and PK_LOG_DB; the insert test
    // leaves it off and gets a null DB.
    dm.contexto().estruturaDB = [] { return true; };
    conexao->setParticao(4);
    fb::Transaction tr(*att);
    DeltaRegistro m;
    // Covers the ways a field can change: NOME is cleared, VALOR goes from null to 7, and the key
    // and DATA have no new value, so they stay out of the list of changes.
    m.campos = {campo("PK_ZLOG_TESTE", TipoCampoLog::Integer, fb::Value(3), std::nullopt),
                campo("NOME", TipoCampoLog::Texto, fb::Value("Velho"), fb::Value()),
                campo("VALOR", TipoCampoLog::FmtBCD, fb::Value(), dec("7")),
                campo("DATA", TipoCampoLog::Data, fb::Value(QDate(2026, 1, 1)), std::nullopt)};
    naUnidade(tr, [&](orvek::app::UnidadeTrabalho& u) {
        dm.GravaLogDB(u, QStringLiteral("Fulano D'Ávila"), QStringLiteral("999.999.999-99"), QStringLiteral("ZLOG_TESTE"),
                      ukModify, m);
    });
    DeltaRegistro x;
    x.campos = {campo("PK_ZLOG_TESTE", TipoCampoLog::Integer, fb::Value(3), std::nullopt),
                campo("NOME", TipoCampoLog::Texto, fb::Value("Velho"), std::nullopt)};
    naUnidade(tr, [&](orvek::app::UnidadeTrabalho& u) {
        dm.GravaLogDB(u, QStringLiteral("Fulano D'Ávila"), QString(), QStringLiteral("ZLOG_TESTE"), ukDelete, x);
    });
    naUnidade(tr, [&](orvek::app::UnidadeTrabalho& u) {
        // 7 is none of the three kinds used elsewhere (insert, modify, delete). The row is still
        // written, with the action EXECUTOU and an empty text, even though the delta has fields.
        dm.GravaLogDB(u, QStringLiteral("Fulano D'Ávila"), QString(), QStringLiteral("ZLOG_TESTE"), 7, x);
    });
    naUnidade(tr, [&](orvek::app::UnidadeTrabalho& u) {
        // For a table the database does not have, the audit row is still written and its text
        // begins with the error message, so the logging does not abort the change.
        dm.GravaLogDB(u, QStringLiteral("Fulano D'Ávila"), QString(), QStringLiteral("NAO_EXISTE"), ukDelete, x);
    });
    tr.commit();

    const auto r = linhas();
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0].acao, QStringLiteral("ALTEROU"));
    EXPECT_EQ(r[0].usuario, QStringLiteral("Fulano D'Ávila"));
    EXPECT_EQ(r[0].cpf, QStringLiteral("999.999.999-99"));
    EXPECT_EQ(r[0].db.toInt(), 4);
    EXPECT_GT(r[0].pk.toInt64(), 0);
    // NOME is set to null, which reads "Apagou" in the list of changes, while an old null reads
    // "Em branco". A new null in the unique key does not add a new part to the key line, so just
    // the old name is shown.
    EXPECT_EQ(r[0].log, QStringLiteral("Old PK: PK_ZLOG_TESTE=3\r\n"
                                       "Old UNQ_IXU: NOME=Velho\r\n"
                                       "\r\n---[ Campo(s) Alterado(s) ]---\r\n\r\n"
                                       "NOME -> Old=Velho -> New=Apagou\r\n"
                                       "VALOR -> Old=Em branco -> New=7.00\r\n"));
    EXPECT_EQ(r[1].acao, QStringLiteral("EXCLUIU"));
    EXPECT_EQ(r[1].cpf, QStringLiteral("999.999.999-99")); // the cached CPF of the same user
    EXPECT_TRUE(r[1].log.endsWith(QStringLiteral("---[ Registro Excluído ]---\r\n\r\nPK_ZLOG_TESTE=3\r\nNOME=Velho\r\n")));
    EXPECT_EQ(r[2].acao, QStringLiteral("EXECUTOU"));
    EXPECT_EQ(r[2].log, QString());
    EXPECT_TRUE(r[3].log.startsWith(QStringLiteral("Tabela não existe... Erro no processo de LOG\r\n")));
}

TEST_F(AuditDbTest, UserWithoutCpfLogsNull)
{
    semTriggers();
    TdmLog dm;
    fb::Transaction tr(*att);
    DeltaRegistro d;
    naUnidade(tr, [&](orvek::app::UnidadeTrabalho& u) {
        // A CPF made up of blanks and punctuation counts as none, and this name is not in SENHA
        // either, so there is nothing to log. The kind 9 needs no fields in the delta.
        dm.GravaLogDB(u, QStringLiteral("SEM CADASTRO"), QStringLiteral(" .- "), QStringLiteral("ZLOG_TESTE"), 9, d);
    });
    tr.commit();
    const auto r = linhas();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].cpf, QString());
    fb::Transaction t2(*att);
    // linhas turns null into an empty string, so the column is queried directly to prove that null
    // was stored and not an empty text.
    EXPECT_TRUE(t2.queryValue(QStringLiteral("SELECT CPF FROM LOG_DB")).isNull());
}

TEST_F(AuditDbTest, DatabaseWithLoggingTriggersGetsTheSessionContextInstead)
{
    TdmLog dm;
    // The session's user name takes precedence over the name passed to GravaLogDB below: "Outro"
    // must not reach the context.
    dm.contexto().nomeUsuarioSessao = QStringLiteral("MARIA CONTADORA");
    {
        fb::Transaction tr(*att);
        DeltaRegistro d;
        d.campos = {campo("PK_ZLOG_TESTE", TipoCampoLog::Integer, std::nullopt, fb::Value(1))};
        naUnidade(tr, [&](orvek::app::UnidadeTrabalho& u) {
            dm.GravaLogDB(u, QStringLiteral("Outro"), QString(), QStringLiteral("ZLOG_TESTE"), ukInsert, d);
        });
        tr.commit();
    }
    // No row here, although the call was committed: with the trigger present the application only
    // sets the context, and a row of its own would log the change twice.
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_EQ(contexto("SESSION_USER"), QStringLiteral("MARIA CONTADORA"));
    EXPECT_EQ(contexto("SESSION_PROCESSO_NOME"), QStringLiteral("ORVEK9"));
    EXPECT_EQ(contexto("SESSION_PROCESSO_VRS"), QStringLiteral("9.1.2.0"));
    // The computer name and the address are joined in one variable, with the address in
    // parentheses.
    EXPECT_EQ(contexto("SESSION_COMPUTADOR"), QStringLiteral("ESTACAO01 (10.0.0.7)"));
    EXPECT_EQ(contexto("SESSION_USER_SO"), QStringLiteral("contador"));
    EXPECT_EQ(contexto("SESSION_TIPOCNX"), QStringLiteral("TERMINAL"));
    EXPECT_EQ(contexto("SESSION_WEB"), QStringLiteral("N"));
    EXPECT_TRUE(contexto("SESSION_CONECTADO_FB").contains(QStringLiteral("Firebird")));

    // The database's trigger writes the row of a change with that context, in the change's
    // transaction: rolled back, nothing; committed, one row.
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO CADCLI (DB, CLNT1) VALUES (1, 'PREFEITURA')"));
        tr.rollback();
    }
    EXPECT_TRUE(linhas().isEmpty());
    fb::Transaction tr(*att);
    // This runs on the same attachment, so the trigger sees the variables set by the earlier,
    // already finished transaction.
    tr.execute(QStringLiteral("INSERT INTO CADCLI (DB, CLNT1) VALUES (1, 'PREFEITURA')"));
    tr.commit();
    const auto r = linhas();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].usuario, QStringLiteral("MARIA CONTADORA"));
    EXPECT_EQ(r[0].acao, QStringLiteral("INCLUIU"));
    EXPECT_EQ(r[0].tabela, QStringLiteral("CADCLI"));
    EXPECT_EQ(r[0].nomeArq, QStringLiteral("ORVEK9"));

    // The audited tables are logged by their own triggers.
    fb::Transaction t2(*att);
    t2.execute(QStringLiteral("INSERT INTO ZOVEV_LEI (DB) VALUES (1)"));
    t2.commit();
    const auto r2 = linhas();
    ASSERT_EQ(r2.size(), 2);
    EXPECT_EQ(r2[1].tabela, QStringLiteral("ZOVEV_LEI"));
    EXPECT_EQ(r2[1].usuario, QStringLiteral("MARIA CONTADORA"));
}

TEST_F(AuditDbTest, UserTablesCarryLoginAndPermissionListing)
{
    semTriggers();
    // Labels for the first two permission positions; the listing uses them in place of its default
    // names.
    logAmbiente().rotulosModulos = {QStringLiteral("Contabilidade"), QStringLiteral("Tesouraria")};
    TdmLog dm;
    TEvCriptografa crip;
    // The permission column holds encrypted text, while the log must show the decrypted letters. S
    // at position 1 and N at position 2 give "Contabilidade = S" and "Tesouraria = N".
    const QString permissao = crip.TextToCriptoBin(QStringLiteral("SNSNSNSNSNSNSNSNSNSNSNSNSNSNS"));
    fb::Transaction tr(*att);
    DeltaRegistro senha;
    senha.campos = {campo("CODIGO", TipoCampoLog::Texto, std::nullopt, fb::Value("2")),
                    campo("LOGIN", TipoCampoLog::Texto, std::nullopt, fb::Value("ana")),
                    campo("PERMISSAO", TipoCampoLog::Texto, std::nullopt, fb::Value(permissao))};
    naUnidade(tr, [&](orvek::app::UnidadeTrabalho& u) {
        dm.GravaLogDB(u, QStringLiteral("JOAO DA SILVA"), QString(), QStringLiteral("senha"), ukInsert, senha);
    });
    DeltaRegistro alterada;
    // PERMISSAO has an old value and no new one, meaning it did not change, yet the log of a
    // modified user must still list both the old and the new permissions.
    alterada.campos = {campo("CODIGO", TipoCampoLog::Texto, fb::Value("2"), std::nullopt),
                       campo("LOGIN", TipoCampoLog::Texto, fb::Value("ana"), fb::Value("ana.m")),
                       campo("PERMISSAO", TipoCampoLog::Texto, fb::Value(permissao), std::nullopt)};
    naUnidade(tr, [&](orvek::app::UnidadeTrabalho& u) {
        dm.GravaLogDB(u, QStringLiteral("JOAO DA SILVA"), QString(), QStringLiteral("SENHA"), ukModify, alterada);
    });
    DeltaRegistro perm;
    // This delta has a user code but no login. The log finds the login in SENHA, where code 1 is
    // the fixture's user, and adds it after the fields.
    perm.campos = {campo("CODIGO", TipoCampoLog::Texto, std::nullopt, fb::Value("1"))};
    naUnidade(tr, [&](orvek::app::UnidadeTrabalho& u) {
        dm.GravaLogDB(u, QStringLiteral("JOAO DA SILVA"), QString(), QStringLiteral("PERMISSAO"), ukInsert, perm);
    });
    tr.commit();

    const auto r = linhas();
    ASSERT_EQ(r.size(), 3);
    EXPECT_TRUE(r[0].log.contains(QStringLiteral("----- Permissões de Módulos -> Início New -----------------------\r\n"
                                                 "Contabilidade = S\r\nTesouraria = N\r\n")))
        << r[0].log.toStdString();
    // An insert has no earlier permissions, so the old listing must be missing.
    EXPECT_FALSE(r[0].log.contains(QStringLiteral("Início Old")));
    EXPECT_TRUE(r[1].log.contains(QStringLiteral("Login -> Old = ana\r\nLogin -> New = ana.m\r\n")));
    EXPECT_TRUE(r[1].log.contains(QStringLiteral("Início Old")));
    EXPECT_TRUE(r[1].log.contains(QStringLiteral("Início New")));
    EXPECT_TRUE(r[2].log.endsWith(QStringLiteral("CODIGO=1\r\nLogin = joao\r\n")));
}

TEST_F(AuditDbTest, SettlingTheUserFromLoginNameOrCpf)
{
    TdmLog dm;
    fb::Transaction tr(*att);
    // Name and CPF are both given, so they are taken as they are apart from trimming; this user
    // does not exist in SENHA.
    acertaUsuario(dm, tr, QString(), QStringLiteral(" ANA "), QStringLiteral("111.222.333-44"));
    EXPECT_EQ(dm.usuarioAtivo(), QStringLiteral("ANA"));
    EXPECT_EQ(dm.usuarioCPF(), QStringLiteral("111.222.333-44"));
    // With just the login given, name and CPF are read from SENHA and replace the user settled
    // before.
    acertaUsuario(dm, tr, QStringLiteral("joao"), QString(), QString());
    EXPECT_EQ(dm.usuarioAtivo(), QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(dm.usuarioCPF(), QStringLiteral("123.456.789-09"));
    acertaUsuario(dm, tr, QString(), QStringLiteral("ninguém"), QString());
    EXPECT_EQ(dm.usuarioAtivo(), QStringLiteral("JOAO DA SILVA")); // nothing found: unchanged
    // The settled user is what a later change without CPF logs.
    EXPECT_EQ(cpfDe(dm, tr, QStringLiteral("joao da silva"), QString()), QStringLiteral("123.456.789-09"));
}

// In a partitioned database the user is looked up in the session's partition only: the same
// login in another municipality, with another CPF, is not the session's user.
TEST_F(AuditDbTest, TheUserIsTheSessionsPartitions)
{
    {
        fb::Transaction tr(*att);
        // Same login and name as the fixture's user, but in partition 4 and with another CPF, so a
        // lookup that ignored the partition could return the wrong one.
        tr.execute(QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME, CPF, DB) VALUES ('9', 'joao', 'JOAO DA SILVA', "
                                  "'999.888.777-66', 4)"));
        tr.commit();
    }
    const struct
    {
        int particao;
        const char* cpf;
    } casos[] = {{4, "999.888.777-66"}, {1, "123.456.789-09"}};
    for (const auto& c : casos) {
        // A new log object for each partition, because it remembers the user it settled; a shared
        // one could answer the second case from the first.
        TdmLog dm;
        dm.contexto().estruturaDB = [] { return true; };
        conexao->setParticao(c.particao);
        fb::Transaction tr(*att);
        acertaUsuario(dm, tr, QStringLiteral("joao"), QString(), QString());
        EXPECT_EQ(dm.usuarioCPF(), QString::fromLatin1(c.cpf)) << c.particao;
        // An unknown name must give nullopt, not the CPF of the user settled just above.
        EXPECT_EQ(cpfDe(dm, tr, QStringLiteral("outro"), QString()), std::nullopt) << c.particao;
        EXPECT_EQ(cpfDe(dm, tr, QStringLiteral("joao da silva"), QString()), QString::fromLatin1(c.cpf)) << c.particao;
    }
}

// ---------------------------------------------------------------------------------------------
// Session-context log.

TEST(SessionLogTest, RefusesMissingConnectionAndDirectConstruction)
{
    try {
        CriaLogDB(nullptr);
        // Reached only if nothing was thrown; FAIL also leaves the test at once.
        FAIL();
    } catch (const EEvError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Obrigado informar a conexão!!!"));
    }
    try {
        // The default constructor itself throws; instances are obtained through CriaLogDB, as in
        // the database tests.
        TLogDB direto;
        FAIL();
    } catch (const EEvError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não use o constructor da classe diretamente, recupere a instância "
                                              "ativa com TLogDB.GetInstance"));
    }
}

TEST(SessionLogTest, SignatureAndWebFlag)
{
    // An ordinary program path gives N. The network path containing zeva and the .dll module both
    // give S.
    EXPECT_EQ(TLogDB::sessaoWeb(QStringLiteral("/opt/x/ORVEK9"), QStringLiteral("ORVEK9")), QStringLiteral("N"));
    EXPECT_EQ(TLogDB::sessaoWeb(QStringLiteral("\\\\srv\\zeva\\x.exe"), QStringLiteral("x.exe")), QStringLiteral("S"));
    EXPECT_EQ(TLogDB::sessaoWeb(QStringLiteral("c:\\x\\mod.dll"), QStringLiteral("mod.dll")), QStringLiteral("S"));

    const QString chave = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    // The arguments are the session id, the seed and the key; the result is the pair CH1 and CH2.
    const QStringList ch = TLogDB::assinatura(QStringLiteral("77"), QStringLiteral("77 1 77 PREF 77"), chave);
    ASSERT_EQ(ch.size(), 2);
    EXPECT_FALSE(ch[0].isEmpty());
    EXPECT_LE(ch[0].size(), 200);
    EXPECT_LE(ch[1].size(), 255);
    // CH2 starts with the first 25 characters of CH1 followed by CH1 itself. CH1 has at most 200
    // characters, so this prefix takes at most 225 of the 255 allowed for CH2.
    EXPECT_TRUE(ch[1].startsWith(ch[0].left(25) + ch[0].left(200).left(230)));
    // An apostrophe would end a quoted SQL string early, so CH1 must not contain one.
    EXPECT_FALSE(ch[0].contains(QLatin1Char('\'')));
    // The same seed without blanks gives the same signature.
    EXPECT_EQ(TLogDB::assinatura(QStringLiteral("77"), QStringLiteral("771 77PREF77"), chave), ch);
    // Without the key (a setting) nothing is signed: CH2 carries only the session id.
    EXPECT_EQ(TLogDB::assinatura(QStringLiteral("77"), QStringLiteral("x"), QString()),
              (QStringList{QString(), QStringLiteral("77")}));
}

// Reuses the fixture under a suite name of its own. The tests below leave the logging trigger in
// place, since the session log works through it.
class SessionLogDbTest : public AuditDbTest
{};

TEST_F(SessionLogDbTest, ExceptionsSwitchesAndFreeEntries)
{
    // This system user name has 21 characters and is reported as "Unknown" rather than cut short.
    logAmbiente().usuarioSO = [] { return QStringLiteral("usuario_de_nome_longo"); };
    // With no address, the computer name must stand alone, without empty parentheses.
    logAmbiente().enderecoIP = [] { return QString(); };
    ILogDBPtr log = CriaLogDB(att.get());
    // An open connection gets nothing until iniciaLog.
    EXPECT_EQ(contexto("SESSION_PROCESSO_NOME"), QString());
    log->iniciaLog();
    EXPECT_EQ(contexto("SESSION_USER_SO"), QStringLiteral("Unknown"));
    EXPECT_EQ(contexto("SESSION_COMPUTADOR"), QStringLiteral("ESTACAO01"));
    EXPECT_FALSE(contexto("SESSION_ADD_HEADER_LOG").isEmpty());

    // Names are trimmed and the list keeps a comma at both ends, giving ",CADLIC,TABX,". The calls
    // return the log, so they can be chained.
    log->addTabelaIgnoraLog(QStringLiteral(" CADLIC ")).addTabelaIgnoraLog(QStringLiteral("TABX"));
    EXPECT_EQ(contexto("SESSION_EXCEPT_TABLES"), QStringLiteral(",CADLIC,TABX,"));
    log->removeTabelaIgnoraLog(QStringLiteral("-CADLIC")); // already a removal: nothing is sent
    EXPECT_EQ(contexto("SESSION_EXCEPT_TABLES"), QStringLiteral(",CADLIC,TABX,"));
    log->removeTabelaIgnoraLog(QStringLiteral("CADLIC"));
    EXPECT_EQ(contexto("SESSION_EXCEPT_TABLES"), QStringLiteral(",TABX,"));
    // An empty name removes the whole list and leaves a single comma.
    log->removeTabelaIgnoraLog(QString());
    EXPECT_EQ(contexto("SESSION_EXCEPT_TABLES"), QStringLiteral(","));

    // Both values are trimmed, and the entries written after this point carry them as user and
    // CPF.
    log->logNomeUsuarioZEVA(QStringLiteral("  ANA  ")).logCpfUsuarioZEVA(QStringLiteral(" 111.222.333-44 "));
    // The text is trimmed but keeps its inner apostrophe, and a blank table name is stored as
    // empty. The last argument is the partition for the DB column.
    log->addTextoLog(QStringLiteral("   texto com ' apóstrofo  "), TAcaoLogDB::ERRO, QStringLiteral("  "), 3);
    log->addTextoLog(QStringLiteral("mensagem"), 2);
    // The table name is given in lower case and must be stored in upper case.
    log->addTextoLog(QStringLiteral("gerou"), TAcaoLogDB::LAYOUT, QStringLiteral("zovev_lei"), 1);
    log->addTextoLog(QStringLiteral("   "), 1); // blank: nothing

    // Logging off around batch work: the trigger skips the changes.
    log->logDesligado();
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO CADCLI (DB, CLNT1) VALUES (1, 'EM LOTE')"));
        tr.commit();
    }
    // Logging is back on, but CADCLI is now on the list of ignored tables, so the next update must
    // leave no row either.
    log->logLigado().addTabelaIgnoraLog(QStringLiteral("CADCLI"));
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("UPDATE CADCLI SET CLNT1 = 'IGNORADA'"));
        tr.commit();
    }
    log->removeTabelaIgnoraLog(QStringLiteral("CADCLI"));
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("UPDATE CADCLI SET CLNT1 = 'DE NOVO'"));
        tr.commit();
    }

    const auto r = linhas();
    // Three free entries plus the last update. The blank entry, the insert made with logging off
    // and the update of the ignored table leave nothing.
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0].acao, QStringLiteral("ERRO"));
    EXPECT_EQ(r[0].tabela, QString());
    EXPECT_EQ(r[0].db.toInt(), 3);
    EXPECT_EQ(r[0].log, QStringLiteral("texto com ' apóstrofo"));
    EXPECT_EQ(r[0].usuario, QStringLiteral("ANA"));
    EXPECT_EQ(r[0].cpf, QStringLiteral("111.222.333-44"));
    EXPECT_EQ(r[1].acao, QStringLiteral("MSG"));
    EXPECT_EQ(r[2].acao, QStringLiteral("LAYOUT"));
    EXPECT_EQ(r[2].tabela, QStringLiteral("ZOVEV_LEI"));
    EXPECT_EQ(r[3].acao, QStringLiteral("ALTEROU"));
    EXPECT_EQ(r[3].tabela, QStringLiteral("CADCLI"));

    // ExecutaSQLParametros is called on the concrete class, so the interface pointer is cast back
    // first; the assertion guards the calls that follow.
    TLogDB* impl = dynamic_cast<TLogDB*>(log.get());
    ASSERT_TRUE(impl);
    try {
        // One parameter name and no values: the mismatch must be refused with this message.
        impl->ExecutaSQLParametros(QStringLiteral("EXECUTE PROCEDURE ADDLOG(:A, :B, :C, :D)"), {QStringLiteral("A")}, {});
        FAIL();
    } catch (const EEvError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Quantidade de parametros e valores diferente."));
    }
}

// In a partitioned session the session log is the session partition's: the signature's seed
// is partition 2's client row (partition 1's, written first, is the row a read of the whole
// table meets first), and a free entry goes into partition 2 only.
TEST_F(SessionLogDbTest, TheSessionLogIsTheSessionsPartition)
{
    // The context is shared by the process and SetUp does not reset it, so a copy is taken here
    // and put back on the last line of the test.
    const orvek::app::DatasetContext salvo = orvek::app::DatasetContext::instance();
    orvek::app::DatasetContext::instance().particaoSessao = [] { return 2; };
    // Without a key CH1 would be empty and the seed could not be read back from it below.
    logAmbiente().chaveAssinatura = QStringLiteral("K9");
    {
        fb::Transaction tr(*att);
        // Both client rows must be committed before iniciaLog, which reads one of them to build
        // the signature's seed.
        tr.execute(QStringLiteral("INSERT INTO CADCLI (DB, CGC, CLNT1, EST) VALUES (1, 'CGCUM', 'UM', 'MT')"));
        tr.execute(QStringLiteral("INSERT INTO CADCLI (DB, CGC, CLNT1, EST) VALUES (2, 'CGCDOIS', 'DOIS', 'MT')"));
        tr.commit();
    }
    ILogDBPtr log = CriaLogDB(att.get());
    log->iniciaLog();
    TEvCriptografa crip;
    // Decrypting CH1 with the same key gives back the seed, which shows which partition's client
    // row went into it.
    crip.setKey(QStringLiteral("K9"));
    const QString semente = crip.CriptoHexToText(contexto("CH1"));
    EXPECT_TRUE(semente.contains(QStringLiteral("CGCDOIS"))) << semente.toStdString();
    EXPECT_TRUE(semente.contains(QStringLiteral("DOIS")));
    EXPECT_FALSE(semente.contains(QStringLiteral("CGCUM"))) << semente.toStdString();

    try {
        // The session is in partition 2, so an entry for partition 1 must be refused with an
        // exception and not redirected or silently dropped.
        log->addTextoLog(QStringLiteral("de outra"), TAcaoLogDB::MSG, QString(), 1);
        FAIL() << "partition 1's entry was written";
    } catch (const ErroBancoDados& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Registro de log recusado: DB = 1 não é a partição da sessão (2); um comando "
                                              "não grava registro de outra partição."));
    }
    log->addTextoLog(QStringLiteral("da sessão"), 2);
    QList<std::pair<QString, int>> msgs;
    // The client inserts above can leave trigger rows of their own, so only the MSG entries are
    // compared.
    for (const LinhaLog& l : linhas())
        if (l.acao == QLatin1String("MSG"))
            msgs.append({l.log, l.db.toInt()});
    EXPECT_EQ(msgs, (QList<std::pair<QString, int>>{{QStringLiteral("da sessão"), 2}}));
    orvek::app::DatasetContext::instance() = salvo;
}

TEST_F(SessionLogDbTest, ClosedConnectionIsOpenedWithTheFullContext)
{
    // Taken before the detach, because the same parameters open the second attachment and later
    // reopen the fixture's.
    const fb::ConnectParams p = att->params();
    att->detach();
    fb::Attachment fechada;
    // Attaching and detaching once leaves an attachment that is closed but knows its parameters,
    // so CriaLogDB can open it with nothing else passed in.
    fechada.attach(p);
    fechada.detach();
    ASSERT_FALSE(fechada.isAttached());
    // A closed connection is opened and given the context right here, without iniciaLog; one that
    // is already open gets nothing until iniciaLog is called.
    ILogDBPtr log = CriaLogDB(&fechada);
    ASSERT_TRUE(fechada.isAttached());
    fb::Transaction tr(fechada);
    // The variables belong to the connection that set them, so they are read through this
    // attachment; contexto would use the fixture's, which is detached at this point.
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_PROCESSO_NOME') FROM RDB$DATABASE"))
                  .toStringOrEmpty(),
              QStringLiteral("ORVEK9"));
    // Checks for null rather than for empty text, since the point is that CH1 was set at all.
    EXPECT_FALSE(tr.queryValue(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'CH1') FROM RDB$DATABASE")).isNull());
    tr.commit();
    fechada.detach();
    // Reopens the fixture's attachment on the same object, to which its connection still refers.
    att->attach(p);
}

} // namespace

} // namespace teste_dados_log
