// The consistency report over two exercise databases laid out as the accounting product keeps
// them (the year in the folder and in the file name): 2024 with partitions 1 and 2, and 2023.
// Every expected line was written from the report's texts and the rows below.
#include "rules/sources/verificacoescadastro.h"

#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_relatorioconsistencia {

using namespace orvek;
using namespace orvek::rules;

namespace {

// Runs the statements in one transaction on an attachment of its own, which is gone when the
// function returns. SetUp relies on this: the rows are committed and the attachment released
// before the database file is copied.
void executa(const fb::ConnectParams& p, const QStringList& comandos)
{
    fb::Attachment att(p);
    fb::Transaction tr(att);
    for (const QString& c : comandos)
        tr.execute(c);
    tr.commit();
}

// Each test gets a new fixture with its own pair of databases, so corrections or constraints made
// by one test are not seen by the next.
class RelatorioConsistencia : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Partition 1 has a finding for checks 1 to 4 and two commitments to re-point. Partition 2
        // repeats some of its keys with other values, so a statement that ignored the partition
        // would show in the lines or in the cards. PCASP 'N' and the state MT keep checks 7, 8 and
        // 11 out.
        executa(atual.params(),
                {
                    "INSERT INTO CADCLI (DB, EST, MEXER, PCASP) VALUES (1, 'MT', '2024', 'N')",
                    "INSERT INTO CADCLI (DB, EST, MEXER, PCASP) VALUES (2, 'MT', '2024', 'N')",
                    "INSERT INTO DESDIS (DB, EMPRESA, FICHA, EXTRA, SATUA) VALUES (1, 1, 5, 'N', -1234.5)",
                    "INSERT INTO DESDIS (DB, EMPRESA, FICHA, EXTRA, SATUA) VALUES (2, 1, 5, 'N', -0.5)",
                    // liquidated beyond what was committed
                    "INSERT INTO DESPES (DB, PKEMP, NEMPG, TPEM, FICHA, VADEM, VALIQ, VAPAG, DATAE) VALUES (1, 100, 7, 'OR', 5, "
                    "100, 150, 0, '2024-03-01')",
                    "INSERT INTO DESPES (DB, PKEMP, NEMPG, TPEM, FICHA, VADEM, DATAE) VALUES (1, 101, 8, 'OR', 5, 1234.5, "
                    "'2025-01-02')",
                    "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN) VALUES (1, 3, 1, '2023-12-31')",
                    "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN) VALUES (2, 4, 1, '2023-12-30')",
                    // carried over: this exercise's extra card 9200 continues 2023's 9100
                    "INSERT INTO EXTRA (DB, EMPRESA, EXTRA, EXTRA_ANT) VALUES (1, 1, 9200, 9100)",
                    "INSERT INTO DESDIS (DB, EMPRESA, FICHA, EXTRA, FICHA_EXTRA, BALCO) VALUES (1, 1, 9200, 'S', 9200, "
                    "'21880101')",
                    "INSERT INTO DESPES (DB, PKEMP, PKEMPE, NEMPG, TPEM, FICHA) VALUES (1, 200, 500, 1, 'EO', 9100)",
                    "INSERT INTO DESPES (DB, PKEMP, PKEMPE, NEMPG, TPEM, FICHA) VALUES (1, 201, 501, 2, 'EO', 9100)",
                    // the same commitment numbers in partition 2 stay as they are
                    "INSERT INTO DESPES (DB, PKEMP, PKEMPE, NEMPG, TPEM, FICHA) VALUES (2, 200, 500, 1, 'EO', 9100)",
                });
        // Both 2023 commitments still have a balance, 100 - 0 - 0 = 100 and 50 - 10 - 0 = 40, and
        // their BALCO starts with 2188, which is not excluded. Both therefore qualify for
        // correction.
        executa(anterior.params(),
                {
                    "INSERT INTO CADCLI (DB, EST, MEXER) VALUES (1, 'MT', '2023')",
                    "INSERT INTO EXTRA (DB, EMPRESA, EXTRA) VALUES (1, 1, 9100)",
                    "INSERT INTO DESDIS (DB, EMPRESA, FICHA, EXTRA, FICHA_EXTRA, BALCO) VALUES (1, 1, 9100, 'S', 9100, "
                    "'21880101')",
                    "INSERT INTO DESPES (DB, PKEMP, NEMPG, TPEM, FICHA, VADEM, VAPAG, ANULA) VALUES (1, 500, 1, 'EO', 9100, "
                    "100, 0, 0)",
                    "INSERT INTO DESPES (DB, PKEMP, NEMPG, TPEM, FICHA, VADEM, VAPAG, ANULA) VALUES (1, 501, 2, 'EO', 9100, 50, "
                    "10, 0)",
                });
        // The temporary databases are copied to paths that carry the year, because the rules find
        // the previous exercise by replacing the year in the path. The copies come after the
        // inserts, as later changes to the originals would not reach them.
        const QString pasta = atual.folder();
        QDir(pasta).mkpath(QStringLiteral("2024"));
        QDir(pasta).mkpath(QStringLiteral("2023"));
        arquivo = pasta + QStringLiteral("/2024/exercicio2024.fdb");
        ASSERT_TRUE(QFile::copy(atual.file(), arquivo));
        ASSERT_TRUE(QFile::copy(anterior.file(), pasta + QStringLiteral("/2023/exercicio2023.fdb")));
    }
    // Keeps the login of the temporary database but points to the copy, the file that the report
    // reads and changes.
    fb::ConnectParams params()
    {
        fb::ConnectParams p = atual.params();
        p.database = arquivo;
        return p;
    }
    // Opens a fresh attachment for each question, so it sees only what the report actually
    // committed.
    QString valor(const QString& sql)
    {
        fb::Attachment att(params());
        fb::Transaction tr(att);
        return tr.queryValue(sql).toStringOrEmpty();
    }
    QStringList relatorio(int db)
    {
        // The last argument selects the partition. The connection is checked after the report
        // returns, which confirms that it closes what it opened; the corrections are then read
        // through other attachments.
        TVerificacoesCadastro v(nullptr, QStringLiteral("1"), arquivo, QString(), false, db);
        QStringList r = v.VERIFICACOES_COM_ERRO();
        EXPECT_FALSE(v.Conexao.connected());
        return r;
    }

    fbtest::TempDatabase atual;
    fbtest::TempDatabase anterior;
    QString arquivo;
};

