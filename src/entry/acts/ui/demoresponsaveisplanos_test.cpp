// The demo exercise as the officials, bidding-plan and miscellaneous-document screens show it,
// with the demo's court folder: the mayor and the accountant, the mayor with an activity period
// and so not deletable; a plan with its situation, the situation's document and the bid the plan led to;
// the budget execution report (type 107) with the proof of its publication.
#include "entry/acts/ui/frmdocumentosdiversos.h"
#include "support/caminhosteste.h"
#include "entry/acts/ui/frmproclicitplan.h"
#include "entry/acts/ui/frmremresp.h"
#include "entry/acts/ui/frmresp.h"
#include "support/basecadastroteste.h"

#include "app/dataset/cadeias.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_demoresponsaveisplanos {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// The folder handed to the screens that take a folder function; it ends in a slash, so a file name
// can follow it directly.
const QString kPastaDemo = ORVEK_FONTE("/db/demo/aplic/");

// Loads the demo scripts into the base fixture's database and opens the demo through the same
// datasets and screens the program uses. Each test starts from its own SetUp, so a row one test
// moves to does not carry over to the next.
class DemoAtosTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        BaseCadastro::SetUp();
        fbtest::applyDemoScripts(*att, 2026);
        // Replaced after the base set-up and before the datasets are created, so what they ask of
        // the session afterwards is answered with 1.
        DatasetContext::instance().particaoSessao = [] { return 1; };
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
    }
    void TearDown() override
    {
        // The datasets hold a raw pointer to the connection, so they have to go before the base
        // fixture tears it down.
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    std::unique_ptr<CadeiasTDM> cadeias;
};

TEST_F(DemoAtosTest, TwoOfficialsTheMayorWithHisActivityPeriod)
{
    // Declared before the screen, so it is already listening when the screen opens and is
    // destroyed after it.
    MensagemRecorder rec;
    TFrmCadResp t(cadeias->cds(QStringLiteral("CdsCadResp")), *conn);
    t.show();
    // Counted before the delete, so the comparison at the end does not depend on how many people
    // the demo has.
    const qint64 pessoas = conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RESP"));
    ASSERT_TRUE(t.dataSet()->locate(QStringLiteral("PESS_MATRICULA"), fb::Value(QStringLiteral("1002"))));
    EXPECT_EQ(t.dataSet()->value(QStringLiteral("NOME")).toString(), QStringLiteral("ANA PAULA MORAES"));
    // The mayor is located last on purpose: the delete below acts on the current row, which must
    // be 1001 and not the accountant's 1002.
    ASSERT_TRUE(t.dataSet()->locate(QStringLiteral("PESS_MATRICULA"), fb::Value(QStringLiteral("1001"))));
    EXPECT_EQ(t.dataSet()->value(QStringLiteral("NOME")).toString(), QStringLiteral("JOSÉ CARLOS DA SILVA"));
    clica(t.btnExcluir());
    // One message and no more: the refusal comes without a confirmation question first, and no
    // answer was prepared for one.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Dependência"));
    // Asks the table itself, since a row could vanish from the dataset and still be stored, or the
    // reverse.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RESP")), pessoas);

    TFrmRespAtiv a(cadeias->cds(QStringLiteral("CdsRespAtiv")), *conn, [] { return kPastaDemo; });
    a.show();
    // An assertion, because every check after it reads the current row, which is the mayor's when
    // there is just this one.
    ASSERT_EQ(a.dataSet()->recordCount(), 1);
    EXPECT_EQ(a.dataSet()->value(QStringLiteral("PESS_MATRICULA")).toString(), QStringLiteral("1001"));
    // The first button of the group; the text after it is the failure message, not the expected
    // caption.
    EXPECT_TRUE(a.TiposAtividade().at(0)->isChecked()) << "Início";
    EXPECT_EQ(a.Ordenador()->currentText(), QStringLiteral("SIM"));
    EXPECT_EQ(a.edit(QStringLiteral("NOME_ARQDIGITAL_TCE"))->text(), QStringLiteral("RESPPA_202601_00000.PDF"));
}

