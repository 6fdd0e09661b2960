// 18.10 on a real database: the checks of Confirmar in their order, the duplicate due, the
// posting lock of the pension fund, and the detail rows that belong to their due.
#include "support/baserppsteste.h"
#include "entry/pension/devido.h"
#include "entry/pension/ui/frmrppsdevidopago.h"

#include "app/dataset/cadeias.h"

#include <QButtonGroup>
#include <QRadioButton>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrppsdevidopago {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Fixture for the form tests: each test starts from two registered entities and live dataset
// chains, prepares any extra rows by SQL, then calls abre. Rows a test expects the form to take
// into account from its start go in before that call.
class DevidoTest : public BaseRpps
{
protected:
    void SetUp() override
    {
        BaseRpps::SetUp();
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (4, 1, 'PREFEITURA MUNICIPAL', 1)"));
        // Entity 8 is the institute, whose TRAVA date the lock tests set, while the dues are
        // entered for entity 1. Two entities are also needed to show that a deletion stays within
        // its own entity.
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (4, 8, 'INSTITUTO DE PREVIDENCIA', 8)"));
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
    }
    void TearDown() override
    {
        // The order matters: the form keeps references to datasets obtained from cadeias, and
        // cadeias was built on the connection pointer. Each is released before what it depends on,
        // and the base class goes last.
        t.reset();
        cadeias.reset();
        BaseRpps::TearDown();
    }
    void abre()
    {
        // The form receives the due, payment and update datasets by reference, so cadeias must
        // outlive it.
        t = std::make_unique<TFrmRPPSDevidoPago>(cadeias->cds(QStringLiteral("CDSRPPSDevido")),
                                                 cadeias->cds(QStringLiteral("CDSRPPSPago")),
                                                 cadeias->cds(QStringLiteral("CDSRPPSDevidoAtual")), *conn);
        t->show();
        // the chooser is ordered by name: the city hall is the second item
        t->cbEntidade()->setCurrentIndex(t->cbEntidade()->findText(QStringLiteral("0001 - PREFEITURA MUNICIPAL")));
    }
    // Incluir and the due's fields; Confirmar.
    void grava(const QString& mes, const QString& mesContab, const QString& seq, int tipo = 1, const QString& inscricao = {})
    {
        // Starts a new record, so the form must be on the list when grava is called; tests that
        // save several dues call paraLista in between. It does not check the outcome: after a
        // refusal the form stays on the record page with the typed values, which the caller can
        // correct and confirm again.
        t->btnIncluir()->click();
        digita(t->ed(QStringLiteral("EXERCICIO")), QStringLiteral("2026"));
        digita(t->ed(QStringLiteral("MES")), mes);
        // An empty mesContab leaves the field untouched instead of typing an empty text into it,
        // which is how the month 13 case arrives without an accounting month.
        if (!mesContab.isEmpty())
            digita(t->ed(QStringLiteral("MESCONTABILIZACAO")), mesContab);
        digita(t->ed(QStringLiteral("SEQ")), seq);
        if (!inscricao.isEmpty())
            digita(t->ed(QStringLiteral("DT_INSCRICAO")), inscricao);
        // Typed with a decimal comma; the first test checks that the table holds 1500.25.
        digita(t->ed(QStringLiteral("VALOR")), QStringLiteral("1500,25"));
        // tipo is the button's id in the group and must exist there, since QButtonGroup::button
        // returns null for an unknown id.
        t->tipoContribuicao()->button(tipo)->click();
        t->btnConfirma()->click();
    }
    // Back to the list, whatever the state the record page is in.
    void paraLista()
    {
        // The number of clicks depends on the state: an open insertion takes one click to drop the
        // record and another to leave the page, a saved due fewer. Looping on the visibility of
        // page 1 covers both, and ends only once that page is hidden.
        while (t->paginas()->isTabVisible(1))
            t->btnFechar()->click();
    }
    // Counts the whole table with no partition or entity filter, so a test that plants rows in
    // another partition has to use its own query.
    qint64 devidos() { return conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_DEVIDO")); }

    // Declared before t so that implicit destruction, which runs in reverse order, also removes
    // the form before its datasets.
    std::unique_ptr<CadeiasTDM> cadeias;
    std::unique_ptr<TFrmRPPSDevidoPago> t;
};

} // namespace