// Repeated here because the report's own constant is in an unnamed namespace and cannot be reached
// from another source file.
const QString urgente = QStringLiteral("  ********************    URGENTE ***************************");

TEST_F(RelatorioConsistencia, LinhasDaParticaoEExtrasReapontados)
{
    // Commitment 7 appears twice in check 2, for NPROCESSADO -50 and for VALIQ above VADEM, but
    // not under the processed heading, since 150 - 0 is positive. Of the four blank lines at the
    // end, one closes check 4 and three close the first group of checks.
    const QStringList esperado = {
        urgente,
        "  As seguintes fichas de despesa estão com SALDOS DE DOTAÇÃO NEGATIVOS!!!",
        "  Providencie a correção da dotação através de decretos de suplementação ou com anulação de empenhos!!!",
        "  Esse erro só ocorre em casos que o banco de dados esta com problemas estruturais e com triggers de "
        "verificação de saldos desligadas ou com mal funcionamento!!!",
        "  O banco deve ser enviado ao suporte técnico ou Representação para correção e inspeção para verificar "
        "possível correção do problema!!!",
        "  Após corrigir os saldos o script 8943 deve ser executado novamente até que o banco possa ser enviado para "
        "correção !!!",
        urgente,
        "Ficha n.º 5 --- Entidade: 1 --SALDO DE DOTAÇÃO -1.234,500",
        "Inconsistência encontrada com o valor a pagar dos seguintes empenhos! Tire a situação do empenho e verifique "
        "a possível solução!",
        "EMPENHO:7 A PAGAR:100,00 A PAGAR PROCESSADO:150,00 A PAGAR NÃO PROCESSADO: -50,00",
        "Inconsistência encontrada com o valor Liquidado maior que o empenhado dos seguintes empenhos! Tire a "
        "situação do empenho e verifique a possível solução!",
        "ENTIDADE:1->   EMPENHO:000007/OR\r     EMPENHADO:100,00\r     LIQUIDADO:150,00\r\r",
        "Receita Numero 3 no dia 31/12/2023! Não podem haver receitas efetuadas fora do exercício! Altere a data ou "
        "zere a receita!",
        "",
        "ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!",
        "SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do empenho!",
        "Empenho Numero 8-OR no valor de 1.234,50 !",
        "",
        "",
        "",
        "",
    };
    // The report has to run first: the expectations after it look at the changes it leaves in the
    // database.
    EXPECT_EQ(relatorio(1), esperado);
    EXPECT_EQ(valor("SELECT LIST(FICHA, ',') FROM (SELECT FICHA FROM DESPES WHERE DB = 1 AND PKEMP IN (200, 201) "
                    "ORDER BY PKEMP)"),
              "9200,9200");
    EXPECT_EQ(valor("SELECT CORR_EXTRA FROM CADCLI WHERE DB = 1"), "C");
    // Commitment 200 exists in both partitions with the same link to 500. Only the one in the
    // partition reported on may move to card 9200.
    EXPECT_EQ(valor("SELECT FICHA FROM DESPES WHERE DB = 2 AND PKEMP = 200"), "9100");
    EXPECT_EQ(valor("SELECT COALESCE(CORR_EXTRA, 'nulo') FROM CADCLI WHERE DB = 2"), "nulo");
}