TEST_F(DemoAtosTest, APlanWithItsSituationDocumentAndBid)
{
    // The data modules come before the screens, which take them by reference; locals are destroyed
    // in reverse order, so each screen goes before its module.
    TdmProcLicitPlan plan(conn.get());
    TdmProcLicitPlanSituacao sit(conn.get());
    TdmProcLicitPlanCadLic cadlic(conn.get());
    MensagemRecorder rec;

    TfrmProcLicitPlan p(plan, *conn);
    p.show();
    ASSERT_EQ(p.dataSet()->recordCount(), 1);
    // The whole caption is compared, so a combo showing the bare code 13 would fail as well.
    EXPECT_EQ(p.combo(QStringLiteral("MODALIDADE"))->currentText(),
              QStringLiteral("13- Pregão eletrônico (Bens e serviços comuns)"));

    TfrmProcLicitPlanSituacao s(sit, *conn);
    s.show();
    ASSERT_EQ(s.dataSet()->recordCount(), 1);
    EXPECT_EQ(s.combo(QStringLiteral("SITUACAOFASE"))->currentText(),
              QStringLiteral("15 - DELIBERAÇÃO DA CONTRATAÇÃO DE PPP/CONCESSÃO"));

    // the situation's document, read through the situation it belongs to
    TfrmProcLicitPlanDocumento d(sit, *conn, [] { return kPastaDemo; });
    // This screen gets the same data module as the situation screen above, which is still open, so
    // both look at the same situation.
    d.show();
    ASSERT_EQ(d.dataSet()->recordCount(), 1);
    EXPECT_EQ(d.TipoDocumento()->currentText(), QStringLiteral("01 - Documento de demonstracao A"));
    EXPECT_EQ(d.edit(QStringLiteral("NRODOCUMENTO"))->text(), QStringLiteral("1/2026"));

    TfrmProcLicitPlanCadLic c(cadlic, *conn);
    c.show();
    ASSERT_EQ(c.dataSet()->recordCount(), 1);
    // The three leading blanks are part of the expected text; trimming the label would break this
    // check.
    EXPECT_EQ(c.TextoLicitacao()->text(), QStringLiteral("   000004/26 - REGISTRO DE PREÇOS DE PAPEL SULFITE"));
    // Checked last, so it covers the opening of all four screens; on failure the texts of the
    // messages are printed.
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
}

TEST_F(DemoAtosTest, TheBudgetReportOfTheSecondBimester)
{
    MensagemRecorder rec;
    TFrmDocumentosDiversos t(cadeias->cds(QStringLiteral("CdsDocDiv")), *conn, [] { return kPastaDemo; });
    t.show();
    // Opening must be silent; checked before the row is moved, so a message here comes from the
    // opening.
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    ASSERT_TRUE(t.dataSet()->locate(QStringLiteral("TDD_CODIGO"), fb::Value(QStringLiteral("107"))));
    // Called after the move to type 107, because the combos read below have to show that row's
    // values.
    t.mostraListas();
    EXPECT_EQ(t.TipoDocumento()->currentText(),
              QStringLiteral("107 - RREO - Relatório Resumido da Execução Orçamentária bimestral (demonstração)"));
    EXPECT_EQ(t.TipoLocalPublicacao()->currentText(), QStringLiteral("3 - Diário Oficial (demonstração)"));
    EXPECT_EQ(t.TipoPublicacao()->currentText(), QStringLiteral("1 - DOC - Diário Oficial de Dadire – TCE/MT"));
    EXPECT_EQ(t.edit(QStringLiteral("DD_NOMEARQPDF"))->text(), QStringLiteral("DD_202605_00107.PDF"));
    // This name differs from the one above only in its prefix, DDP against DD, so two fields bound
    // the wrong way round would be noticed.
    EXPECT_EQ(t.edit(QStringLiteral("DDP_NOMEARQPDF"))->text(), QStringLiteral("DDP_202605_00107.PDF"));
}

} // namespace

} // namespace teste_demoresponsaveisplanos
