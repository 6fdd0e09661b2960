// Every screen with a PDF attachment chooses its file through its button while the row is
// being added or changed: one table, a click on each choose button in that state, which must
// reach the file chooser.
#include "entry/acts/ui/frmconselhomunicipal.h"
#include "entry/acts/ui/frmconselhoreuniao2.h"
#include "entry/acts/ui/frmdecretomanual2.h"
#include "entry/acts/ui/frmdocumentosdiversos.h"
#include "entry/acts/ui/frmestimativa.h"
#include "entry/acts/ui/frmleimanual2.h"
#include "entry/acts/ui/frmremresp.h"
#include "support/baserppsteste.h"
#include "entry/pension/ui/frmrpps_rn_info.h"
#include "entry/pension/ui/frmrpps_rn_parc.h"
#include "entry/pension/ui/frmrpps_rn_quest.h"
#include "entry/pension/ui/frmrppsatuarial.h"
#include "entry/pension/ui/frmrppsdocumento.h"
#include "entry/pension/ui/frmrppsparc.h"

#include "app/dataset/cadeias.h"
#include "docflow/ui/anexoui.h"
#include "support/caminhosteste.h"

#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_botoesanexo {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Declared ahead because the two types need each other: a case's factory takes the fixture by
// reference, and the fixture takes the case struct as its test parameter.
class BotoesAnexoTest;

// One row of the table: how to build the screen and how to bring it to the state where its choose
// buttons can be clicked. Both steps are functions, so nothing is built until the test for that
// row is running.
struct CasoBotao
{
    // Must begin with the five-character menu number, because the test's name is cut from it:
    // "01.01 Lei" gives "0101".
    const char* tela;
    // Receives the fixture so that it can use the open connection and the datasets, and insert
    // rows the screen needs before constructing it.
    std::function<std::unique_ptr<QDialog>(BotoesAnexoTest&)> cria;
    // puts the screen's row into its add or change state (Incluir when empty)
    std::function<void(QDialog&)> entra = {};
};

// Swaps the global file chooser for a counter, so a click is proved by a number and no dialog
// waits for an answer. The members it re-exports with "using" are public because the table's
// factories and the helpers reach them from outside the class.
class BotoesAnexoTest : public BaseRpps, public ::testing::WithParamInterface<CasoBotao>
{
protected:
    void SetUp() override
    {
        BaseRpps::SetUp();
        // Comes after the base set-up, which has to provide the connection these datasets are
        // built on.
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'PREFEITURA')"));
        // The chooser is a global that outlives the test, so it is kept here before being replaced
        // and put back in TearDown.
        salvo = anexoEscolheArquivo;
        // The stub captures this fixture, so it must not stay installed once the fixture is gone.
        anexoEscolheArquivo = [this](QWidget*) {
            ++escolhas;
            return QString(); // the user closes the chooser: nothing changes
        };
    }
    void TearDown() override
    {
        // The screen goes first: it was built over the datasets and the connection, which are
        // released after it in the reverse order of SetUp.
        tela.reset();
        anexoEscolheArquivo = salvo;
        cadeias.reset();
        BaseRpps::TearDown();
    }

public:
    using BaseRpps::conn;
    using BaseRpps::exec;
    using BaseRpps::rn;
    std::unique_ptr<CadeiasTDM> cadeias;
    std::unique_ptr<QDialog> tela;
    std::function<QString(QWidget*)> salvo;
    // Only grows during a test; the check compares it before and after each click instead of
    // expecting a fixed total.
    int escolhas = 0;
};

// Builds one of the document screens that share a single class and differ by their descriptor,
// which also names the dataset to use. The class name has to be one the look-up knows, since its
// result is dereferenced directly.
std::unique_ptr<QDialog> documento(BotoesAnexoTest& f, const char* classe)
{
    const TelaDocumento& t = *TelaDocumentoPorClasse(QLatin1String(classe));
    auto d = std::make_unique<TFrmRPPSDocumento>(t, f.cadeias->cds(t.cds), *f.conn);
    // Points the screen at the test data in the source tree, so the case does not depend on a
    // court folder on the machine.
    d->pastaTribunal = [] { return ORVEK_FONTE("/src/entry/pension/ui/testdata/aplic"); };
    return d;
}

// The default entry step. It works only for screens derived from TFrmCadastroPrev; another kind
// needs its own step in the table. The assertion leaves this helper alone, not the calling test,
// which goes on to look for buttons.
void incluir(QDialog& d)
{
    auto* t = qobject_cast<TFrmCadastroPrev*>(&d);
    ASSERT_TRUE(t);
    QTest::mouseClick(t->btnIncluir(), Qt::LeftButton);
}

