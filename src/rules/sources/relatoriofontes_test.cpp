// The fund-source report over two partitions of one exercise database: 1 is MT 2024, 2 is
// RO 2024. Every expected line was written from the report's texts and the rows below.
#include "rules/sources/verificacoescadastro.h"

#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_relatoriofontes {

using namespace orvek;
using namespace orvek::rules;

namespace {

// GoogleTest builds a new fixture for each test, and with it a new database, so the rows one
// report changes are not seen by the other test.
class RelatorioFontes : public ::testing::Test
{
protected:
    // Both partitions are loaded for each test, though each test reports on one. Extra card 9001
    // and its revenue card exist in both with different parts, so a statement that strayed into
    // the other partition would change a value the tests read back.
    void SetUp() override
    {
        // The attachment is declared before the transaction, so the transaction is destroyed
        // first, while its connection still exists.
        fb::Attachment att(banco.params());
        fb::Transaction tr(att);
        for (const char* sql : {
                 "INSERT INTO CADCLI (DB, EST, MEXER) VALUES (1, 'MT', '2024')",
                 "INSERT INTO CADCLI (DB, EST, MEXER) VALUES (2, 'RO', '2024')",
                 // partition 1: an extra card completed from its revenue card, one that lacks its STN code,
                 // one of 3211 that needs none, and an expense card whose group differs from its extra card
                 "INSERT INTO EXTRA (DB, EMPRESA, EXTRA, FONTE_STN, BALCO) VALUES (1, 1, 9001, '1.500', '21880101')",
                 "INSERT INTO RECDIS (DB, EMPRESA, FICHA, EXTRA, FICHA_EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, "
                 "VINGRUPO, VINCODIGO, FONTE_STN) VALUES (1, 1, 9001, 'S', 9001, '1', '500', '1001', '0001', '100', '001', "
                 "'1.500')",
                 "INSERT INTO RECDIS (DB, EMPRESA, FICHA, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO) VALUES (1, 1, "
                 "10, 'N', ' ', '1001', '100', '001')",
                 "INSERT INTO EXTRA (DB, EMPRESA, EXTRA, FONTE_STN, BALCO) VALUES (1, 1, 9003, NULL, '32110101')",
                 "INSERT INTO EXTRA (DB, EMPRESA, EXTRA, FONTE_STN, BALCO) VALUES (1, 1, 9004, '', '21880101')",
                 "INSERT INTO EXTRA (DB, EMPRESA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, "
                 "FONTE_STN, BALCO) VALUES (1, 1, 9002, '1', '1', '100', '1', '200', '001', '1.500', '21880101')",
                 "INSERT INTO DESDIS (DB, EMPRESA, FICHA, EXTRA, FICHA_EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, "
                 "VINGRUPO, VINCODIGO, FONTE_STN, BALCO) VALUES (1, 1, 9002, 'S', 9002, '1', '1', '100', '1', '100', "
                 "'001', '1.500', '21880101')",
                 "INSERT INTO VINGRUPO (PK_VINGRUPO, DB, VINGRUPO) VALUES (1, 1, '100')",
                 "INSERT INTO VINCODIGO (PK_VINCODIGO, DB, VINGRUPO, VINCODIGO) VALUES (1, 1, '100', '001')",
                 "INSERT INTO FONINDUSO (PK_FONINDUSO, DB, FONINDUSO) VALUES (1, 1, '1')",
                 "INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO) VALUES (1, 1, '1')",
                 "INSERT INTO FONCODIGO (PK_FONCODIGO, DB, FONCODIGO) VALUES (1, 1, '100')",
                 "INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN) VALUES (1, 1, '1.500')",
                 "INSERT INTO FONRO (PK_FONRO, DB, FONRO) VALUES (1, 1, 1)",
                 "INSERT INTO DESCON (PK_DESCON, DB, EMPRESA, CONTA) VALUES (1, 1, 1, '111')",
                 "INSERT INTO DESCON_DETALHE (DB, FK_DESCON, CONTA, CONTADNUM, ISF, BALCO_TCE, BALCO_ZEVA) VALUES (1, 1, "
                 "'111', 1, 'P', '1111101', '31140101')",
                 "INSERT INTO CONPLA_TCE (DB, BALCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '1111101', 'F')",
                 // partition 2: the same card numbers; the detail of the extra card is copied to its card
                 "INSERT INTO EXTRA (DB, EMPRESA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, "
                 "FONTE_STN, BALCO) VALUES (2, 1, 9001, '2', '540', '2002', '0009', '100', '001', '2.540', '21880101')",
                 "INSERT INTO RECDIS (DB, EMPRESA, FICHA, EXTRA, FICHA_EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, "
                 "VINGRUPO, VINCODIGO, FONTE_STN) VALUES (2, 1, 9001, 'S', 9001, '2', '540', '2002', '100', '001', "
                 "'2.540')",
                 "INSERT INTO RECDIS (DB, EMPRESA, FICHA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO, "
                 "FONTE_STN) VALUES (2, 1, 20, 'N', '1', '500', '1001', '100', '001', '1.500')",
                 "INSERT INTO DESCON (PK_DESCON, DB, EMPRESA, CONTA) VALUES (2, 2, 1, '222')",
                 "INSERT INTO DESCON_DETALHE (DB, FK_DESCON, CONTA, CONTADNUM, ISF, BALCO_TCE, BALCO_ZEVA) VALUES (2, 2, "
                 "'222', 3, 'P', '1111101', '31140101')",
                 "INSERT INTO CONPLA_TCE (DB, BALCO, IDENTIFICADOR_SUP_FINAN) VALUES (2, '1111101', 'F')",
             })
            tr.execute(QString::fromUtf8(sql));
        // The report opens its own connection to the database and would not see these rows
        // uncommitted.
        tr.commit();
    }
    // Runs the report for one partition. The connection is checked while the validator is still
    // alive, so the check shows that the method itself closed it and not the destructor. EXPECT is
    // needed here because the ASSERT macros cannot be used in a function that returns a value.
    QStringList relatorio(int db)
    {
        TVerificacoesCadastro v(nullptr, QStringLiteral("1"), banco.file(), QString(), false, db);
        QStringList r = v.VERIFICACOES_DESCON_DETALHE();
        EXPECT_FALSE(v.Conexao.connected());
        return r;
    }
    // Reads one value through a fresh attachment and transaction, so it sees what the report has
    // committed and not the state of the report's own connection.
    QString valor(const QString& sql)
    {
        fb::Attachment att(banco.params());
        fb::Transaction tr(att);
        return tr.queryValue(sql).toStringOrEmpty();
    }
    fbtest::TempDatabase banco;
};

// Covers the filling of an extra card, the empty parts, a divergence and the STN lists in the MT
// partition.
TEST_F(RelatorioFontes, LinhasEComplementosNaParticao)
{
    // Card 10 has no FONINDUSO and a blank group, hence its first two entries; its FONRO is empty
    // too, but that list belongs to RO. Card 9002 differs from its extra card only in VINGRUPO,
    // 100 against 200, so the diagnosis has one message. Extra card 9003 also lacks its STN code,
    // but its BALCO begins with 3211. The detail marked 'P' yields nothing because the state is
    // MT.
    const QStringList esperado = {
        "As seguintes fichas de receita estão com a fonte iduso vazio !!!",
        "Ficha n.º 10 --- Entidade: 1",
        "As seguintes fichas de receita estão com a fonte grupo vazio !!!",
        "Ficha n.º 10 --- Entidade: 1",
        "Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de despesa !!!",
        "Ficha Desp. n.º 9002 --- Ficha Extra: 9002 --- Entidade: 1  \r\nSolução Ficha Desp. n° 9002 - Verrifique, os "
        "dados do VINGRUPO da Ficha e da Ficha Extra, os mesmo estão em desacordo. VINGRUPO Ficha: 100, Ficha Extra: "
        "200\r\n",
        "As seguintes Fichas Extras estão com a Fonte STN vazia!!! ",
        "Extra n.º 9004 --- Entidade: 1",
        "As seguintes Fichas Extras de Receitas estão com a Fonte STN vazia!!! ",
        "Ficha n.º 10 --- Entidade: 1",
        "Detalhamentos de Dadire Bancárias estão com a Fonte STN vazia!!! ",
        "Solução: Informe a Fonte STN para o Detalhamento da Conta através do cadastro de Conta Bancária.",
        "Conta n.º 111 --- Entidade: 1",
    };
    EXPECT_EQ(relatorio(1), esperado);
    // Has to follow the report, which does the writing. In SQL a NULL operand makes the whole
    // concatenation NULL, so one unfilled part would already spoil the comparison.
    EXPECT_EQ(valor("SELECT FONINDUSO || '/' || FONGRUPO || '/' || FONCODIGO || '/' || FONRO FROM EXTRA WHERE DB = 1 "
                    "AND EXTRA = 9001"),
              "1/500/1001/0001")
        << "completed from its revenue card";
    // The revenue card of partition 1 carries 1, so an update that matched only entity and card
    // number would leave 1 here in place of 2. COALESCE makes a lost value show as 'nulo'.
    EXPECT_EQ(valor("SELECT COALESCE(FONINDUSO, 'nulo') FROM EXTRA WHERE DB = 2 AND EXTRA = 9001"), "2")
        << "the card of the same number in partition 2 keeps its parts";
}

// Covers the RO partition, where FONRO is levelled and then checked, and the year and state in
// which a 'P' detail is an error.
TEST_F(RelatorioFontes, DetalheSincronizadoEIdentificadorP)
{
    // Card 20 has no extra card to take FONRO from, so it stays in the list. Card 9001 also starts
    // without it but receives 0009 before the list is made; that also keeps it out of the
    // divergence list, where a NULL against 0009 would count as a difference. The detail of
    // account 222 is marked 'P' in RO in 2024, which adds two heading lines and its own.
    const QStringList esperado = {
        "As seguintes fichas de receita estão com a fonte detalhada vazia !!!",
        "Ficha n.º 20 --- Entidade: 1",
        "Detalhamentos de Dadire Bancárias estão com a Fonte STN vazia!!! ",
        "Solução: Informe a Fonte STN para o Detalhamento da Conta através do cadastro de Conta Bancária.",
        "Conta n.º 222 --- Entidade: 1",
        "ERRO: Existe Detalhamento de Aplicação Financeira (Conta Bancária) ou sua Conta Contábil com \"Identificador "
        "Superávit Financeiro\" igual a \"P\" ",
        "A partir de 2023 não é mais permitido!",
        "Conta Bancária n.º 222 --- Detalhamento Número: 3",
    };
    EXPECT_EQ(relatorio(2), esperado);
    // The value came from extra card 9001 of the same partition; the revenue card was inserted
    // without any.
    EXPECT_EQ(valor("SELECT FONRO FROM RECDIS WHERE DB = 2 AND FICHA = 9001"), "0009");
    EXPECT_EQ(valor("SELECT FONRO FROM RECDIS WHERE DB = 1 AND FICHA = 9001"), "0001")
        << "partition 1's card of the same extra card is not rewritten";
}

} // namespace

} // namespace teste_relatoriofontes
