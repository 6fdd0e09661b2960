// The previous-exercise connection of the carried-over commitments screen: its database path
// and, over real files, the database it reaches.
#include "tools/exercicioanterior.h"

#include "app/dataset/fdconnection.h"
#include "components/everror.h"
#include "platform/fb/transaction.h"
#include "support/fbtestdb.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace orvek;

TEST(ConexaoExercicioAnterior, ReachesThePreviousYearsDatabaseWithTheMainLogin)
{
    fbtest::TempDatabase modelo;
    const QString raiz = modelo.folder();
    ASSERT_TRUE(QDir(raiz).mkpath(QStringLiteral("2026")));
    ASSERT_TRUE(QDir(raiz).mkpath(QStringLiteral("2025")));
    const QString atual = raiz + QStringLiteral("/2026/ZEVA2026.FDB");
    const QString anterior = raiz + QStringLiteral("/2025/ZEVA2025.FDB");
    ASSERT_TRUE(QFile::copy(modelo.file(), atual));
    ASSERT_TRUE(QFile::copy(modelo.file(), anterior));
    auto cliente = [](const QString& arquivo, const char* mexer) {
        fb::ConnectParams p;
        p.database = arquivo;
        fb::Attachment att(p);
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("INSERT INTO CADCLI (MEXER) VALUES (?)"), {fb::Value(QString::fromLatin1(mexer))});
        tr.commit();
    };
    cliente(atual, "2026");
    cliente(anterior, "2025");

    app::TFDConnection principal;
    principal.params().database = atual;
    principal.params().role = QStringLiteral("RoleName");
    principal.params().dialect = 3;
    app::TFDConnection exercicioAnterior;
    exercicioAnterior.params().dialect = 1;
    tools::InstalaConexaoExercicioAnterior(exercicioAnterior, principal);
    EXPECT_FALSE(exercicioAnterior.connected());

    exercicioAnterior.open();
    EXPECT_EQ(exercicioAnterior.params().database, anterior);
    EXPECT_EQ(exercicioAnterior.params().role, QStringLiteral("RoleName"));
    EXPECT_EQ(exercicioAnterior.params().dialect, 3);
    const QString mexer = exercicioAnterior.emTrabalho(
        [](fb::Transaction& tr) { return tr.queryValue(QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI")).toString(); });
    EXPECT_EQ(mexer, QStringLiteral("2025"));
    exercicioAnterior.close();
    principal.close();
}

TEST(ConexaoExercicioAnterior, AClientRowWithoutAYearIsRefused)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    {
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("INSERT INTO CADCLI (MEXER) VALUES ('')"));
        tr.commit();
    }
    app::TFDConnection principal(att);
    principal.params().database = QStringLiteral("/dados/2026/ZEVA2026.FDB");
    app::TFDConnection anterior;
    EXPECT_THROW(tools::PreparaConexaoExercicioAnterior(anterior, principal), EEvError);
    EXPECT_TRUE(anterior.params().database.isEmpty());
}