TEST_F(DevidoTest, MesESequenciaNaOrdemDosTestes)
{
    abre();
    MensagemRecorder rec;
    struct Caso
    {
        const char* mes;
        const char* mesContab;
        const char* seq;
        const char* mensagem; // empty: saved
    };
    // One row per attempt, run in order on the same form. Months 14 and 00 fall just outside
    // 01..13; 13 is a valid month but then needs an accounting month, so it is refused alone and
    // saved with 12. Sequences 0 and -2 get the range message, an empty one the required-field
    // message.
    const Caso casos[] = {
        {"1", "", "1", ""},
        {"14", "", "2", "Campo Mês deve ser 01..13 !"},
        {"00", "", "3", "Campo Mês deve ser 01..13 !"},
        {"13", "", "4", "Campo Mês de Contabilização deve ser 01..12 !"},
        {"13", "12", "5", ""},
        {"3", "", "0", "Campo Sequência deve ser > 0 !"},
        {"3", "", "-2", "Campo Sequência deve ser > 0 !"},
        {"3", "", "", "Campo Sequência Obrigatório!"},
    };
    // Running total of saved dues: 1 after the first case, still 1 through the three refusals, 2
    // after month 13 with 12, and 2 to the end. A refused case that wrote a row would break the
    // count at once.
    qint64 esperados = 0;
    for (const Caso& c : casos) {
        rec.limpa();
        grava(QLatin1String(c.mes), QLatin1String(c.mesContab), QLatin1String(c.seq));
        const QString m = QString::fromUtf8(c.mensagem);
        if (m.isEmpty()) {
            ++esperados;
            EXPECT_TRUE(rec.vazio()) << c.mes << "/" << c.seq << ": " << rec.textos().join(u'|').toStdString();
        } else {
            // ASSERT rather than EXPECT, because ultima() below needs a recorded message. Exactly
            // one also proves that the checks stop at the first failure.
            ASSERT_EQ(rec.quantidade(), 1) << c.mes << "/" << c.seq;
            EXPECT_EQ(rec.ultima().texto, m) << c.mes << "/" << c.seq;
            EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Atenção"));
        }
        EXPECT_EQ(devidos(), esperados) << c.mes << "/" << c.seq;
        paraLista();
    }
    // month 1 stored as 1; the thirteenth with its accounting month
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_DEVIDO WHERE DB = 4 AND EMPRESA = 1 AND EXERCICIO = 2026 "
                                   "AND MES = 1 AND SEQ = 1 AND TIPO_CONTRIBUICAO = 1 AND VALOR = 1500.25")),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT MESCONTABILIZACAO FROM ZOVEV_RPPS_DEVIDO WHERE MES = 13")), 12);
}

TEST_F(DevidoTest, DuplicadoRecusadoNaMesmaParticao)
{
    // the same five values in another partition do not count
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_RPPS_DEVIDO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, SEQ) VALUES (5, 1, 2026, 3, 2, 1)"));
    abre();
    MensagemRecorder rec;
    grava(QStringLiteral("3"), {}, QStringLiteral("1"), 2);
    ASSERT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    paraLista();
    // The month is typed as 03 this time, yet must collide with the 3 already saved: the key is
    // compared by value, not by the text entered.
    grava(QStringLiteral("03"), {}, QStringLiteral("1"), 2);
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Já Cadastrado!\n\nVerifique os dados da chave informados: "
                                                 "Entidade/Exercício/Mês/Sequência e Tipo de contribuição!"));
    // The refused record stays in insertion with its fields, so changing only the sequence below
    // is enough to save it.
    EXPECT_EQ(t->dataSet()->state(), DsState::Insert);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_DEVIDO WHERE DB = 4")), 1);
    // another sequence is another due
    digita(t->ed(QStringLiteral("SEQ")), QStringLiteral("2"));
    rec.limpa();
    t->btnConfirma()->click();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_DEVIDO WHERE DB = 4")), 2);
}

TEST_F(DevidoTest, TravaDoInstitutoComControleLigado)
{
    exec(QStringLiteral("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (4, 'DADIRE', 'CONTROLERPPS', 'S')"));
    exec(QStringLiteral("INSERT INTO RECDIS (DB, EMPRESA, CONTR_VARIACAO) VALUES (4, 8, 'C')"));
    // The lock date is set on the institute, not on the entity that owes. With 31/03/2026, an
    // inscription on 15/03/2026 is refused and one on 01/04/2026 is saved.
    exec(QStringLiteral("UPDATE TABEMPRESA SET TRAVA = DATE '2026-03-31' WHERE EMPRESA = 8"));
    abre();
    MensagemRecorder rec;
    t->btnIncluir()->click();
    EXPECT_TRUE(t->painelControle()->isVisibleTo(t.get()));
    EXPECT_TRUE(t->paginaFonteVisivel());
    // The first click drops the insertion and the second returns to the list, from which grava can
    // press Incluir again.
    t->btnFechar()->click();
    t->btnFechar()->click();

    grava(QStringLiteral("3"), {}, QStringLiteral("1"), 1, QStringLiteral("15032026"));
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto,
              QStringLiteral("Esse Lançamento não pode ser Efetuado. Sistema Travado em: 31/03/2026! Alteração cancelada."));
    EXPECT_EQ(devidos(), 0);
    rec.limpa();
    digita(t->ed(QStringLiteral("DT_INSCRICAO")), QStringLiteral("01042026"));
    t->btnConfirma()->click();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT DT_INSCRICAO FROM ZOVEV_RPPS_DEVIDO")).toDate(), QDate(2026, 4, 1));
}