TEST_F(RelatorioConsistencia, CorrecaoRecusadaDesfazTodas)
{
    {
        fb::Attachment att(params());
        fb::Transaction tr(att);
        // The constraint accepts the rows as they stand and refuses only the move of commitment
        // 201 to card 9200. The move of 200 is still allowed, so the test covers a save in which
        // one correction is valid and the other is not.
        tr.execute("ALTER TABLE DESPES ADD CONSTRAINT CK_DESPES_TESTE CHECK (PKEMP <> 201 OR FICHA <> 9200)");
        tr.commit();
    }
    const QStringList r = relatorio(1);
    ASSERT_FALSE(r.isEmpty());
    // The failure line is the last one because check 11, the only one after the reconciliation,
    // does not run for this state.
    EXPECT_EQ(r.last(), "*** ERRO ao efetuar a conferência dos empenhos extras ***");
    EXPECT_EQ(valor("SELECT LIST(FICHA, ',') FROM (SELECT FICHA FROM DESPES WHERE DB = 1 AND PKEMP IN (200, 201) "
                    "ORDER BY PKEMP)"),
              "9100,9100")
        << "the correction that went through is undone with the refused one";
    // A null mark after the failure means the next report will try the reconciliation again.
    EXPECT_EQ(valor("SELECT COALESCE(CORR_EXTRA, 'nulo') FROM CADCLI WHERE DB = 1"), "nulo");
}

