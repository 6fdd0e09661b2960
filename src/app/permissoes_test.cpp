/*
 * Runs the permission checks against a temporary database holding three entities and an ordinary
 * login, JOSE. Each case inserts its own users and grants in scrambled form, then asks a
 * TDmPermissao built on the fixture's connection. Login, user code and command line are global
 * state, so the fixture sets them before each case and resets them afterwards.
 */
#include "app/permissoes.h"

#include "app/basedados.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/desenvolvedor.h"
#include "app/linhacomando.h"
#include "components/ecripto.h"

#include "support/bancofbteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_permissoes {

using namespace orvek::app;

namespace {

// A user code whose scrambled form holds bytes above 127 and a quote: it must still be found.
QString codigoComBytesAltos()
{
    // The codes 1000 to 2999 are tried in order, and the first one with a high byte wins.
    for (int a = 0; a < 2000; ++a) {
        const QString codigo = QString::number(1000 + a);
        const QByteArray b = FormaBinariaBytes(codigo);
        bool alto = false;
        // The cast matters where char is signed: byte E9 would read as -23 and never compare as
        // 0x80 or more.
        for (char c : b)
            alto |= quint8(c) >= 0x80;
        if (alto)
            return codigo;
    }
    return QStringLiteral("0042");
}

class Permissoes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        conn = std::make_unique<TFDConnection>(*att);
        // No parameter equals the second argument here, so developer mode is off and the checks
        // really reach the database.
        defineLinhaComando({"ORVEK9"}, "tatu");
        vZEVA_Login = "JOSE";
        vZEVA_CodUsuario = codigoComBytesAltos();
        for (int e : {1, 2, 3})
            exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (?, ?)", {e, QStringLiteral("Entidade %1").arg(e)});
    }
    void TearDown() override
    {
        vZEVA_Login.clear();
        vZEVA_CodUsuario.clear();
        defineLinhaComando({"ORVEK9"}, "tatu");
    }
    void exec(const QString& sql, const QList<fb::Value>& v = {})
    {
        TFDQuery q(conn.get());
        q.execSQL(sql, v);
    }
    // Stores code and permission in the same byte form that TextoPermissaoUsuario looks up and
    // decodes.
    void usuario(const QString& codigo, const QString& permissao)
    {
        exec("INSERT INTO SENHA (CODIGO, PERMISSAO) VALUES (CAST(? AS VARCHAR(40) CHARACTER SET OCTETS), "
             "CAST(? AS VARCHAR(200) CHARACTER SET OCTETS))",
             {FormaBinariaBytes(codigo), FormaBinariaBytes(permissao)});
    }
    // Grants one entity through either of the two tables, so that the cases can mix both sources
    // for the same user.
    void entidadeGrant(const QString& codigo, int empresa, bool porPermissao)
    {
        if (porPermissao)
            exec("INSERT INTO PERMISSAO (CODIGO, MODULO, OPCAO) VALUES (CAST(? AS VARCHAR(40) CHARACTER SET OCTETS), 'ZIDUZE_ENT', ?)",
                 {FormaBinariaBytes(codigo), QString::number(empresa)});
        else
            exec("INSERT INTO SENHA_EMPRESA (CODIGO, EMPRESA) VALUES (CAST(? AS VARCHAR(40) CHARACTER SET OCTETS), ?)",
                 {FormaBinariaBytes(codigo), empresa});
    }

    // Members are destroyed in reverse order, so the connection goes before the attachment it was
    // built on, and both go before the database.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TFDConnection> conn;
};

} // namespace

TEST_F(Permissoes, ModuleRowsFromThePermissionText)
{
    // The text reads S, N, S in its first three places, hence DADIRE and PATRIMONIO without
    // COMPRAS. The second user holds all three modules and would add COMPRAS if the lookup ignored
    // the code.
    usuario(vZEVA_CodUsuario, "SNSNNNNNNNNNNNNNNNNS");
    usuario("9999", "SSS");
    TDmPermissao p(nullptr, conn.get());
    p.InserePermissao();
    EXPECT_EQ(p.modulos(), QStringList({"DADIRE", "PATRIMONIO"}));
    EXPECT_TRUE(p.Verifica_permissao("DADIRE"));
    EXPECT_FALSE(p.Verifica_permissao("COMPRAS"));
    // The full length shows that the scrambled bytes survive storage and reading without loss.
    EXPECT_EQ(TextoPermissaoUsuario(*conn, vZEVA_CodUsuario).size(), 20);
}