TEST_F(DevidoTest, SemControleNaoHaTravaNemFonte)
{
    // Same kind of lock as in the previous test, but without the CONTROLERPPS row: the date alone
    // must not stop the due, and the control panel and source page stay hidden.
    exec(QStringLiteral("UPDATE TABEMPRESA SET TRAVA = DATE '2026-12-31' WHERE EMPRESA = 8"));
    abre();
    MensagemRecorder rec;
    t->btnIncluir()->click();
    EXPECT_FALSE(t->painelControle()->isVisibleTo(t.get()));
    EXPECT_FALSE(t->paginaFonteVisivel());
    t->btnFechar()->click();
    t->btnFechar()->click();
    grava(QStringLiteral("3"), {}, QStringLiteral("1"));
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(devidos(), 1);
}

// A payment blocks the deletion; the penalty rows leave with their due, so a later due with the
// same key starts without them. A payment without a date keeps no payment month.
TEST_F(DevidoTest, DetalhesPertencemAoDevido)
{
    abre();
    MensagemRecorder rec;
    grava(QStringLiteral("3"), {}, QStringLiteral("1"));
    ASSERT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // still on the record page, the lists of the new due shown
    EXPECT_TRUE(t->detalheVisivel(TFrmRPPSDevidoPago::ListaPgtos));
    EXPECT_FALSE(t->detalheVisivel(TFrmRPPSDevidoPago::Pagamentos));

    t->botao(QStringLiteral("INCPgto"))->click();
    EXPECT_TRUE(t->detalheVisivel(TFrmRPPSDevidoPago::Pagamentos));
    digita(t->ed(QStringLiteral("VALORPRINCIPAL")), QStringLiteral("700"));
    t->botao(QStringLiteral("OKPgto"))->click();
    ASSERT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // Only the principal was typed in the payment. Entity, exercise, month, type and sequence must
    // have been copied from the due on screen, and MESPAGTO stays null because no payment date was
    // given.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_PAGO WHERE EMPRESA = 1 AND EXERCICIO = 2026 AND MES = 3 "
                                   "AND TIPO_CONTRIBUICAO = 1 AND SEQ = 1 AND VALORPRINCIPAL = 700 AND MESPAGTO IS NULL")),
              1);
    EXPECT_EQ(t->btnFechar()->text(), QStringLiteral("Fechar"));

    t->botao(QStringLiteral("INCMulta"))->click();
    digita(t->ed(QStringLiteral("MES_ATUALIZACAO")), QStringLiteral("4"));
    digita(t->ed(QStringLiteral("VALOR_MULTA")), QStringLiteral("12,5"));
    t->botao(QStringLiteral("OKMulta"))->click();
    ASSERT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_DEVIDO_ATUAL WHERE SEQ = 1 AND MES_ATUALIZACAO = 4")), 1);
    // another entity's penalty row of the same month and type stays
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_RPPS_DEVIDO_ATUAL (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, SEQ, MES_ATUALIZACAO) "
        "VALUES (4, 8, 2026, 3, 1, 1, 4)"));

    paraLista();
    // A yes is prepared so that the refusal cannot be mistaken for a declined confirmation: the
    // payment must stop the deletion whatever the user answers.
    rec.responde(MsgResultado::Sim);
    t->btnExcluir()->click();
    ASSERT_GE(rec.quantidade(), 1);
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Exclua antes os pagamentos envolvidos para excluir o principal !"));
    EXPECT_EQ(devidos(), 1);
    // Two rows: the penalty saved through the form and the one planted for entity 8.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_DEVIDO_ATUAL")), 2);

    exec(QStringLiteral("DELETE FROM ZOVEV_RPPS_PAGO"));
    // The payment was removed by SQL behind the form's back, so the lists are read again before
    // the next attempt.
    t->carregaListas();
    rec.limpa();
    t->btnExcluir()->click(); // answered by its default, Não
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Deseja realmente Excluir o Registro?"));
    EXPECT_EQ(rec.ultima().botaoPadrao, MsgResultado::Nao);
    EXPECT_EQ(devidos(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_DEVIDO_ATUAL")), 2);
    // Declining must not leave a transaction open on the shared connection.
    EXPECT_FALSE(conn->inTransaction());

    rec.limpa();
    rec.responde(MsgResultado::Sim);
    t->btnExcluir()->click();
    EXPECT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(devidos(), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_DEVIDO_ATUAL WHERE EMPRESA = 1")), 0);
    // This row differs from the deleted one only in its entity, so it survives only if the penalty
    // deletion filters by entity as well as by the rest of the key.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_DEVIDO_ATUAL WHERE EMPRESA = 8")), 1);
}

} // namespace teste_frmrppsdevidopago
