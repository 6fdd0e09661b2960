// Values in and out of a real database, on the embedded engine and over TCP.
#include "platform/fb/statement.h"
#include "support/bancofbteste.h"

#include <QDate>
#include <gtest/gtest.h>
#include <limits>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_values {

namespace {

using fb::Statement;
using fb::Value;

// Creates its one table itself, in SetUp(), and answers false to applySchema(). Tests that need
// other columns create a further table and commit it in the same way before using it.
class FbValues : public fbtest::PathTest
{
protected:
    bool applySchema() const override { return false; }
    void SetUp() override
    {
        // The base goes first, since the next statement already needs tx().
        PathTest::SetUp();
        tx().execute(QStringLiteral("CREATE TABLE VALORES (ID INTEGER NOT NULL PRIMARY KEY, "
                                    "A NUMERIC(18,4), B NUMERIC(15,2), V VARCHAR(20), C CHAR(10), T BLOB SUB_TYPE TEXT)"));
        // Firebird makes a new table usable to other statements once its creation is committed, so
        // the tests start in a new transaction.
        commitAndRestart();
    }
};

TEST_P(FbValues, NumericsAreExactInAndOut)
{
    // Each value goes in once as a Decimal and once as text, and must come back digit for digit.
    const struct
    {
        // Text for A, with four decimals, and for B, with two. Both are written at the full scale
        // of their column, because the value read back is compared as text: "10.1" would not match
        // "10.1000". The third and fourth cases are the limits of the 64-bit integer behind a
        // NUMERIC: 922337203685477.5807 is 9223372036854775807 at scale 4. A null pointer stands
        // for NULL.
        const char* a;
        const char* b;
    } cases[] = {
        {"0.0000", "0.00"},
        {"12345678901234.5678", "9999999999999.99"},
        {"922337203685477.5807", "92233720368547758.07"},
        {"-922337203685477.5808", "-92233720368547758.08"},
        {"-0.0001", "-0.01"},
        {"10.1000", "10.10"},
        {nullptr, nullptr},
    };
    Statement ins(tx(), QStringLiteral("INSERT INTO VALORES (ID, A, B) VALUES (:ID, :A, :B)"));
    int id = 0;
    for (const auto& c : cases) {
        // Two rows per case, first from a Decimal and then from text: the first case takes IDs 1
        // and 2, and the seven cases make 14 rows. The reading loop below relies on this order.
        for (bool asText : {false, true}) {
            ins.bind(u"ID"_qs, ++id);
            if (!c.a) {
                ins.bind(u"A"_qs, Value());
                // An empty optional must arrive as NULL just as a default Value does.
                ins.bind(u"B"_qs, std::optional<Decimal>());
            } else if (asText) {
                ins.bind(u"A"_qs, QString::fromLatin1(c.a));
                ins.bind(u"B"_qs, QString::fromLatin1(c.b));
            } else {
                ins.bind(u"A"_qs, Decimal::fromString(QString::fromLatin1(c.a)));
                ins.bind(u"B"_qs, Decimal::fromString(QString::fromLatin1(c.b)));
            }
            ins.execute();
            EXPECT_EQ(ins.rowsAffected(), 1);
        }
    }
    commitAndRestart();

    Statement sel(tx(), QStringLiteral("SELECT A, B FROM VALORES ORDER BY ID"));
    // The column description is read before execute(), so it has to come from preparing the
    // statement.
    EXPECT_EQ(sel.column(0).type, fb::SqlType::Numeric);
    EXPECT_EQ(sel.column(0).scale, 4);
    EXPECT_EQ(sel.column(1).scale, 2);
    sel.execute();
    for (const auto& c : cases) {
        // Both rows of a case must give the same result, whichever way they were bound.
        for (int twice = 0; twice < 2; ++twice) {
            SCOPED_TRACE(c.a ? c.a : "NULL");
            ASSERT_TRUE(sel.fetch());
            if (!c.a) {
                EXPECT_TRUE(sel.value(0).isNull());
                EXPECT_TRUE(sel.value(1).isNull());
                EXPECT_FALSE(sel.value(u"B"_qs).optDecimal().has_value());
                continue;
            }
            // Checks the kind first, because toDecimal() would also accept an Integer or Text and
            // hide a column read as the wrong kind.
            ASSERT_EQ(sel.value(0).kind(), Value::Kind::Decimal);
            EXPECT_EQ(sel.value(0).toDecimal().toString(), QString::fromLatin1(c.a));
            // The lower-case name must find column B.
            EXPECT_EQ(sel.value(u"b"_qs).toDecimal().toString(), QString::fromLatin1(c.b));
        }
    }
    EXPECT_FALSE(sel.fetch());

    // Sums stay exact too (a double would show 0.30000000000000004 and lose the last digits).
    tx().execute(QStringLiteral("DELETE FROM VALORES"));
    // Decimal(1000, 4) is 1000 at scale 4, that is 0.1000, so three rows add up to 0.3000. The
    // rows above were deleted first, to keep them out of the sum.
    for (int i = 0; i < 3; ++i)
        tx().execute(QStringLiteral("INSERT INTO VALORES (ID, A) VALUES (?, ?)"), {100 + i, Decimal(1000, 4)});
    EXPECT_EQ(tx().queryValue(QStringLiteral("SELECT SUM(A) FROM VALORES")).toDecimal().toString(), u"0.3000");
}

TEST_P(FbValues, BadDecimalTextIsRefusedNotStoredAsZero)
{
    // A is the one parameter; ID and B are constants, so a refusal can come only from the text
    // bound to A.
    Statement ins(tx(), QStringLiteral("INSERT INTO VALORES (ID, A, B) VALUES (1, :A, 0)"));
    for (const char* bad : {"abc", "12,34", "1.234,56", "", "1e3", "R$ 10"}) {
        SCOPED_TRACE(bad);
        ins.bind(u"A"_qs, QString::fromLatin1(bad));
        try {
            ins.execute();
            // ADD_FAILURE does not end the test, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const fb::Error& e) {
            EXPECT_TRUE(e.has(fb::isc::convert_error));
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(bad)));
        }
    }
    // The statements ran in this same transaction, so a row stored in spite of an error would be
    // counted here.
    EXPECT_EQ(tx().queryValue(QStringLiteral("SELECT COUNT(*) FROM VALORES")).toInt(), 0);
}

