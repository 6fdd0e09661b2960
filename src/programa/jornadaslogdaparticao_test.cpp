// The logs of a law saved in partition 2 of a two-partition database, through the program's
// real start path: a database that logs through the program gets the audit row of partition 2,
// with the CPF partition 2's user table gives (partition 1 has the same user with another CPF);
// a database that logs by triggers gets the session context signed with partition 2's client
// row (partition 1's is another).
#include "support/sessaoprogramateste.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "app/logging/logambiente.h"
#include "components/ecripto.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_jornadaslogdaparticao {

using namespace orvek::app;

namespace {

// The law the session types on the laws' chain and saves as the screen does: apply in a
// transaction, commit.
void gravaLei()
{
    vZEVA_Usuario = QStringLiteral("MARIA CONTADORA");
    TClientDataSet& lei = DM->Cadeias().cds(QStringLiteral("CdsLei"));
    lei.open();
    lei.append();
    lei.setValue("EMPRESA", 1);
    lei.setValue("LEI_NUMERO", QStringLiteral("00077"));
    lei.setValue("LEI_ANO", QStringLiteral("2026"));
    lei.post();
    TFDConnection* c = lei.provider()->connection();
    c->startTransaction();
    const int erros = lei.applyUpdates(0);
    if (erros)
        c->rollback();
    else
        c->commit();
    ASSERT_EQ(erros, 0) << lei.lastApplyErrors().value(0).message.toStdString();
}

// The same user in both partitions, with another CPF; the log as the installation left it
// emptied (its data was written with the database's triggers).
void gemeosDaSenha(const fbtest::InstalacaoPrograma& inst)
{
    inst.executa(QStringLiteral("DELETE FROM LOG_DB"));
    inst.executa(QStringLiteral("INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, CPF, BLOQUEADO) VALUES "
                                "(1, '71', 'maria', 'MARIA CONTADORA', '999.999.999-99', 'F')"));
    inst.executa(QStringLiteral("INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, CPF, BLOQUEADO) VALUES "
                                "(2, '72', 'maria', 'MARIA CONTADORA', '123.456.789-09', 'F')"));
}

TEST(JornadaLogDaParticao, OLogDoProgramaEhDaParticao)
{
    fbtest::InstalacaoPrograma inst;
    for (const char* t : {"TLOG_CADCLI", "TLOG_ZOVEV_LEI", "TLOG_ZOVEV_DECRETO"})
        inst.executa(QStringLiteral("DROP TRIGGER ") + QLatin1String(t));
    gemeosDaSenha(inst);
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8&) { gravaLei(); });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst.linhas(QStringLiteral("SELECT DB, USUARIO, CPF, ACAO FROM LOG_DB WHERE TABELA = 'ZOVEV_LEI'")),
              (QStringList{QStringLiteral("2|MARIA CONTADORA|123.456.789-09|INCLUIU")}));
}

TEST(JornadaLogDaParticao, OContextoDoLogPorGatilhosEhDaParticao)
{
    fbtest::InstalacaoPrograma inst;
    inst.executa(QStringLiteral("UPDATE CADCLI SET CGC = 'CGCUM' WHERE DB = 1"));
    inst.executa(QStringLiteral("UPDATE CADCLI SET CGC = 'CGCDOIS' WHERE DB = 2"));
    gemeosDaSenha(inst);
    const QString chave = logAmbiente().chaveAssinatura;
    logAmbiente().chaveAssinatura = QStringLiteral("K9");
    QString ch1;
    const int codigo = inst.sessaoDesenvolvedor([&](TFrmPrincipalOV8&) {
        gravaLei();
        DM->Conexao.emTrabalho([&](UnidadeTrabalho& u) {
            ch1 = u.valor(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'CH1') FROM RDB$DATABASE")).toStringOrEmpty();
        });
    });
    logAmbiente().chaveAssinatura = chave;
    EXPECT_EQ(codigo, 0);
    TEvCriptografa crip;
    crip.setKey(QStringLiteral("K9"));
    const QString semente = crip.CriptoHexToText(ch1);
    EXPECT_TRUE(semente.contains(QStringLiteral("CGCDOIS"))) << semente.toStdString();
    EXPECT_FALSE(semente.contains(QStringLiteral("CGCUM"))) << semente.toStdString();
    // the database's trigger wrote the law's row, in partition 2
    EXPECT_EQ(inst.linhas(QStringLiteral("SELECT DB, ACAO FROM LOG_DB WHERE TABELA = 'ZOVEV_LEI'")),
              (QStringList{QStringLiteral("2|INCLUIU")}));
}

} // namespace
} // namespace teste_jornadaslogdaparticao
