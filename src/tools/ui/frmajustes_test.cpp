// The ledger-corrections screen offscreen on the corrections' fixture: its lists, the
// refusals before a run, the question, a run with its closing message and the rule
// windows it opens.
#include "tools/ui/frmajustes.h"
#include "support/caminhosteste.h"

#include "support/mensagensteste.h"
#include "platform/fb/script.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"
#include "tools/ui/frmvalidacoes.h"
#include "generation/framework/basegeracaofb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmajustes {

using namespace orvek;
using tools::TFrmAjustes;

namespace {

// Each test gets its own temporary database, loaded from the fixture script, and a context whose
// callbacks stand for the main program. The screen's dialogs end up in mensagens and its rule
// windows in janelas, so a test can press buttons without anything modal waiting for an answer.
class TelaAjustes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        fb::runScriptFile(*att, ORVEK_FONTE("/src/tools/testdata/ajustes/ajustes.sql"));
        // A fixed start makes the numbers predictable: the screen offers 100 as its sequence, and
        // the run below gives row 7 the number 101.
        sql(QStringLiteral("ALTER SEQUENCE GEN_CONPLA_SAGRES_ID RESTART WITH 100"));
        ctx.conexao = att.get();
        ctx.exercicio = [] { return QStringLiteral("2026"); };
        // The condition is built for the alias the caller passes: R gives " AND R.DB = 1 ". The
        // spaces at both ends let it be appended to a WHERE clause as it is.
        ctx.particao = [](const QString& alias) -> QString { return QStringLiteral(" AND %1.DB = 1 ").arg(alias); };
        // Nothing is opened here. The five arguments are joined with a bar into one line, so a
        // test checks both which windows were asked for and in what order.
        ctx.abreValidacao = [this](const QString& regra, const QString& inicio, const QString& fim, const QString& ent,
                                   const QString& descricao) {
            janelas << QStringList{regra, inicio, fim, ent, descricao}.join(u'|');
        };
        // Amounts in the program's regional format.
        localAnterior = QLocale();
        // The default locale belongs to the whole process, so the earlier one is saved first and
        // TearDown puts it back; otherwise later tests would format amounts the Brazilian way.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    void TearDown() override { QLocale::setDefault(localAnterior); }

    // Commits before returning, so that the transactions the screen opens afterwards can see the
    // change.
    void sql(const QString& texto)
    {
        fb::Transaction tr(*att);
        tr.execute(texto);
        tr.commit();
    }

    // Reads in a new transaction at each call and so sees what the run committed. An empty text is
    // how the tests recognise a row that was not numbered.
    QString numero(int sequencia)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(QStringLiteral("SELECT SEQ_SAGRES FROM CONDIA_TCE WHERE SEQUENCIA = ?"), {sequencia})
            .toStringOrEmpty();
    }

    // Declared before the attachment on purpose: members are destroyed in reverse order, so the
    // connection is released before the database it points to.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    tools::ContextoAjustes ctx;
    QStringList janelas;
    MensagemRecorder mensagens;
    QLocale localAnterior;
};

TEST_F(TelaAjustes, OpensWithNothingChosenAndTheEntitiesOfThePartition)
{
    TFrmAjustes f(ctx);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Aplic - TCE MT"));
    ASSERT_EQ(f.ComboTipoENT->count(), 2);
    EXPECT_EQ(f.ComboTipoENT->itemText(0), QStringLiteral("0001 - PREFEITURA MUNICIPAL"));
    EXPECT_EQ(f.ComboTipoENT->currentIndex(), -1);
    EXPECT_EQ(f.ComboTIPO->count(), 10);
    EXPECT_EQ(f.ComboTIPO->currentIndex(), -1);
    EXPECT_EQ(f.CbMes->currentText(), QStringLiteral("01 - JANEIRO"));
    // The closing load has no month, so the month box is disabled and emptied. Going back to the
    // monthly load selects January again instead of leaving index -1.
    f.ComboTIPO->setCurrentText(QStringLiteral("ENCERRAMENTO"));
    EXPECT_FALSE(f.CbMes->isEnabled());
    EXPECT_EQ(f.CbMes->currentIndex(), -1);
    f.ComboTIPO->setCurrentText(QStringLiteral("CARGA MENSAL"));
    EXPECT_TRUE(f.CbMes->isEnabled());
    EXPECT_EQ(f.CbMes->currentIndex(), 0);
    // isVisible is true only when the parent window is visible too, which is why the screen is
    // shown before these checks.
    EXPECT_FALSE(f.EdSequencia->isVisible());
    f.CkCon71->setChecked(true);
    EXPECT_TRUE(f.EdSequencia->isVisible());
    EXPECT_EQ(f.EdSequencia->text(), QStringLiteral("100"));
}

TEST_F(TelaAjustes, RefusesARunWithoutEntityOrWithAnotherLoad)
{
    TFrmAjustes f(ctx);
    f.show();
    f.CkCon90->setChecked(true);
    f.BtnConfirmaClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Informe o Tipo de Entidade!"));
    f.ComboTipoENT->setCurrentIndex(0);
    f.ComboTIPO->setCurrentText(QStringLiteral("CARGA DE ENVIO IMEDIATO"));
    f.BtnConfirmaClick();
    EXPECT_TRUE(mensagens.ultima().texto.startsWith(QStringLiteral("Escolha o Tipo de Geração")));
    // One message for each refusal and nothing more: the confirmation question was not reached,
    // and row 7 below is still without a number.
    EXPECT_EQ(mensagens.quantidade(), 2);
    EXPECT_EQ(numero(7), QString());
}

