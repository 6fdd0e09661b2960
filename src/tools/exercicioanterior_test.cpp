// The previous-exercise connection of the carried-over commitments screen: its database path
// and, over real files, the database it reaches.
#include "tools/exercicioanterior.h"

#include "app/dataset/fdconnection.h"
#include "components/everror.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_exercicioanterior {

using namespace orvek;

TEST(ConexaoExercicioAnterior, ReachesThePreviousYearsDatabaseWithTheMainLogin)
{
    fbtest::TempDatabase modelo;
    const QString raiz = modelo.folder();
    // Every occurrence of the year in the path goes back one, so the years of the case must not
    // stand in the temporary folder's own path (a checkout under a folder named for the year).
    int ano = 2026;
    while (raiz.contains(QString::number(ano)) || raiz.contains(QString::number(ano - 1)))
        --ano;
    const QString esteAno = QString::number(ano);
    const QString anoAnterior = QString::number(ano - 1);
    ASSERT_TRUE(QDir(raiz).mkpath(esteAno));
    ASSERT_TRUE(QDir(raiz).mkpath(anoAnterior));
    const QString atual = raiz + u'/' + esteAno + QStringLiteral("/ZEVA") + esteAno + QStringLiteral(".FDB");
    const QString anterior = raiz + u'/' + anoAnterior + QStringLiteral("/ZEVA") + anoAnterior + QStringLiteral(".FDB");
    ASSERT_TRUE(QFile::copy(modelo.file(), atual));
    ASSERT_TRUE(QFile::copy(modelo.file(), anterior));
    auto cliente = [](const QString& arquivo, const QString& mexer) {
        fb::ConnectParams p;
        p.database = arquivo;
        fb::Attachment att(p);
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("INSERT INTO CADCLI (MEXER) VALUES (?)"), {fb::Value(mexer)});
        tr.commit();
    };
    cliente(atual, esteAno);
    cliente(anterior, anoAnterior);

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
        [](app::UnidadeTrabalho& u) { return u.valor(QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI")).toString(); });
    EXPECT_EQ(mexer, anoAnterior);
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

} // namespace teste_exercicioanterior
