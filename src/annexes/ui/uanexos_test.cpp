// The annex screen on the offscreen platform: which controls each item shows, what "Imprimir"
// hands to the prints, and the signature check before printing.
#include "annexes/ui/uanexos.h"
#include "support/caminhosteste.h"

#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/xmldb.h"
#include "support/mensagensteste.h"
#include "app/ui/cadastro/frmcadastroprev.h"
#include "support/bancofbteste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_uanexos {

using namespace orvek;

namespace {

class TelaAnexos : public ::testing::Test
{
protected:
    // The database scripts run before the connection is made, and the module and the context exist
    // before the screen, which takes the context in its constructor.
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        fbtest::applyDemoScripts(*att, 2026);
        conn = std::make_unique<app::TFDConnection>(*att);
        app::DatasetContext::instance().particaoSessao = [] { return 1; };
        anexos::ContextoAnexos ca;
        ca.conexao = conn.get();
        ca.exercicio = [] { return QStringLiteral("2026"); };
        ca.assinatura = &assinatura;
        ca.pastaAplic = [] { return ORVEK_FONTE("/db/demo/aplic/"); };
        // The preview callback only notes the report's name, so a print ends here without opening
        // a window.
        ca.visualizar = [this](relatorio::TRelatorio& r) { impressos << r.nome(); };
        modulo = std::make_unique<TdmAnexos>(std::move(ca));
        ContextoFrmAnexos c;
        c.anexos = modulo.get();
        c.conexao = conn.get();
        c.assinatura = &assinatura;
        // The answer is read from respostaAssinatura on each call, so a test can turn the reply to
        // "define them now" halfway through without rebuilding the screen.
        c.verificaAssinatura = [this](const QString& cod) {
            verificadas << cod;
            return respostaAssinatura;
        };
        c.defineAssinaturas = [this](const QString& cod, QWidget*) { definidas << cod; };
        c.abreDigitacao = [this](const QString& romano, QWidget*) {
            digitacoes << romano;
            return true;
        };
        c.gerenciaLayout = [this](relatorio::TRelatorio& r, QWidget*) { gerenciados << r.nome(); };
        // The search hook is shared by the whole process. The previous one is kept so that
        // TearDown can put it back, and the replacement returns an empty row instead of opening a
        // modal search.
        pesquisaSalva = entry::PesquisaCadastro();
        entry::PesquisaCadastro() = [this](const entry::PedidoPesquisa&, QWidget*) {
            ++pesquisas;
            return entry::LinhaPesquisa{};
        };
        tela = std::make_unique<TFrmAnexos>(c);
        // The unique_ptr owns the screen. If closing also deleted it, the pointer would delete it
        // a second time.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->show();
    }
    // The screen goes first, while the lists and the module its callbacks reach through this are
    // still alive. The two process-wide hooks are then reset so that no later test calls into a
    // destroyed fixture.
    void TearDown() override
    {
        tela.reset();
        entry::PesquisaCadastro() = pesquisaSalva;
        app::DatasetContext::instance().particaoSessao = nullptr;
    }

    // Asks whether the control would show whenever the screen does, so the answer depends on the
    // show and hide state set inside the screen and not on the window really being displayed.
    bool visivel(QWidget* w) { return w->isVisibleTo(tela.get()); }

    // Members are destroyed in reverse order, so the module goes before the connection, the
    // connection before the attachment and the attachment before the database.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conn;
    app::TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    std::unique_ptr<TdmAnexos> modulo;
    std::unique_ptr<TFrmAnexos> tela;
    MensagemRecorder rec;
    QStringList verificadas, definidas, digitacoes, impressos, gerenciados;
    bool respostaAssinatura = true;
    entry::FuncaoPesquisa pesquisaSalva;
    int pesquisas = 0;
};

} // namespace