TEST_P(FbValues, Win1252TextRoundTripsInVarcharCharAndBlob)
{
    // Besides accented letters, the texts hold characters that WIN1252 has and Latin-1 lacks, such
    // as the euro sign, curly quotes and Œ, so a reader that mixes up the two sets fails. The
    // leading spaces must survive, unlike the padding at the end of a CHAR.
    const QString texts[] = {
        u"ação"_qs,
        u"ÁÉÍÓÚ âêô ãõ çÇ àü"_qs,
        u"€ 1.234,56"_qs,
        u"São José do Xingu"_qs,
        u"“aspas” – ‰ Œ š"_qs,
        u"  espaço à esquerda"_qs,
    };
    Statement ins(tx(), QStringLiteral("INSERT INTO VALORES (ID, V, C, T) VALUES (?, ?, ?, ?)"));
    int id = 0;
    for (const QString& t : texts) {
        ins.bind(0, ++id);
        ins.bind(1, t);
        // C holds 10 characters, so longer texts are cut to fit; V and T take the whole text.
        ins.bind(2, t.left(10));
        ins.bind(3, t);
        ins.execute();
    }
    commitAndRestart();
    // OCTET_LENGTH proves the database holds one WIN1252 byte per character,
    // i.e. the engine transliterated rather than storing UTF-8 bytes.
    Statement sel(tx(), QStringLiteral("SELECT V, C, T, OCTET_LENGTH(V), OCTET_LENGTH(T) FROM VALORES ORDER BY ID"));
    // Lengths are expected in characters as declared, not in the bytes that the connection's
    // character set may need.
    EXPECT_EQ(sel.column(0).charLength, 20);
    EXPECT_EQ(sel.column(1).charLength, 10);
    EXPECT_TRUE(sel.column(2).isTextBlob());
    sel.execute();
    for (const QString& t : texts) {
        SCOPED_TRACE(t.toStdString());
        ASSERT_TRUE(sel.fetch());
        EXPECT_EQ(sel.value(0).toString(), t);
        QString padded = t.left(10);
        // A space at the end of the cut text cannot be told from CHAR padding, so the expected
        // text loses it too: "ÁÉÍÓÚ âêô ãõ" cut to 10 characters ends in a space and comes back as
        // the 9 characters "ÁÉÍÓÚ âêô".
        while (padded.endsWith(u' '))
            padded.chop(1);
        EXPECT_EQ(sel.value(1).toString(), padded) << "CHAR comes back without its padding";
        EXPECT_EQ(sel.value(2).toString(), t);
        // "ação" must count 4 bytes; stored as UTF-8 it would count 6. size() counts UTF-16 units,
        // which equals the number of characters for these texts.
        EXPECT_EQ(sel.value(3).toInt(), t.size());
        EXPECT_EQ(sel.value(4).toInt(), t.size());
    }
}

