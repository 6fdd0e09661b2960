// Rows kept in a temporary file come back as they were kept, value by value and type
// by type, in whatever order they are asked for.
#include "generation/framework/linhasemarquivo.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <gtest/gtest.h>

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

} // namespace

} // namespace teste_linhasemarquivo