// Walks one screen through a sequence of items and compares eight visibility flags after each. The
// order of the rows matters: a control left over from the previous item shows up as a wrong flag
// in the next row, which is why item 31 comes once after 32 and once after 28.
TEST_F(TelaAnexos, CadaItemMostraSeusControles)
{
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Anexos do ZOV - EV"));
    ASSERT_EQ(tela->CheckAnexos->count(), 34);
    EXPECT_EQ(tela->CheckAnexos->item(29)->text(),
              QStringLiteral("Anexo XLV - Justificativas para o não-envio dos Documentos/Informações"));
    EXPECT_EQ(tela->EdtMes->count(), 12);
    EXPECT_EQ(tela->EdtMes->itemText(2), QStringLiteral("03 - MARÇO"));

    // period, entity, end month, analytic-only, last day, Digitação, Assinaturas, annex IX note
    const struct
    {
        int item;
        std::array<bool, 8> v;
    } casos[] = {
        {1, {true, true, false, true, true, false, true, false}},
        {8, {true, true, false, false, true, false, true, true}},
        {10, {true, true, true, false, true, false, true, false}},
        {17, {true, true, false, false, true, true, true, false}},
        {29, {true, true, false, false, true, false, true, false}},
        {30, {true, true, false, false, true, false, true, false}},
        {32, {false, false, false, false, false, false, true, false}},
        // right after 32: the month shows again, the entity does not (consolidated only)
        {31, {true, false, false, false, false, false, true, false}},
        {28, {true, true, false, false, true, true, true, false}},
        // after 28 the entry button no longer stays up for 31
        {31, {true, false, false, false, false, false, true, false}},
        {33, {true, true, false, false, false, false, false, false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        tela->SelecionaItem(c.item);
        const std::array<bool, 8> v
            = {visivel(tela->GroupMES),         visivel(tela->RgEntidade),     visivel(tela->EdtMesAte),
               visivel(tela->CheckSoAnalitica), visivel(tela->CheckUltimoDia), visivel(tela->btnDigita),
               visivel(tela->btnAssinaturas),   visivel(tela->LabAnexoIX)};
        EXPECT_EQ(v, c.v);
        // Selecting an item must tick it and untick the other 33, since the list works as a single
        // choice.
        for (int i = 0; i < 34; ++i)
            EXPECT_EQ(tela->CheckAnexos->item(i)->checkState() == Qt::Checked, i == c.item);
    }
}

// Nothing ticked: "Imprimir" says so and asks nothing. The check box square ticks its annex,
// as a click on its text does, and a second click on it leaves the annex ticked.
TEST_F(TelaAnexos, OQuadradoMarcaOAnexoESemAnexoImprimirAvisa)
{
    tela->btnImprimir->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Nenhum anexo selecionado! Marque na lista o anexo a imprimir."));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Atenção"));
    EXPECT_TRUE(verificadas.isEmpty()) << "no signature question";
    EXPECT_TRUE(impressos.isEmpty());

    QListWidget* lista = tela->CheckAnexos;
    // Asks the style where it paints the check box of a row. The option has to carry the row's
    // rectangle, the check indicator feature and the text, because the style lays the square out
    // from them.
    auto quadrado = [lista](int linha) {
        QStyleOptionViewItem o;
        o.initFrom(lista);
        o.rect = lista->visualItemRect(lista->item(linha));
        o.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        o.text = lista->item(linha)->text();
        return lista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, lista).center();
    };
    // Row 3 ticks a first annex, row 0 must move the tick, and the second click on row 0 lands on
    // a square already ticked, where an ordinary check box would clear it.
    for (int linha : {3, 0, 0}) {
        SCOPED_TRACE(linha);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, quadrado(linha));
        for (int i = 0; i < lista->count(); ++i)
            EXPECT_EQ(lista->item(i)->checkState() == Qt::Checked, i == linha) << i;
        EXPECT_EQ(lista->currentRow(), linha);
        EXPECT_TRUE(lista->item(linha)->isSelected());
    }
    // Row 0 is still ticked after the clicks, so the same button that gave the warning now prints
    // annex I.
    rec.limpa();
    tela->btnImprimir->click();
    EXPECT_EQ(impressos, QStringList{QStringLiteral("RelAnexoI")});
}