TEST_F(RelatorioConsistencia, SemExercicioAnteriorNadaMuda)
{
    // Without the 2023 copy the second connection cannot open, and the report must end normally
    // without a failure line.
    QFile::remove(atual.folder() + QStringLiteral("/2023/exercicio2023.fdb"));
    const QStringList r = relatorio(2);
    // Seven lines introduce check 1, one names the card, one the revenue entry, and three blank
    // lines close the group: 7 + 1 + 1 + 3 = 12. A thirteenth would mean a line from the
    // reconciliation or from partition 1.
    ASSERT_EQ(r.size(), 12);
    EXPECT_EQ(r.at(7), "Ficha n.º 5 --- Entidade: 1 --SALDO DE DOTAÇÃO -,500") << "no integer digit for a zero part";
    EXPECT_EQ(r.at(8), "Receita Numero 4 no dia 30/12/2023! Não podem haver receitas efetuadas fora do exercício! "
                       "Altere a data ou zere a receita!");
    EXPECT_EQ(r.mid(9), (QStringList{"", "", ""}));
    EXPECT_EQ(valor("SELECT FICHA FROM DESPES WHERE DB = 1 AND PKEMP = 200"), "9100");
    EXPECT_EQ(valor("SELECT COALESCE(CORR_EXTRA, 'nulo') FROM CADCLI WHERE DB = 2"), "nulo");
}

} // namespace

namespace {

// Roraima compares the fund-source parts of the cards with the budget's, card by card of the
// partition.
TEST(RelatorioConsistenciaRR, PartesDivergentesDoOrcamento)
{
    // CORR_EXTRA 'C' on both clients skips the reconciliation, so this test needs no previous
    // exercise and no year in the file's path.
    fbtest::TempDatabase banco;
    executa(banco.params(),
            {
                "INSERT INTO CADCLI (DB, EST, MEXER, PCASP, CORR_EXTRA) VALUES (1, 'RR', '2024', 'N', 'C')",
                "INSERT INTO CADCLI (DB, EST, MEXER, PCASP, CORR_EXTRA) VALUES (2, 'RR', '2024', 'N', 'C')",
                "INSERT INTO DESDIS (DB, EMPRESA, FICHA, EXTRA, FONGRUPO, VINCODIGO) VALUES (1, 1, 3, 'N', '1', '001')",
                "INSERT INTO DESORC (DB, EMPRESA, FICHA, FONGRUPO, VINCODIGO) VALUES (1, 1, 3, '1', '002')",
                "INSERT INTO DESDIS (DB, EMPRESA, FICHA, EXTRA, FONGRUPO, FONCODIGO) VALUES (1, 1, 4, 'N', '1', '100')",
                "INSERT INTO DESORC (DB, EMPRESA, FICHA, FONGRUPO, FONCODIGO) VALUES (1, 1, 4, '2', '100')",
                "INSERT INTO RECDIS (DB, EMPRESA, FICHA, FONINDUSO, FONRO) VALUES (1, 1, 8, '1', '0001')",
                "INSERT INTO RECORC (DB, EMPRESA, FICHA, FONINDUSO, FONRO) VALUES (1, 1, 8, '2', '0002')",
                // partition 2's budget card of the same number is no counterpart of partition 1's
                "INSERT INTO DESORC (DB, EMPRESA, FICHA, FONGRUPO, FONCODIGO) VALUES (2, 1, 3, '9', '999')",
            });
    TVerificacoesCadastro v(nullptr, QStringLiteral("1"), banco.file(), QString(), false, 1);
    // The list starts with the heading, as no earlier check found anything, and a blank line
    // appears only between the two blocks. Card 3 differs in the last part, whose text already has
    // its period; cards 4 and 8 end in parts whose comma is turned into one. Columns left null on
    // both sides are not reported.
    const QStringList esperado = {
        "As seguintes Fichas da Despesa estão com informações divergentes no módulo ziduze e no módulo orçamento:",
        "Ficha 3: \"Código\" do Código de Aplicação.",
        "Ficha 4: \"Grupo\" da Fonte de Recurso.",
        "",
        "As seguintes Fichas da Receita estão com informações divergentes no módulo ziduze e no módulo orçamento:",
        "Ficha 8: \"Identificador de Uso\" da Fonte de Recurso (IDUSO), \"Detalhamento\" da Fonte de Recurso (FONRO).",
    };
    EXPECT_EQ(v.VERIFICACOES_COM_ERRO(), esperado);
}

} // namespace

} // namespace teste_relatorioconsistencia