TEST_P(FbValues, CharacterWin1252LacksIsRefusedByTheEngine)
{
    Statement ins(tx(), QStringLiteral("INSERT INTO VALORES (ID, V, C, T) VALUES (1, :V, :C, :T)"));
    // Starts with Ł, which WIN1252 lacks, so the shortened text used for column 1 still holds a
    // character that cannot be converted.
    const QString lacking = u"Łódź 中"_qs;
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        // Leaves the other two parameters NULL, so each pass tests one column alone: V, then C,
        // then the blob T.
        ins.clearBindings();
        ins.bind(column, lacking.left(column == 1 ? 4 : 20));
        try {
            ins.execute();
            ADD_FAILURE() << "accepted";
        } catch (const fb::Error& e) {
            // The code and the engine's own message are both checked, to show that the failure is
            // the conversion and not, say, a length error.
            EXPECT_TRUE(e.has(fb::isc::transliteration_failed));
            EXPECT_TRUE(e.message().contains(u"Cannot transliterate character between character sets"_qs)) << e.what();
        }
    }
    EXPECT_EQ(tx().queryValue(QStringLiteral("SELECT COUNT(*) FROM VALORES")).toInt(), 0);
}

TEST_P(FbValues, EveryTypeAndNullRoundTrips)
{
    tx().execute(QStringLiteral("CREATE TABLE TIPOS (ID INTEGER, S SMALLINT, I INTEGER, G BIGINT, N NUMERIC(9,2), "
                                "D DOUBLE PRECISION, DT DATE, TM TIME, TS TIMESTAMP, BO BOOLEAN, "
                                "BB BLOB SUB_TYPE BINARY, O CHAR(4) CHARACTER SET OCTETS)"));
    commitAndRestart();
    QByteArray binary;
    // 210000 bytes in total. A blob segment holds at most 65535 bytes, so the value needs at least
    // four, and its parts must be joined in order.
    for (int i = 0; i < 3 * 70000; ++i) // several blob segments, every byte value
        binary.append(char(i % 256));
    // One value per column of TIPOS, in column order, with limits where there are any: the lowest
    // SMALLINT and BIGINT, the highest INTEGER, nine digits for NUMERIC(9,2), the last millisecond
    // of a day and a leap day. The lowest BIGINT is written as a subtraction because
    // 9223372036854775808 does not fit in a long long literal. The last value gives its length,
    // since it starts with a zero byte that would otherwise end it at once.
    const QList<Value> row = {1,
                              -32768,
                              2147483647,
                              Value(qint64(-9223372036854775807LL - 1)),
                              Decimal(-123456789, 2),
                              1.0 / 3.0,
                              QDate(2026, 12, 31),
                              QTime(23, 59, 59, 999),
                              QDateTime(QDate(2024, 2, 29), QTime(0, 0, 0, 1)),
                              true,
                              binary,
                              QByteArray("\x00\x01\xfe\xff", 4)};
    Statement ins(tx(), QStringLiteral("INSERT INTO TIPOS VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < row.size(); ++i)
        ins.bind(i, row[i]);
    ins.execute();
    // Drops the values of the first row; without this the second insert would repeat them instead
    // of storing NULLs.
    ins.clearBindings();
    ins.bind(0, 2);
    ins.execute(); // every other column NULL
    commitAndRestart();

    Statement sel(tx(), QStringLiteral("SELECT * FROM TIPOS ORDER BY ID"));
    const fb::SqlType types[] = {fb::SqlType::Integer,   fb::SqlType::SmallInt, fb::SqlType::Integer, fb::SqlType::BigInt,
                                 fb::SqlType::Numeric,   fb::SqlType::Double,   fb::SqlType::Date,    fb::SqlType::Time,
                                 fb::SqlType::Timestamp, fb::SqlType::Boolean,  fb::SqlType::Blob,    fb::SqlType::Char};
    // Fatal on a mismatch, because the loops below use the column number as an index into types
    // and row.
    ASSERT_EQ(sel.columnCount(), row.size());
    for (int i = 0; i < sel.columnCount(); ++i)
        EXPECT_EQ(sel.column(i).type, types[i]) << sel.column(i).name.toStdString();
    sel.execute();
    ASSERT_TRUE(sel.fetch());
    // Value's comparison includes the kind, so a SMALLINT has to arrive as Integer and a BOOLEAN
    // as Boolean. The double must match to the last bit. The failure text is cut to 40 characters
    // because the binary column alone would print 210000.
    for (int i = 0; i < row.size(); ++i)
        EXPECT_EQ(sel.value(i), row[i]) << sel.column(i).name.toStdString() << ": "
                                        << sel.value(i).toString().left(40).toStdString();
    ASSERT_TRUE(sel.fetch());
    // Starts at 1, since column 0 holds the ID 2 of this row.
    for (int i = 1; i < row.size(); ++i)
        EXPECT_TRUE(sel.value(i).isNull()) << sel.column(i).name.toStdString();
    EXPECT_FALSE(sel.fetch());
}

TEST_P(FbValues, ColumnMetadataNamesLengthsAndScales)
{
    // Never executed: the descriptions are expected from the prepared statement alone, and the
    // table is empty. The query mixes plain columns, an alias and an expression.
    Statement sel(tx(), QStringLiteral("SELECT ID, A AS VALOR, B, V, C, 1 + 1 FROM VALORES"));
    const struct
    {
        // What the result column is called, so an alias shows here: A AS VALOR gives VALOR, while
        // field keeps A. The expression 1 + 1 has no field behind it and carries the engine's ADD
        // in both.
        const char* name;
        const char* field;
        fb::SqlType type;
        // Zero for columns that are not text, just as scale is zero for columns without decimals.
        int charLength;
        int scale;
    } expected[] = {
        {"ID", "ID", fb::SqlType::Integer, 0, 0}, {"VALOR", "A", fb::SqlType::Numeric, 0, 4},
        {"B", "B", fb::SqlType::Numeric, 0, 2},   {"V", "V", fb::SqlType::VarChar, 20, 0},
        {"C", "C", fb::SqlType::Char, 10, 0},     {"ADD", "ADD", fb::SqlType::BigInt, 0, 0},
    };
    ASSERT_EQ(sel.columnCount(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(expected[i].name);
        const fb::Column& c = sel.column(i);
        EXPECT_EQ(c.name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(c.field, QString::fromLatin1(expected[i].field));
        EXPECT_EQ(c.type, expected[i].type);
        EXPECT_EQ(c.charLength, expected[i].charLength);
        EXPECT_EQ(c.scale, expected[i].scale);
    }
    EXPECT_EQ(sel.column(0).relation, u"VALORES");
    EXPECT_FALSE(sel.column(0).nullable);
    // The lookup ignores case and goes by the result name, so "valor" finds column 1, while "A",
    // hidden behind its alias, gives -1.
    EXPECT_EQ(sel.columnIndex(u"valor"_qs), 1);
    EXPECT_EQ(sel.columnIndex(u"A"_qs), -1);
}

TEST_P(FbValues, RowsReadIntoTheSameListKeepEveryValuesText)
{
    // A cursor read into one list row after row reuses the variants it holds; each row must come
    // out as a fresh list gets it, and a copy kept of an earlier row must not change.
    tx().execute(QStringLiteral("CREATE TABLE LINHAS (ID INTEGER, A NUMERIC(18,4), B NUMERIC(9,2), P NUMERIC(4,1), "
                                "G BIGINT, V VARCHAR(20), C CHAR(6), L CHAR(4) CHARACTER SET NONE, D DATE)"));
    commitAndRestart();
    // fetchVariants() is expected to give NUMERIC as text at the column's scale, so 12345.6 in
    // NUMERIC(9,2) is awaited as "12345.60".
    const auto texto = [](const char* t) { return QVariant(QString::fromUtf8(t)); };
    const auto data = [](int a, int m, int d) { return QVariant(QDate(a, m, d)); };
    // NULL is expected as an invalid QVariant, which differs from empty text.
    const QVariant nulo;
    // The order matters, because each row is read over what the previous one left. Long texts
    // follow short ones and the reverse, and the row of NULLs stands between filled rows, so
    // places must lose their value and gain one again. The dates surround the engine's day zero,
    // 1858-11-17, and the end of February: 1900-02-28 is followed by 1900-03-01, while 2000 has a
    // 29th.
    const struct
    {
        const char* valores; // the row's values after ID, as SQL literals
        QList<QVariant> esperados;
    } casos[] = {
        {"-0.0001, -1234567.89, -0.5, -9223372036854775808, 'abc', 'ab', 'xy', '0001-01-01'",
         {texto("-0.0001"), texto("-1234567.89"), texto("-0.5"), QVariant(qint64(std::numeric_limits<qint64>::min())),
          texto("abc"), texto("ab"), texto("xy"), data(1, 1, 1)}},
        {"0, 0, 0, 0, '', '', '', '1858-11-17'",
         {texto("0.0000"), texto("0.00"), texto("0.0"), QVariant(qint64(0)), texto(""), texto(""), texto(""),
          data(1858, 11, 17)}},
        {"922337203685477.5807, 12345.6, 999.9, 9223372036854775807, 'ação', 'çé', 'ab c', '1858-11-16'",
         {texto("922337203685477.5807"), texto("12345.60"), texto("999.9"),
          QVariant(qint64(std::numeric_limits<qint64>::max())), texto("ação"), texto("çé"), texto("ab c"), data(1858, 11, 16)}},
        {"NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL", {nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo}},
        {"1.5, 0.01, 1, 42, 'um texto de 20 letra', 'abcdef', 'abcd', '1900-02-28'",
         {texto("1.5000"), texto("0.01"), texto("1.0"), QVariant(qint64(42)), texto("um texto de 20 letra"), texto("abcdef"),
          texto("abcd"), data(1900, 2, 28)}},
        {"-10, -0.1, -0.1, -1, 'a', ' a', ' ', '1900-03-01'",
         {texto("-10.0000"), texto("-0.10"), texto("-0.1"), QVariant(qint64(-1)), texto("a"), texto(" a"), texto(""),
          data(1900, 3, 1)}},
        {"0.0001, 0.5, 0.5, 7, 'b', 'b', 'b', '2000-02-29'",
         {texto("0.0001"), texto("0.50"), texto("0.5"), QVariant(qint64(7)), texto("b"), texto("b"), texto("b"),
          data(2000, 2, 29)}},
        {"1, 1, 1, 1, 'c', 'c', 'c', '2024-12-31'",
         {texto("1.0000"), texto("1.00"), texto("1.0"), QVariant(qint64(1)), texto("c"), texto("c"), texto("c"),
          data(2024, 12, 31)}},
        {"2, 2, 2, 2, 'd', 'd', 'd', '9999-12-31'",
         {texto("2.0000"), texto("2.00"), texto("2.0"), QVariant(qint64(2)), texto("d"), texto("d"), texto("d"),
          data(9999, 12, 31)}},
    };
    int id = 0;
    for (const auto& c : casos)
        tx().execute(QStringLiteral("INSERT INTO LINHAS VALUES (%1, %2)").arg(++id).arg(QString::fromUtf8(c.valores)));
    commitAndRestart();

    // Compares a row read with the expected values. The row starts with the ID, which is not in
    // the expected list, hence the shift by one. Validity and type are checked apart from the
    // value because QVariant treats numbers of different types as equal, such as an int 1 and a
    // qint64 1. A failed ASSERT leaves only this lambda, and the caller goes on to the next check.
    const auto confere = [](const QList<QVariant>& lida, const QList<QVariant>& esperada, const char* como) {
        SCOPED_TRACE(como);
        ASSERT_EQ(lida.size(), esperada.size() + 1);
        for (qsizetype i = 0; i < esperada.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(lida.at(i + 1).isValid(), esperada.at(i).isValid());
            EXPECT_EQ(lida.at(i + 1).typeId(), esperada.at(i).typeId());
            EXPECT_EQ(lida.at(i + 1), esperada.at(i)) << lida.at(i + 1).toString().toStdString();
        }
    };
    Statement sel(tx(), QStringLiteral("SELECT * FROM LINHAS ORDER BY ID"));
    // A second cursor over the same rows, moved in step with the first, so that each row is read
    // both into the reused list and into a new one.
    Statement outra(tx(), QStringLiteral("SELECT * FROM LINHAS ORDER BY ID"));
    sel.execute();
    outra.execute();
    QList<QVariant> mesma;
    QList<QVariant> copiaDaPrimeira;
    // A list longer than the row (the columns a reader adds after the query's) is cut to it.
    mesma.resize(12);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valores);
        // The list goes in still holding the previous row, or 12 empty places the first time; the
        // size check in confere then asks for exactly nine.
        ASSERT_TRUE(sel.fetchVariants(mesma));
        confere(mesma, c.esperados, "na mesma lista");
        QList<QVariant> nova;
        ASSERT_TRUE(outra.fetchVariants(nova));
        confere(nova, c.esperados, "numa lista nova");
        // Taken after the first row only. A QList copy shares its storage until one side is
        // written to, so the next fetch into mesma must leave this copy with its own data; it is
        // checked after the last row.
        if (copiaDaPrimeira.isEmpty())
            copiaDaPrimeira = mesma;
    }
    EXPECT_FALSE(sel.fetchVariants(mesma));
    confere(copiaDaPrimeira, casos[0].esperados, "na copia da primeira");

    // A list whose places hold types without a value (each column's and another's) takes each
    // row as a fresh list does.
    Statement terceira(tx(), QStringLiteral("SELECT * FROM LINHAS ORDER BY ID"));
    terceira.execute();
    // One type per column of LINHAS. A, G, V, L and D get the type their values arrive in, while
    // B, P and C get a different one, so the reader can neither trust the type it finds nor rely
    // on it being wrong.
    const QList<QMetaType> tipos{
        QMetaType::fromType<qlonglong>(), QMetaType::fromType<QString>(),   QMetaType::fromType<qlonglong>(),
        QMetaType::fromType<QDate>(),     QMetaType::fromType<qlonglong>(), QMetaType::fromType<QString>(),
        QMetaType::fromType<QDate>(),     QMetaType::fromType<QString>(),   QMetaType::fromType<QDate>()};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valores);
        QList<QVariant> semValor;
        for (const QMetaType& t : tipos)
            semValor.append(QVariant(t));
        ASSERT_TRUE(terceira.fetchVariants(semValor));
        confere(semValor, c.esperados, "sobre tipos sem valor");
        // A QVariant made from a type alone counts as null, so a place that receives a value has
        // to lose that mark, even when the value is empty text. NULL columns must still report
        // null.
        for (qsizetype i = 1; i < semValor.size(); ++i)
            EXPECT_EQ(semValor.at(i).isNull(), !c.esperados.at(i - 1).isValid()) << i;
    }
}