// Follows one screen through entity, signature and consolidated prints. Each step builds on the
// state the one before left, so the blocks can't be reordered freely.
TEST_F(TelaAnexos, ImprimirEntidadeMesEAssinaturas)
{
    tela->SelecionaItem(17);
    tela->EdtMes->setCurrentIndex(2);
    tela->RbEntidade->setChecked(true);
    // Entity mode with an empty code stops at the message, before the signature check and before
    // the print.
    tela->btnImprimir->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Informe a Entidade!"));
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_TRUE(verificadas.isEmpty());

    const struct
    {
        const char* digitado;
        const char* codEmp;
    } casos[] = {{"007", "7"}, {"12345", "2345"}, {"1", "1"}};
    // Leading zeros are dropped ("007" gives "7") and a longer code keeps its last four digits
    // ("12345" gives "2345"). The signature check must receive the same normalised code that is
    // stored in CodEMP.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        tela->EdtEmpresa->setText(QString::fromLatin1(c.digitado));
        tela->btnImprimir->click();
        EXPECT_EQ(tela->CodEMP, QString::fromLatin1(c.codEmp));
        // Combo index 2 is the third month and reaches the prints as two digits, "03".
        EXPECT_EQ(tela->MesATU, QStringLiteral("03"));
        EXPECT_EQ(verificadas.last(), QString::fromLatin1(c.codEmp));
    }
    EXPECT_EQ(impressos, (QStringList{QStringLiteral("RelAnexoXXIII"), QStringLiteral("RelAnexoXXIII"),
                                      QStringLiteral("RelAnexoXXIII")}));

    // signature flags of the entity's row reach the prints
    assinatura.createDataSet(app::camposAssinatura(true));
    // The row carries code "1", the entity the last loop pass left in the edit box. The centre
    // flag differs from the other two, so a swapped or constant flag would fail the checks below.
    assinatura.append();
    assinatura.setValue(QStringLiteral("COD_EMPRESA"), fb::Value(QStringLiteral("1")));
    assinatura.setValue(QStringLiteral("FAZ_ESQUERDA"), fb::Value(true));
    assinatura.setValue(QStringLiteral("FAZ_CENTRO"), fb::Value(false));
    assinatura.setValue(QStringLiteral("FAZ_DIREITA"), fb::Value(true));
    assinatura.post();
    tela->btnImprimir->click();
    EXPECT_TRUE(modulo->MostraAssinaturaESQ);
    EXPECT_FALSE(modulo->MostraAssinaturaCEN);
    EXPECT_TRUE(modulo->MostraAssinaturaDIR);

    // "define them now": the signature window instead of the print
    respostaAssinatura = false;
    // Emptied so that the check below speaks only of this click and not of the earlier prints.
    impressos.clear();
    tela->btnImprimir->click();
    EXPECT_EQ(definidas, QStringList{QStringLiteral("1")});
    EXPECT_TRUE(impressos.isEmpty());

    // consolidated
    respostaAssinatura = true;
    // Choosing consolidated clears the typed entity, and the next print passes the code "0".
    tela->RbConsolidado->setChecked(true);
    EXPECT_TRUE(tela->EdtEmpresa->text().isEmpty());
    tela->btnImprimir->click();
    EXPECT_EQ(tela->CodEMP, QStringLiteral("0"));

    // the follow-up report never asks about signatures
    verificadas.clear();
    rec.limpa();
    // Item 33 prints without a call to verificaAssinatura, which is why verificadas, cleared just
    // before, has to stay empty.
    tela->SelecionaItem(33);
    tela->btnImprimir->click();
    EXPECT_TRUE(verificadas.isEmpty());
}