TEST_F(Permissoes, MasterAdminAndDeveloperPassEverything)
{
    TDmPermissao p(nullptr, conn.get());
    p.InserePermissao(); // unknown user: no rows
    EXPECT_TRUE(p.modulos().isEmpty());
    EXPECT_FALSE(p.Verifica_permissao("DADIRE"));
    for (const char* login : {"MASTER", "ADMIN"}) {
        // The login changes after InserePermissao and still takes effect, because passaTudo reads
        // the global at each call.
        vZEVA_Login = login;
        EXPECT_TRUE(p.Verifica_permissao("COMPRAS")) << login;
        EXPECT_FALSE(p.Verifica_Permissao_Entidade()) << login;
    }
    vZEVA_Login = "JOSE";
    defineLinhaComando({"ORVEK9", "", "tatu"}, "tatu");
    EXPECT_TRUE(p.Verifica_permissao("PATRIMONIO"));
}

TEST_F(Permissoes, EntityRestriction)
{
    TDmPermissao p(nullptr, conn.get());
    EXPECT_FALSE(p.Verifica_Permissao_Entidade()); // no entity granted
    entidadeGrant(vZEVA_CodUsuario, 1, true);
    entidadeGrant(vZEVA_CodUsuario, 2, false);
    // This grant belongs to another user. If it were counted, JOSE would reach 3 of 3 entities and
    // the next check would turn false instead of seeing 2 of 3.
    entidadeGrant("9999", 3, true);
    EXPECT_TRUE(p.Verifica_Permissao_Entidade());
    entidadeGrant(vZEVA_CodUsuario, 3, false);
    EXPECT_FALSE(p.Verifica_Permissao_Entidade()); // every entity: not restricted
}

TEST_F(Permissoes, SelectOfEntitiesBindsItsValues)
{
    entidadeGrant(vZEVA_CodUsuario, 1, true);
    entidadeGrant(vZEVA_CodUsuario, 3, false);
    TDmPermissao p(nullptr, conn.get());
    // Builds, binds and runs the statement as a caller would, and returns the entity numbers in
    // result order.
    auto roda = [&](const QString& entidade) {
        const ConsultaSQL c = p.Get_Select_Entidade(entidade);
        TFDQuery q(conn.get());
        q.setSQL(c.sql);
        for (const auto& [nome, valor] : c.parametros)
            q.setParam(nome, valor);
        q.open();
        QList<qint64> r;
        for (q.first(); !q.eof(); q.next())
            r << q.value("EMPRESA").toString().toLongLong();
        return r;
    };
    EXPECT_EQ(roda(" "), QList<qint64>({1, 3}));
    EXPECT_EQ(roda("3"), QList<qint64>({3}));
    // Entity 2 exists but is not granted, so naming it does not widen the result.
    EXPECT_EQ(roda("2"), QList<qint64>());
    EXPECT_FALSE(p.Get_Select_Entidade("").sql.contains(":EMPRESA"));
}

TEST_F(Permissoes, DeveloperPartition)
{
    // The higher number goes in first, so the fallback to 2 cannot come from insertion order.
    exec("INSERT INTO TABDB (DB, NOME) VALUES (5, 'B')");
    exec("INSERT INTO TABDB (DB, NOME) VALUES (2, 'A')");
    EXPECT_EQ(RETORNA_DB_DEBUG(*conn, "5"), "5");
    EXPECT_EQ(RETORNA_DB_DEBUG(*conn, " 9 "), "2"); // not in TABDB: the lowest
    EXPECT_EQ(RETORNA_DB_DEBUG(*conn, ""), "2");
    EXPECT_EQ(RETORNA_DB_DEBUG(*conn, "x'--"), "2");
    // With TABDB empty there is nothing to fall back to, and even a numeric request gives an empty
    // text.
    exec("DELETE FROM TABDB");
    EXPECT_EQ(RETORNA_DB_DEBUG(*conn, "5"), "");
}

} // namespace teste_permissoes