// The choose buttons of the page on show: "sb" and the attachment's name (not the view buttons,
// not the law lookup).
QList<QPushButton*> botoesEscolha(QDialog& d)
{
    // Visibility is asked relative to the dialog, so a button on a tab page not on show or in a
    // hidden panel is skipped. This is why some cases turn to a page or pick an option first.
    QList<QPushButton*> r;
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        const QString n = b->objectName();
        if (n.startsWith(QLatin1String("sb")) && !n.startsWith(QLatin1String("sbVer")) && n != QLatin1String("sbLei")
            && b->isVisibleTo(&d))
            r << b;
    }
    return r;
}

// A row's position becomes part of its test name, so inserting one in the middle renames the tests
// after it. A row without a third member uses incluir.
const CasoBotao casos[] = {
    {"01.01 Lei", [](BotoesAnexoTest& f) -> std::unique_ptr<QDialog> { return std::make_unique<TFrmLeiManual2>(*f.conn); }},
    {"01.02 Decreto",
     [](BotoesAnexoTest& f) -> std::unique_ptr<QDialog> { return std::make_unique<TFrmDecretoManual2>(*f.conn); }},
    {"02.03 Estimativa de Impacto",
     [](BotoesAnexoTest& f) -> std::unique_ptr<QDialog> {
         return std::make_unique<TFrmEstimativa>(f.cadeias->cds(QStringLiteral("CdsEstimativa")), *f.conn);
     }},
    {"05.03 Reunião de Conselho",
     [](BotoesAnexoTest& f) -> std::unique_ptr<QDialog> { return std::make_unique<TFrmConselhoReuniao2>(*f.conn); },
     [](QDialog& d) { static_cast<TFrmConselhoReuniao2&>(d).btIncluirClick(); }},
    {"05.04 Conselho Municipal: membro",
     [](BotoesAnexoTest& f) -> std::unique_ptr<QDialog> {
         // Inserted before the screen is built, so the grid click in the entry step has a council
         // to land on; the member is then added under it.
         f.exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, NOME_CONSELHO) "
                               "VALUES (4, 1, 1, '03', '04-Deliberativo', 'A')"));
         return std::make_unique<TFrmConselhoMunicipal>(f.cadeias->cds(QStringLiteral("CdsConselho")),
                                                        f.cadeias->cds(QStringLiteral("CdsMembro")),
                                                        f.cadeias->cds(QStringLiteral("CdsReuniao")), *f.conn);
     },
     [](QDialog& d) {
         auto& t = static_cast<TFrmConselhoMunicipal&>(d);
         t.DBGrid1CellClick();
         t.BtnIncluirMembroClick();
     }},
    {"05.04 Conselho Municipal: reunião",
     [](BotoesAnexoTest& f) -> std::unique_ptr<QDialog> {
         f.exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, NOME_CONSELHO) "
                               "VALUES (4, 1, 1, '03', '04-Deliberativo', 'A')"));
         return std::make_unique<TFrmConselhoMunicipal>(f.cadeias->cds(QStringLiteral("CdsConselho")),
                                                        f.cadeias->cds(QStringLiteral("CdsMembro")),
                                                        f.cadeias->cds(QStringLiteral("CdsReuniao")), *f.conn);
     },
     [](QDialog& d) {
         auto& t = static_cast<TFrmConselhoMunicipal&>(d);
         t.DBGrid1CellClick();
         t.BtnIncluirReuniaoClick();
     }},
    {"11.03 Atividades do Responsável",
     [](BotoesAnexoTest& f) -> std::unique_ptr<QDialog> {
         return std::make_unique<TFrmRespAtiv>(f.cadeias->cds(QStringLiteral("CdsRespAtiv")), *f.conn,
                                               [] { return QString(); });
     }},
    {"15.03 Documentos Diversos",
     [](BotoesAnexoTest& f) -> std::unique_ptr<QDialog> {
         return std::make_unique<TFrmDocumentosDiversos>(f.cadeias->cds(QStringLiteral("CdsDocDiv")), *f.conn,
                                                         [] { return QString(); });
     }},
    {"18.02 Documentos de Investimento", [](BotoesAnexoTest& f) { return documento(f, "TFrmRPPSInvestDoc"); }},
    {"18.04 Política de Investimentos", [](BotoesAnexoTest& f) { return documento(f, "TFrmRPPSPol"); }},
    {"18.05 Avaliação de Investimentos", [](BotoesAnexoTest& f) { return documento(f, "TFrmRPPSAval"); }},
    {"18.06 Responsável pelos Recursos", [](BotoesAnexoTest& f) { return documento(f, "TFrmRPPSResp"); },
     [](QDialog& d) {
         // The add state comes first, then the option, whose panel must be showing for its button
         // to be collected.
         incluir(d);
         d.findChild<QRadioButton*>(QStringLiteral("rbSim"))->click(); // the certificate's panel
     }},
    {"18.07 Reservas", [](BotoesAnexoTest& f) { return documento(f, "TFrmRPPSReserva"); }},
    {"18.08 Despesas Administrativas", [](BotoesAnexoTest& f) { return documento(f, "TFrmRPPSAdm"); }},
    {"18.17 Parcelamentos",
     [](BotoesAnexoTest& f) -> std::unique_ptr<QDialog> {
         return std::make_unique<TFrmRPPSParc>(f.cadeias->cds(QStringLiteral("CdsRppsParc")), *f.conn);
     }},
    {"18.25 Resultado Atuarial",
     [](BotoesAnexoTest& f) -> std::unique_ptr<QDialog> {
         return std::make_unique<TFrmRPPSAtuarial>(f.cadeias->cds(QStringLiteral("CDSRPPSAtuarial")), *f.conn);
     }},
    {"19.02 Títulos Públicos: custodiante", [](BotoesAnexoTest& f) { return documento(f, "TFrmRPPSTitulo_Custodiante"); }},
    {"19.03 Títulos Públicos: documento", [](BotoesAnexoTest& f) { return documento(f, "TFrmRPPSTitulo_Doc"); }},
    {"30.03 Informações do RPPS",
     [](BotoesAnexoTest& f) -> std::unique_ptr<QDialog> { return std::make_unique<TFrmRPPS_RN_Info>(*f.rn, *f.conn); },
     [](QDialog& d) {
         incluir(d);
         // the certificate's document sits on the census page
         auto* censo = d.findChild<QWidget*>(QStringLiteral("PgCenso"));
         ASSERT_TRUE(censo);
         // Finds whichever tab widget holds the page: indexOf gives -1 in the others, which keep
         // their current page.
         for (QTabWidget* abas : d.findChildren<QTabWidget*>())
             if (abas->indexOf(censo) >= 0)
                 abas->setCurrentWidget(censo);
     }},
    {"30.12 Questionário",
     [](BotoesAnexoTest& f) -> std::unique_ptr<QDialog> { return std::make_unique<TFrmRPPS_RN_Quest>(*f.rn, *f.conn); }},
    {"30.14 Parcelamentos (RN)",
     [](BotoesAnexoTest& f) -> std::unique_ptr<QDialog> { return std::make_unique<TFrmRPPS_RN_Parc>(*f.rn, *f.conn); }},
};

} // namespace