TEST_F(TelaAnexos, Item31SoConsolidadoEDigitacaoDosMembros)
{
    // The screen hides the entity group for item 31, so the code is set by hand and ExecutaItem
    // called directly to reach the refusal.
    tela->CodEMP = QStringLiteral("7");
    tela->ExecutaItem(31);
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Emissão desse Anexo somente CONSOLIDADO !"));

    const struct
    {
        int item;
        const char* romano;
    } casos[] = {{6, "VII"}, {7, "VIII"}, {17, "XXIII"}, {23, "XXIX"}, {28, "XLI"}};
    for (const auto& c : casos) {
        tela->SelecionaItem(c.item);
        tela->btnDigita->click();
        EXPECT_EQ(digitacoes.last(), QString::fromLatin1(c.romano));
    }
    rec.limpa();
    // Item 9 answers its entry button with a message. The count of 5 below, one for each row of
    // the table, shows that no entry screen was requested.
    tela->SelecionaItem(9);
    tela->btnDigita->click();
    EXPECT_EQ(rec.ultima().texto,
              QStringLiteral("A Inclusão de Diárias foi transferida para o Sistema de Dadire >> Liquidação >> botão Diaria."));
    EXPECT_EQ(digitacoes.size(), 5);
}

// Prints each listed item for March and expects one report with the given name and no message at
// all, so an item that only warns fails here.
TEST_F(TelaAnexos, ItensDosDadosContabeisImprimem)
{
    const struct
    {
        int item;
        bool entidade;
        const char* relatorio;
    } casos[] = {{0, true, "RelAnexoI"},   {30, true, "RelTermo"},  {31, false, "relatorio10"}, {1, true, "RelAnexoII"},
                 {2, true, "RelAnexoIII"}, {3, true, "RelAnexoIV"}, {4, true, "RelAnexoV"},     {5, true, "RelAnexoVI"},
                 {8, true, "RelAnexoIX"},  {9, true, "RelAnexoX"},  {15, true, "RelAnexoXXI"},  {16, false, "RelAnexoXXII"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        impressos.clear();
        rec.limpa();
        tela->SelecionaItem(c.item);
        tela->EdtMes->setCurrentIndex(2);
        if (c.entidade) {
            tela->RbEntidade->setChecked(true);
            tela->EdtEmpresa->setText(QStringLiteral("1"));
        } else if (visivel(tela->RgEntidade)) {
            // Item 31 shows no entity group, so nothing is chosen for it. It runs straight after
            // item 30, which left entity 1 selected, and still has to print as consolidated.
            tela->RbConsolidado->setChecked(true);
        }
        tela->btnImprimir->click();
        EXPECT_EQ(impressos, QStringList{QString::fromLatin1(c.relatorio)});
        EXPECT_TRUE(rec.vazio()) << rec.ultima().texto.toStdString();
    }
}

// Checks the button both ways: visible and opening the right report where a name is listed, hidden
// where the table holds nullptr.
TEST_F(TelaAnexos, LayoutAbreOGerenciadorDoRelatorioDoItem)
{
    // the items whose print takes the stored default layout offer its manager
    const struct
    {
        int item;
        const char* relatorio; // nullptr: printed with the built-in layout only, no button
    } casos[] = {{0, "RelAnexoI"},      {1, "RelAnexoII"},      {10, "RelAnexoXVI"}, {14, "RelAnexoXX"},
                 {17, "RelAnexoXXIII"}, {22, "RelAnexoXXVIII"}, {29, "RelAnexoXLV"}, {30, "RelTermo"},
                 {31, nullptr},         {32, nullptr},          {33, nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        tela->SelecionaItem(c.item);
        EXPECT_EQ(visivel(tela->btnLayout), c.relatorio != nullptr);
        if (!c.relatorio)
            continue;
        tela->btnLayout->click();
        // Stops the test before takeLast, which must not be called on an empty list.
        ASSERT_FALSE(gerenciados.isEmpty());
        EXPECT_EQ(gerenciados.takeLast(), QString::fromLatin1(c.relatorio));
    }
    // Each pass took one name out, so anything left means that a click opened the manager more
    // than once. The empty print list shows that managing a layout prints nothing.
    EXPECT_TRUE(gerenciados.isEmpty());
    EXPECT_TRUE(impressos.isEmpty());
}

} // namespace teste_uanexos