TEST_F(TelaAjustes, ARunAfterTheQuestionCorrectsAndOpensTheRuleWindows)
{
    TFrmAjustes f(ctx);
    f.show();
    f.ComboTipoENT->setCurrentIndex(0);
    f.ComboTIPO->setCurrentText(QStringLiteral("CARGA MENSAL"));
    // Index 2 is March, because the list starts at 0 with January. The windows below therefore get
    // the period 01.03.2026 to 31.03.2026.
    f.CbMes->setCurrentIndex(2);
    f.CkCon90->setChecked(true);
    f.CkCon86->setChecked(true);
    f.CkAti081->setChecked(true);

    // The same screen is first answered with No, which must change nothing, and then with Yes.
    // This also shows that a refused run leaves the choices in place for the next click.
    mensagens.responde(MsgResultado::Nao);
    f.BtnConfirmaClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Confirma o recálculo no período indicado ?"));
    EXPECT_EQ(mensagens.ultima().botaoPadrao, MsgResultado::Nao);
    EXPECT_EQ(numero(7), QString());

    mensagens.responde(MsgResultado::Sim);
    f.BtnConfirmaClick();
    EXPECT_EQ(numero(7), QStringLiteral("101"));
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Processamento Finalizado!"));
    EXPECT_EQ(mensagens.ultima().titulo, QStringLiteral("OK"));
    // The order is part of the check: ATI08-1 comes before CON86 although CkCon86 was ticked
    // first, so the windows do not follow the order of the clicks.
    EXPECT_EQ(janelas, (QStringList{"ATI08-1|01.03.2026|31.03.2026|1|0001 - PREFEITURA MUNICIPAL",
                                    "CON86|01.03.2026|31.03.2026|1|0001 - PREFEITURA MUNICIPAL"}));
}

TEST_F(TelaAjustes, AFailedStepIsReportedOnceAndTheRunStops)
{
    sql(QStringLiteral("CREATE EXCEPTION E_TESTE 'linha bloqueada'"));
    // The trigger raises for row 6 alone, which makes the numbering step fail inside the database.
    // Row 7 raises nothing itself, so its missing number at the end shows that the failure covers
    // more than the row that caused it.
    sql(QStringLiteral("CREATE TRIGGER T_TESTE FOR CONDIA_TCE BEFORE UPDATE AS BEGIN "
                       "IF (NEW.SEQUENCIA = 6) THEN EXCEPTION E_TESTE; END"));
    TFrmAjustes f(ctx);
    f.show();
    f.ComboTipoENT->setCurrentIndex(0);
    f.ComboTIPO->setCurrentText(QStringLiteral("CARGA MENSAL"));
    f.CbMes->setCurrentIndex(2);
    f.CkCon90->setChecked(true);
    f.CkCon86->setChecked(true);
    mensagens.responde(MsgResultado::Sim);
    f.BtnConfirmaClick();
    // The two messages are the question and the error. A third would mean that the closing
    // message, or a second report of the same failure, also appeared.
    ASSERT_EQ(mensagens.quantidade(), 2);
    EXPECT_TRUE(mensagens.ultima().texto.startsWith(QStringLiteral("Erro(1) durante a geração")));
    EXPECT_TRUE(janelas.isEmpty());
    EXPECT_EQ(numero(7), QString());
}

TEST_F(TelaAjustes, TheRuleWindowShowsItsTextPeriodAndLines)
{
    TBaseGeracaoFb base(*att);
    tools::TFrmValidacoes v(base, ctx.particao);
    // The period, rule and entity have to be in place before show, since the labels and the result
    // text are checked straight after it with no other call.
    v._Regra = QStringLiteral("CON86");
    v._DtInicial = QStringLiteral("01.03.2026");
    v._DtFinal = QStringLiteral("31.03.2026");
    v._Entidade = QStringLiteral("1");
    v._DescricaoEntidade = QStringLiteral("0001 - PREFEITURA MUNICIPAL");
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Vadev UR - Validações"));
    EXPECT_EQ(v.LbEntidade->text(), QStringLiteral("0001 - PREFEITURA MUNICIPAL"));
    EXPECT_EQ(v.LbPeriodo->text(), QStringLiteral("01.03.2026 a 31.03.2026"));
    EXPECT_TRUE(v.LbValidacao->text().startsWith(QStringLiteral("CON86 - Inconsistência")));
    // 72111 (D 10 + 5) on 10/03 in groups 1 and 2 of source .000, nothing on 82114 or class 1.
    EXPECT_EQ(v.mmResultado->toPlainText().toStdString(),
              QStringLiteral("Data: 10/03/2026 Saldos divergente na Fonte: 1.000 com Saldo na Classe 7211: 10,00 "
                             "Saldo na Dadire 82114/82115: 0,00 Saldo na Classe 1F: 0,00 Diferença de: 10,00\n"
                             "Data: 10/03/2026 Saldos divergente na Fonte: 2.000 com Saldo na Classe 7211: 5,00 "
                             "Saldo na Dadire 82114/82115: 0,00 Saldo na Classe 1F: 0,00 Diferença de: 5,00")
                  .toStdString());
}

} // namespace

} // namespace teste_frmajustes