TEST_P(BotoesAnexoTest, EscolheOArquivoPeloBotaoAoIncluir)
{
    const CasoBotao& c = GetParam();
    MensagemRecorder rec;
    // Held by the fixture, not by a local, so TearDown destroys it before the datasets even when
    // an assertion ends the test early.
    tela = c.cria(*this);
    tela->show();
    (c.entra ? c.entra : incluir)(*tela);
    // Collected only after the entry step, since that step can change which buttons are visible.
    const QList<QPushButton*> botoes = botoesEscolha(*tela);
    // Without this, a screen showing no choose button would pass with the loop never run.
    ASSERT_FALSE(botoes.isEmpty());
    for (QPushButton* b : botoes) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->isEnabled());
        // Taken anew for each button, so each must open the chooser exactly once: with two buttons
        // the count goes 0 to 1, then 1 to 2.
        const int antes = escolhas;
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(escolhas, antes + 1) << "the button opens the file chooser";
    }
}

// Test names must be unique and hold only letters, digits and underscores, so the dot is dropped
// and the index added: the two "05.04" rows become Menu0504_4 and Menu0504_5.
INSTANTIATE_TEST_SUITE_P(Telas, BotoesAnexoTest, ::testing::ValuesIn(casos), [](const auto& i) {
    QString n = QString::fromUtf8(i.param.tela).left(5);
    n.remove(u'.');
    return QStringLiteral("Menu%1_%2").arg(n).arg(i.index).toStdString();
});

} // namespace teste_botoesanexo
