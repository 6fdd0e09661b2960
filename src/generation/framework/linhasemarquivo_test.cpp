// Rows kept in a temporary file come back as they were kept, value by value and type
// by type, in whatever order they are asked for.
#include "generation/framework/linhasemarquivo.h"
#include "support/bancofbteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/cursoradiantado.h"
#include "platform/fb/script.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_linhasemarquivo {

namespace {

// The value and its type, as the writer that reads it back compares them.
void esperarIgual(const QVariant& lido, const QVariant& guardado)
{
    EXPECT_EQ(lido.isValid(), guardado.isValid());
    EXPECT_EQ(lido.typeId(), guardado.typeId());
    EXPECT_EQ(lido, guardado);
    if (guardado.typeId() == QMetaType::QString) {
        EXPECT_EQ(lido.toString().isNull(), guardado.toString().isNull());
    }
}

TEST(RowsInAFile, EveryValueComesBackWithItsType)
{
    const QList<QVariant> linha{
        QVariant(),                                    // NULL
        QVariant(QString()),                           // a null text, not NULL
        QVariant(QStringLiteral("")),                  // an empty text
        QVariant(QStringLiteral("Lançamento ÀÉÎõü ")), // Latin-1, trailing blank kept
        QVariant(QStringLiteral("Ŝ€ – “aspas” 😀")),    // beyond Latin-1
        QVariant(qint64(-9223372036854775807LL - 1)),
        QVariant(qint64(0)),
        QVariant(1234.5),
        QVariant(QStringLiteral("1234.50")), // an exact decimal, as its text
        QVariant(QDate(2026, 12, 31)),
        QVariant(QDate()),
        QVariant(QTime(23, 59, 58, 7)),
        QVariant(QDateTime(QDate(2026, 2, 28), QTime(8, 0), QTimeZone::utc())),
        QVariant(true),
        QVariant(QByteArray("\0\1\2blob", 7)),
        QVariant(QByteArray()),
    };
    TLinhasEmArquivo linhas;
    ASSERT_EQ(linhas.Guardar(linha), 0);
    ASSERT_EQ(linhas.Guardar({}), 1); // a row without columns
    QList<QVariant> lida;
    ASSERT_TRUE(linhas.Ler(0, lida));
    ASSERT_EQ(lida.size(), linha.size());
    for (qsizetype i = 0; i < linha.size(); ++i) {
        SCOPED_TRACE(i);
        esperarIgual(lida.at(i), linha.at(i));
    }
    ASSERT_TRUE(linhas.Ler(1, lida));
    EXPECT_TRUE(lida.isEmpty());
    EXPECT_FALSE(linhas.Ler(2, lida));
    EXPECT_FALSE(linhas.Ler(-1, lida));
}

// Many rows, past what is kept in memory before the file is written and past the window
// read back at once, one of them larger than the window, read backwards and then forwards.
TEST(RowsInAFile, ManyRowsReadInAnyOrder)
{
    TLinhasEmArquivo linhas;
    const QString grande(1 << 20, QLatin1Char('x'));
    constexpr int Quantas = 60000;
    const auto linhaDe = [&grande](int i) {
        return QList<QVariant>{qint64(i), QStringLiteral("histórico da linha %1").arg(i),
                               i == 777 ? QVariant(grande) : QVariant(QDate(2026, 12, 1).addDays(i % 31))};
    };
    for (int i = 0; i < Quantas; ++i)
        ASSERT_EQ(linhas.Guardar(linhaDe(i)), i);
    EXPECT_EQ(linhas.Quantas(), Quantas);
    QList<QVariant> lida;
    for (int i = Quantas - 1; i >= 0; i -= 7) {
        ASSERT_TRUE(linhas.Ler(i, lida));
        ASSERT_EQ(lida, linhaDe(i)) << i;
    }
    for (int i = 0; i < Quantas; ++i) {
        ASSERT_TRUE(linhas.Ler(i, lida));
        ASSERT_EQ(lida, linhaDe(i)) << i;
    }
    EXPECT_TRUE(linhas.Valida());
}

// Rows asked as the journal asks them: runs of rows that follow one another in the file, several
// runs taken in turn, now fewer runs than the blocks read back are kept for, now many more; rows
// across the blocks' edges and one larger than all the blocks kept; and rows kept after some were
// read back (the file then longer than where its last block read ended).
TEST(RowsInAFile, RowsAskedFromManyPlacesInTurn)
{
    TLinhasEmArquivo linhas;
    const auto linhaDe = [](int i) {
        // Rows of varying length (13 to 400 characters), so that many lie across a block's edge.
        return QList<QVariant>{qint64(i), QString((i * 37) % 388 + 13, QChar(u'a' + i % 26)),
                               i % 5 == 0 ? QVariant() : QVariant(QStringLiteral("Ação %1").arg(i))};
    };
    constexpr int Quantas = 40000;
    const QString grande(3 << 20, QLatin1Char('g'));
    for (int i = 0; i < Quantas; ++i)
        ASSERT_EQ(linhas.Guardar(i == 20001 ? QList<QVariant>{qint64(i), grande} : linhaDe(i)), i);
    const auto esperada = [&](int i) { return i == 20001 ? QList<QVariant>{qint64(i), grande} : linhaDe(i); };
    QList<QVariant> lida;
    for (const int runs : {3, 8, 64, 500}) {
        SCOPED_TRACE(runs);
        // Row k of each run in turn, the runs spread over the whole file.
        const int porRun = Quantas / runs;
        for (int k = 0; k < porRun; ++k)
            for (int r = 0; r < runs; ++r) {
                const int i = r * porRun + k;
                ASSERT_TRUE(linhas.Ler(i, lida)) << i;
                ASSERT_EQ(lida, esperada(i)) << i;
            }
    }
    // More rows after the reads: the last block read back ended where the file then did.
    for (int i = Quantas; i < Quantas + 50; ++i)
        ASSERT_EQ(linhas.Guardar(linhaDe(i)), i);
    for (const int i : {Quantas - 1, Quantas, Quantas + 49, 0, Quantas + 25}) {
        ASSERT_TRUE(linhas.Ler(i, lida)) << i;
        ASSERT_EQ(lida, linhaDe(i)) << i;
    }
    EXPECT_TRUE(linhas.Valida());
}

// A table of every kind of value the journal's kept rows hold, with a row of NULLs between rows
// of values, so that each place of the row read back takes a NULL after a value, a value after a
// NULL, a shorter text after a longer one and a longer after a shorter.
void criarTabelaDeValores(fb::Attachment& att)
{
    const QString cheio = QString(254, QLatin1Char('a')) + QStringLiteral("ç");
    const QString cheio1252 = QString(59, QLatin1Char('b')) + QStringLiteral("€");
    fb::runScript(att, QStringLiteral(R"(
CREATE TABLE T (
  K INTEGER NOT NULL,
  S SMALLINT,
  N INTEGER,
  B BIGINT,
  D1 NUMERIC(4,1),
  D2 NUMERIC(18,2),
  D3 NUMERIC(9,3),
  D4 NUMERIC(15,4),
  F DOUBLE PRECISION,
  DT DATE,
  HR TIME,
  TS TIMESTAMP,
  V VARCHAR(255) CHARACTER SET UTF8,
  C CHAR(6) CHARACTER SET UTF8,
  W VARCHAR(60) CHARACTER SET WIN1252,
  WC CHAR(4) CHARACTER SET WIN1252,
  BT BLOB SUB_TYPE TEXT CHARACTER SET UTF8,
  BB BLOB SUB_TYPE BINARY,
  O VARCHAR(8) CHARACTER SET OCTETS
);
INSERT INTO T VALUES (1, 7, 123456, 123456789012, 123.4, 1234.56, 123456.789, 12345678901.2345, 0.5,
  '2026-12-31', '23:59:59.999', '2026-12-01 08:30:15.250', 'Lançamento do mês', 'AB', 'Ação orçamentária', 'ÿ',
  'histórico longo', x'00FF10', x'61');
INSERT INTO T (K) VALUES (2);
INSERT INTO T VALUES (3, -32768, -2147483648, -9223372036854775807, -999.9, -0.01, -0.001, -0.0001, -1.25E300,
  '0001-01-01', '00:00:00', '1858-11-17 00:00:00', '%1', '      ', '%2', '€šŽœ', '', x'', '');
INSERT INTO T (K) VALUES (4);
INSERT INTO T VALUES (5, 0, 0, 0, 0, 9999999999999999.99, 0, 0, 0,
  '9999-12-31', '12:00:00.001', '2026-02-28 23:59:59.999', '', 'é', '', '', 'x', x'FF', 'zz');
COMMIT;
)")
                           .arg(cheio, cheio1252));
}

// What the journal keeps is what its query gives: each row of a query read through the cursor
// the journal reads its month with (its WIN1252 fields in WIN1252, fetched ahead), kept, and read
// back into one row again and again, in any order, equals the query's own row, value for value
// and type for type.
// On an empty database of its own.
class RowsInAFileFromTheEngine : public fbtest::DatabaseTest
{
protected:
    bool applySchema() const override { return false; }
};

TEST_F(RowsInAFileFromTheEngine, KeptRowsReadBackAsTheQueryAloneGivesThem)
{
    criarTabelaDeValores(db());
    TBaseGeracaoFb base(db());

    const QString sql = QStringLiteral("SELECT K, S, N, B, D1, D2, D3, D4, F, DT, HR, TS, V, C, W, WC, BT, BB, O "
                                       "FROM T ORDER BY K");
    const TResultadoConsulta esperado = base.Consultar(sql, {});
    ASSERT_EQ(esperado.linhas.size(), 5);
    // The query's values themselves, as the layout's fields read them: amounts as their exact
    // text at their scale, texts at their full length, a CHAR with its padding.
    const QList<QVariant>& um = esperado.linhas.at(0);
    EXPECT_EQ(um.at(5).toString(), QStringLiteral("1234.56"));
    EXPECT_EQ(um.at(7).toString(), QStringLiteral("12345678901.2345"));
    EXPECT_EQ(um.at(9).toDate(), QDate(2026, 12, 31));
    EXPECT_EQ(um.at(14).toString(), QStringLiteral("Ação orçamentária"));
    const QList<QVariant>& tres = esperado.linhas.at(2);
    EXPECT_EQ(tres.at(4).toString(), QStringLiteral("-999.9"));
    EXPECT_EQ(tres.at(5).toString(), QStringLiteral("-0.01"));
    EXPECT_EQ(tres.at(6).toString(), QStringLiteral("-0.001"));
    EXPECT_EQ(tres.at(12).toString(), QString(254, QLatin1Char('a')) + QStringLiteral("ç"));
    EXPECT_EQ(tres.at(14).toString(), QString(59, QLatin1Char('b')) + QStringLiteral("€"));
    EXPECT_EQ(tres.at(15).toString(), QStringLiteral("€šŽœ"));
    EXPECT_EQ(esperado.linhas.at(4).at(5).toString(), QStringLiteral("9999999999999999.99"));
    EXPECT_FALSE(esperado.linhas.at(1).at(12).isValid());

    TLinhasEmArquivo linhas;
    {
        std::unique_ptr<ICursorConsulta> cursor = CursorAdiantado(base.PercorrerTextosEmWin1252(sql, {}, QList<int>{14, 15}));
        QList<QVariant> linha;
        while (cursor->Proxima(linha))
            ASSERT_GE(linhas.Guardar(linha), 0);
    }
    ASSERT_EQ(linhas.Quantas(), esperado.linhas.size());
    QList<QVariant> lida;
    for (const int i : {0, 1, 2, 3, 4, 2, 0, 4, 4, 1, 3, 0}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(linhas.Ler(i, lida));
        const QList<QVariant>& e = esperado.linhas.at(i);
        ASSERT_EQ(lida.size(), e.size());
        for (qsizetype k = 0; k < e.size(); ++k) {
            SCOPED_TRACE(esperado.colunas.value(k).toStdString());
            esperarIgual(lida.at(k), e.at(k));
        }
    }
}

// A row read back into a list someone else holds a copy of, or over a text someone kept, leaves
// their copies as they were.
TEST(RowsInAFile, ReadingBackLeavesCopiesOfTheRowBeforeAsTheyWere)
{
    TLinhasEmArquivo linhas;
    const QList<QVariant> primeira{QStringLiteral("histórico da primeira linha"), qint64(1), QDate(2026, 12, 1), 2.5,
                                   QByteArray("abcdef")};
    const QList<QVariant> segunda{QStringLiteral("outra"), qint64(2), QDate(2026, 12, 2), 3.5, QByteArray("xy")};
    ASSERT_EQ(linhas.Guardar(primeira), 0);
    ASSERT_EQ(linhas.Guardar(segunda), 1);
    QList<QVariant> lida;
    // A text and bytes of the row kept, the row itself not.
    ASSERT_TRUE(linhas.Ler(0, lida));
    const QString texto = lida.at(0).toString();
    const QByteArray bytes = lida.at(4).toByteArray();
    ASSERT_TRUE(linhas.Ler(1, lida));
    EXPECT_EQ(lida, segunda);
    EXPECT_EQ(texto, QStringLiteral("histórico da primeira linha"));
    EXPECT_EQ(bytes, QByteArray("abcdef"));
    // The row kept whole.
    ASSERT_TRUE(linhas.Ler(0, lida));
    const QList<QVariant> copiaDaLinha = lida;
    ASSERT_TRUE(linhas.Ler(1, lida));
    EXPECT_EQ(lida, segunda);
    EXPECT_EQ(copiaDaLinha, primeira);
    // And once no copy is left, the next row goes into the same list again.
    ASSERT_TRUE(linhas.Ler(0, lida));
    EXPECT_EQ(lida, primeira);
}

// A row read back into a list whose places hold anything (a type without a value, a value of
// another kind, the same kind with room or without, a text a copy shares) gets each value as it
// was kept, of its type, and a null where NULL was kept; the copies stay as they were.
TEST(RowsInAFile, ReadBackOverWhateverThePlacesHold)
{
    const QList<QVariant> guardada{QStringLiteral("texto"),
                                   qint64(5),
                                   2.5,
                                   QDate(2026, 12, 31),
                                   QTime(1, 2, 3, 4),
                                   true,
                                   QByteArray("ab"),
                                   QVariant(),
                                   QStringLiteral("ŝ€ além"),
                                   QString()};
    TLinhasEmArquivo linhas;
    ASSERT_EQ(linhas.Guardar(guardada), 0);
    const auto semValor = [](QMetaType tipo) { return QVariant(tipo); };
    const QString compartilhado = QStringLiteral("um texto longo que outro guarda");
    const struct
    {
        const char* caso;
        std::function<QList<QVariant>()> lugares;
    } casos[] = {
        {"tipos sem valor",
         [&] {
             return QList<QVariant>{semValor(QMetaType::fromType<QString>()),    semValor(QMetaType::fromType<qlonglong>()),
                                    semValor(QMetaType::fromType<double>()),     semValor(QMetaType::fromType<QDate>()),
                                    semValor(QMetaType::fromType<QTime>()),      semValor(QMetaType::fromType<bool>()),
                                    semValor(QMetaType::fromType<QByteArray>()), semValor(QMetaType::fromType<QString>()),
                                    semValor(QMetaType::fromType<QString>()),    semValor(QMetaType::fromType<QString>())};
         }},
        {"outros tipos",
         [&] {
             return QList<QVariant>{qint64(1),
                                    QString::fromUtf8("x"),
                                    QDate(2000, 1, 1),
                                    1.5,
                                    QByteArray("zz"),
                                    qint64(0),
                                    QString::fromUtf8("y"),
                                    qint64(3),
                                    QDate(2001, 2, 3),
                                    4.5};
         }},
        {"os mesmos tipos, com espaço",
         [&] {
             return QList<QVariant>{QString::fromUtf8("um texto mais longo"),
                                    qint64(99),
                                    9.5,
                                    QDate(2000, 1, 1),
                                    QTime(0, 0),
                                    false,
                                    QByteArray("wxyz"),
                                    QString::fromUtf8("não nulo"),
                                    QString::fromUtf8("um texto mais longo"),
                                    QString::fromUtf8("não nulo")};
         }},
        {"textos curtos e de outros",
         [&] {
             return QList<QVariant>{QString::fromUtf8(""), compartilhado, compartilhado, compartilhado, compartilhado,
                                    compartilhado,         compartilhado, compartilhado, compartilhado, compartilhado};
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QList<QVariant> lida = c.lugares();
        ASSERT_TRUE(linhas.Ler(0, lida));
        ASSERT_EQ(lida.size(), guardada.size());
        for (qsizetype i = 0; i < guardada.size(); ++i) {
            SCOPED_TRACE(i);
            esperarIgual(lida.at(i), guardada.at(i));
            EXPECT_EQ(lida.at(i).isNull(), guardada.at(i).isNull());
        }
        EXPECT_EQ(compartilhado, QStringLiteral("um texto longo que outro guarda"));
    }
}

} // namespace

} // namespace teste_linhasemarquivo