// Texts asked in WIN1252 (the fields' own character set) come as the connection's UTF-8 gives
// them, every byte of the character set, padding, NULLs, beside columns not asked in it.
TEST_P(FbValues, TextsAskedInTheFieldsCharacterSetReadAsTheConnectionsDo)
{
    QByteArray todos;
    // Leaves out zero and the five bytes that WIN1252 does not define, which gives 250 bytes and
    // fits VARCHAR(300).
    for (int b = 1; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            todos.append(char(b));
    tx().execute(QStringLiteral("CREATE TABLE TEXTOS (ID INTEGER, W VARCHAR(300), C CHAR(6), U VARCHAR(5) CHARACTER SET UTF8, "
                                "N INTEGER)"));
    commitAndRestart();
    // The inner cast takes the parameter as plain bytes and the outer one labels them WIN1252, so
    // the bytes reach W without being translated from the connection's character set.
    const QString inserir = QStringLiteral("INSERT INTO TEXTOS VALUES (?, CAST(CAST(? AS VARCHAR(300) CHARACTER SET OCTETS) "
                                           "AS VARCHAR(300) CHARACTER SET WIN1252), ?, ?, ?)");
    tx().execute(inserir, {1, Value(todos), QStringLiteral("ação"), QStringLiteral("Ωé"), 7});
    // W is a VARCHAR and keeps its two trailing spaces, so a reader that trims it like the CHAR
    // beside it would show here.
    tx().execute(inserir, {2, Value(QByteArray("a b  ")), QStringLiteral(""), QString(), Value()});
    tx().execute(inserir, {3, Value(), Value(), Value(), 3});
    commitAndRestart();
    // U, N and the expression W || '.' are never asked in WIN1252 below, and must read normally
    // next to columns that are.
    const QString sql = QStringLiteral("SELECT W, C, U, N, W || '.' FROM TEXTOS ORDER BY ID");
    Statement utf8(tx(), sql);
    Statement win(tx(), sql);
    // Columns 0 and 1, W and C, are asked in WIN1252, which is number 53 in Firebird. The choice
    // is made before the statement is executed.
    win.setTextCharset({0, 1}, 53);
    EXPECT_THROW(win.setTextCharset({3}, 53), fb::Error); // not a text
    EXPECT_THROW(win.setTextCharset({0}, 4), fb::Error);  // only WIN1252 is read
    QList<QVariant> a, b;
    // Every row of `lida` equal to the connection's UTF-8 read, value and type.
    const auto iguais = [&](Statement& lida) {
        // Run again on each call, so the reference cursor starts at the first row even though the
        // previous call stopped reading it after the third.
        utf8.execute();
        lida.execute();
        for (int linha = 1; linha <= 3; ++linha) {
            SCOPED_TRACE(linha);
            ASSERT_TRUE(utf8.fetchVariants(a));
            ASSERT_TRUE(lida.fetchVariants(b));
            EXPECT_EQ(a, b);
            // Types are compared separately, since equal lists may still hold numbers of different
            // types.
            for (qsizetype i = 0; i < a.size(); ++i)
                EXPECT_EQ(a.at(i).typeId(), b.at(i).typeId());
        }
        EXPECT_FALSE(lida.fetchVariants(b));
    };
    iguais(win);
    // The same fields cast to NONE (their bytes, untranslated) and read as WIN1252: the same values.
    const QString comoBytes = QStringLiteral("SELECT CAST(W AS VARCHAR(300) CHARACTER SET NONE), "
                                             "CAST(C AS CHAR(6) CHARACTER SET NONE), U, N, W || '.' FROM TEXTOS ORDER BY ID");
    Statement bytes(tx(), comoBytes);
    bytes.setTextCharset({0, 1}, 53);
    iguais(bytes);
    // Undefined bytes reach the field only through a connection of the character set NONE.
    {
        // Same database and login as the test's own connection, with the character set as the one
        // difference.
        fb::ConnectParams p = database().params();
        p.charset = QStringLiteral("NONE");
        fb::Attachment crua(p);
        fb::Transaction t(crua);
        // 0x78 and 0x79 are the letters x and y; 0x81 and 0x9D are two of the undefined bytes left
        // out above. A cast to NONE keeps the bytes as they are.
        t.execute(QStringLiteral("INSERT INTO TEXTOS (ID, W) VALUES (4, CAST(x'7881799D' AS VARCHAR(4) CHARACTER SET NONE))"));
        t.commit();
    }
    // The other connection has committed its row, and the new transaction, which starts after that
    // commit, can see it.
    commitAndRestart();
    // The engine sends them as NUL in either character set.
    Statement utf8Crua(tx(), sql + QStringLiteral(" ROWS 4 TO 4"));
    Statement winCrua(tx(), sql + QStringLiteral(" ROWS 4 TO 4"));
    // Only W is asked this time; the insert left C, U and N as NULL in this row.
    winCrua.setTextCharset({0}, 53);
    utf8Crua.execute();
    winCrua.execute();
    ASSERT_TRUE(utf8Crua.fetchVariants(a));
    ASSERT_TRUE(winCrua.fetchVariants(b));
    EXPECT_EQ(a, b);
    // The length is given because the text contains NULs; without it the expected string would end
    // after the x.
    EXPECT_EQ(b.value(0).toString(), QString::fromUtf16(u"x\u0000y\u0000", 4));
    // Cast to NONE they come as the bytes themselves, read as the NULs the engine sends.
    Statement bytesCrua(tx(), comoBytes + QStringLiteral(" ROWS 4 TO 4"));
    bytesCrua.setTextCharset({0}, 53);
    bytesCrua.execute();
    ASSERT_TRUE(bytesCrua.fetchVariants(b));
    // a still holds the row read through utf8Crua, so all three ways of reading are compared with
    // the same reference.
    EXPECT_EQ(a, b);
}

// Runs each test above once for every path that bothPaths() supplies; without it GoogleTest would
// have no parameter to run them with.
INSTANTIATE_TEST_SUITE_P(Paths, FbValues, fbtest::bothPaths(), fbtest::PathParamName());

} // namespace

} // namespace teste_values
