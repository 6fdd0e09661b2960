/*
 * Drives the dialogs the way a user would and checks the answers they return. A modal Show does
 * not return until its dialog closes, so such a case first registers a lambda with
 * QuandoAbrirModal, which gets the dialog once it is open, works its widgets and closes it.
 * Message boxes go to a MensagemRecorder instead, which supplies queued answers and keeps what was
 * asked. The toast cases install a temporary main form, since toasts are its children and take
 * their position from it, and clear it again at the end.
 */
#include "dialogs.h"
#include "kitbase.h"

#include "support/modalteste.h"

#include "support/mensagensteste.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_dialogs {

TEST(DialogsTest, MensagensModaisUsamOTituloDoProgramaEOTipo)
{
    MensagemRecorder rec;
    // Answers are used up in the order given, so the first Confirm gets Sim and the second Nao.
    rec.responde(MsgResultado::Sim);
    rec.responde(MsgResultado::Nao);
    EXPECT_TRUE(TDialogs::Confirm(QStringLiteral("Deseja realmente excluir essa pasta?")));
    EXPECT_FALSE(TDialogs::Confirm(QStringLiteral("Deseja realmente excluir essa pasta?")));
    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_EQ(rec.ultima().botoes, MsgBotao::Sim | MsgBotao::Nao);
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Confirmacao);
    EXPECT_EQ(rec.ultima().titulo, kit::TituloAplicacao());

    TDialogs::Error(QStringLiteral("e"));
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
    TDialogs::Info(QStringLiteral("i"), true);
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Informacao);
    TDialogs::Warning(QStringLiteral("w"));
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Aviso);
    // botoes is a flag set, so the single button is turned into one for the comparison.
    EXPECT_EQ(rec.ultima().botoes, MsgBotoes(MsgBotao::OK));
}

TEST(DialogsTest, ConfirmacaoComCienteSoConfirmaMarcada)
{
    // Starting values are the opposite of what is expected, so the checks fail if the lambda did
    // not run.
    bool estadoInicial = true, aposMarcar = false, aposDesmarcar = true;
    QuandoAbrirModal([&](QWidget* w) {
        auto* f = qobject_cast<TFrmCheckDialog*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Confirmação"));
        EXPECT_EQ(f->lblTexto->text(), QStringLiteral("Termo de envio"));
        estadoInicial = f->btnConfirmar->isEnabled();
        f->btnConfirmar->click(); // disabled: no effect
        // Near the left edge the click lands on the tick mark rather than in the middle of a wide
        // widget.
        QTest::mouseClick(f->cbxCiente, Qt::LeftButton, {}, QPoint(5, f->cbxCiente->height() / 2));
        aposMarcar = f->btnConfirmar->isEnabled();
        f->cbxCiente->click();
        aposDesmarcar = f->btnConfirmar->isEnabled();
        f->cbxCiente->click();
        f->btnConfirmar->click();
    });
    EXPECT_TRUE(TDialogs::ConfirmCheck(QStringLiteral("Termo de envio")));
    EXPECT_FALSE(estadoInicial);
    EXPECT_TRUE(aposMarcar);
    EXPECT_FALSE(aposDesmarcar);

    QuandoAbrirModal([](QWidget* w) { w->close(); });
    EXPECT_FALSE(TDialogs::ConfirmCheck(QStringLiteral("x"))) << "closing counts as Cancel";
}

namespace {

// Three people under raw field names, which AddColumn and MultiSelectField refer to. The model
// belongs to dono; with qApp it outlives the case.
QStandardItemModel* pessoas(QObject* dono)
{
    auto* m = new QStandardItemModel(0, 3, dono);
    m->setHorizontalHeaderLabels({QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("MARCADO")});
    const QList<QPair<int, QString>> linhas
        = {{1, QStringLiteral("ANA SOUZA")}, {2, QStringLiteral("JOHN O'BRIEN")}, {3, QStringLiteral("JOSÉ CUIABÁ")}};
    for (const auto& [codigo, nome] : linhas) {
        auto* marcado = new QStandardItem;
        // An invalid QVariant stands for a null boolean, which the multi-select case expects to
        // show as unticked.
        marcado->setData(QVariant(), Qt::EditRole);
        m->appendRow({new QStandardItem(QString::number(codigo)), new QStandardItem(nome), marcado});
    }
    return m;
}

} // namespace

TEST(DialogsTest, PesquisaProcuraEmTodosOsCamposSemDiferenciarCaixa)
{
    QStandardItemModel* m = pessoas(qApp);
    IDialogSelect s = TDialogs::Select();
    s->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"))
        .AddColumn(QStringLiteral("CODIGO"), QStringLiteral("Código"))
        .DataSet(m);
    int achados = -1, todos = -1, porCodigo = -1;
    QString titulo;
    QuandoAbrirModal([&](QWidget* w) {
        auto* f = qobject_cast<TFrmDialogSelect*>(w);
        ASSERT_NE(f, nullptr);
        titulo = f->DBGridVisualizar->model()->headerData(1, Qt::Horizontal).toString();
        // Lower case against JOHN O'BRIEN, with an apostrophe that has to be matched as plain
        // text.
        f->edtPesquisa->setText(QStringLiteral("o'brien"));
        f->btnAplicarFiltro->click();
        achados = f->Filtro->rowCount();
        // A search of spaces lifts the filter, so all three rows return.
        f->edtPesquisa->setText(QStringLiteral("   "));
        QTest::keyClick(f->edtPesquisa, Qt::Key_Return);
        todos = f->Filtro->rowCount();
        // No name contains a 3, so the one hit comes from CODIGO.
        f->edtPesquisa->setText(QStringLiteral("3"));
        f->btnAplicarFiltro->click();
        porCodigo = f->Filtro->rowCount();
        QTest::keyClick(f, Qt::Key_F2);
    });
    EXPECT_TRUE(s->Show(QStringLiteral("Pessoas"), true));
    EXPECT_EQ(titulo, QStringLiteral("Nome"));
    EXPECT_EQ(achados, 1);
    EXPECT_EQ(todos, 3);
    EXPECT_EQ(porCodigo, 1);
    // RegistroAtual counts in the source model: the single filtered row is JOSÉ CUIABÁ, source row
    // 2, not row 0 of the filter.
    EXPECT_EQ(static_cast<TDialogSelect*>(s.get())->Form()->RegistroAtual(), 2);
}

TEST(DialogsTest, PesquisaSemDadosNaoOfereceConfirmarEF4Cancela)
{
    auto* m = new QStandardItemModel(0, 1, qApp);
    IDialogSelect s = TDialogs::Select();
    s->DataSet(m);
    bool confirmarVisivel = true;
    QuandoAbrirModal([&](QWidget* w) {
        auto* f = qobject_cast<TFrmDialogSelect*>(w);
        confirmarVisivel = f->btnConfirmarPesquisa->isVisible();
        QTest::keyClick(f, Qt::Key_F2); // nothing
        // F2 had no row to confirm, so the dialog is still open and F4 cancels it.
        QTest::keyClick(f, Qt::Key_F4);
    });
    EXPECT_FALSE(s->Show(QStringLiteral("Vazio"), false));
    EXPECT_FALSE(confirmarVisivel);

    IDialogSelect semDados = TDialogs::Select();
    // Caught by hand to compare the text; EXPECT_THROW checks the type alone.
    try {
        semDados->Show(QStringLiteral("x"), false);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "DataSet not assigned!");
    }
}

TEST(DialogsTest, MultiSelecaoMarcaOCampoBooleano)
{
    QStandardItemModel* m = pessoas(qApp);
    IDialogSelect s = TDialogs::Select();
    s->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"))
        .MultiSelect(true)
        .MultiSelectField(QStringLiteral("MARCADO"))
        .DataSet(m);
    QuandoAbrirModal([&](QWidget* w) {
        auto* f = qobject_cast<TFrmDialogSelect*>(w);
        QAbstractItemModel* g = f->DBGridVisualizar->model();
        EXPECT_EQ(g->headerData(2, Qt::Horizontal).toString(), QStringLiteral("..."));
        // Moving the header section changes the visual position alone; the logical index stays 2,
        // which the calls below use.
        EXPECT_EQ(f->DBGridVisualizar->horizontalHeader()->visualIndex(2), 0) << "tick column first";
        EXPECT_EQ(g->data(g->index(0, 2), Qt::CheckStateRole).toInt(), int(Qt::Unchecked)) << "null shows unticked";
        // Ticking through the grid's model has to reach the source model as a true value, checked
        // after Show.
        g->setData(g->index(1, 2), Qt::Checked, Qt::CheckStateRole);
        f->btnConfirmarPesquisa->click();
    });
    EXPECT_TRUE(s->Show(QStringLiteral("Pessoas"), false));
    EXPECT_TRUE(m->item(1, 2)->data(Qt::EditRole).toBool());
    EXPECT_FALSE(m->item(0, 2)->data(Qt::EditRole).toBool());
}

TEST(DialogsTest, FiltrosDosArquivosNaOrdemCadaUmSeguidoDeBarra)
{
    EXPECT_EQ(FiltroDosTipos({TFileTypes::XML, TFileTypes::CSV}), QStringLiteral("XML|*.xml|CSV|*.csv|"));
    // TXT_ZIP expands to three entries. A label may hold brackets of its own, as in All
    // (*.txt;*.zip), so the Qt pattern is the last bracket, with its parts separated by spaces.
    EXPECT_EQ(FiltrosQt(FiltroDosTipos({TFileTypes::EXCEL, TFileTypes::TXT_ZIP})),
              (QStringList{QStringLiteral("Excel (*.xls *.xlsx)"), QStringLiteral("All (*.txt;*.zip) (*.txt *.zip)"),
                           QStringLiteral("Text file (*.txt)"), QStringLiteral("ZIP (*.zip) (*.zip)")}));

    QStringList oferecidos;
    QString tituloDialogo;
    QuandoAbrirModal([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        oferecidos = d->nameFilters();
        tituloDialogo = d->windowTitle();
        d->reject();
    });
    EXPECT_TRUE(TDialogs::OpenFile({TFileTypes::XML, TFileTypes::CSV}, QStringLiteral("Abrir")).isEmpty());
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("XML (*.xml)"), QStringLiteral("CSV (*.csv)")}));
    EXPECT_EQ(tituloDialogo, QStringLiteral("Abrir"));
}

TEST(DialogsTest, PastaEmBrancoComecaNaPastaDoPrograma)
{
    QString pasta;
    QuandoAbrirModal([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        pasta = d->directory().absolutePath();
        d->reject();
    });
    // Two spaces count as blank, so the dialog opens in the program's folder instead.
    TDialogs::SelectDirectory(QStringLiteral("Pasta de destino"), QStringLiteral("  "));
    EXPECT_EQ(pasta, QDir(QCoreApplication::applicationDirPath()).absolutePath());
}

TEST(DialogsTest, PromptsDevolvemOPadraoAoCancelar)
{
    QuandoAbrirModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(TDialogs::InputBox(QStringLiteral("Nome"), QStringLiteral("padrão")), QStringLiteral("padrão"));
    QuandoAbrirModal([](QWidget* w) {
        // QInputDialog keeps its text in a child QLineEdit, which lets the case enter text without
        // the keyboard.
        w->findChild<QLineEdit*>()->setText(QStringLiteral("novo"));
        static_cast<QDialog*>(w)->accept();
    });
    QString valor = QStringLiteral("antigo");
    EXPECT_TRUE(TDialogs::InputQuery(QStringLiteral("Nome"), valor));
    EXPECT_EQ(valor, QStringLiteral("novo"));
}

TEST(ToastTest, EmpilhamFicamMaisTempoEOClicadoLiberaOLugar)
{
    QMainWindow principal;
    principal.setGeometry(50, 40, 1000, 700);
    principal.show();
    kit::DefineFormPrincipal(&principal);
    // 1 is the counter's resting value; anything else would mean toasts left over and shift the
    // positions below.
    ASSERT_EQ(TFrmTimer::Contagem(), 1);

    TDialogs::TimerInfo(QStringLiteral("Arquivo enviado"));
    TDialogs::TimerWarning(QStringLiteral("Atenção"));
    TDialogs::TimerInfo(QStringLiteral("Terceiro"));
    QList<TFrmTimer*> toasts = principal.findChildren<TFrmTimer*>();
    ASSERT_EQ(toasts.size(), 3);
    // Sorted from top to bottom so that index i matches the order of showing.
    std::sort(toasts.begin(), toasts.end(), [](TFrmTimer* a, TFrmTimer* b) { return a->y() < b->y(); });
    const int h = toasts[0]->height();
    const int topo = principal.frameGeometry().top();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(toasts[i]->y(), topo + 35 + i * (h + 5));
        // QRect's right is the last pixel inside, hence the + 1. For a frame from x 50 to 1049 the
        // 400 wide toast with its 12 margin starts at 1050 - 412 = 638.
        EXPECT_EQ(toasts[i]->x(), principal.frameGeometry().right() + 1 - 400 - 12);
        // Each later toast stays 1000 longer: 2500, 3500, 4500.
        EXPECT_EQ(toasts[i]->TempoExibicao(), 2500 + i * 1000);
    }
    EXPECT_EQ(toasts[0]->Mensagem(), QStringLiteral("Arquivo enviado"));
    EXPECT_EQ(toasts[1]->palette().color(QPalette::Window), QColor(248, 148, 6));

    // fades in from the thread
    ASSERT_TRUE(QTest::qWaitFor([&] { return toasts[0]->Alpha() >= 100; }, 5000));

    QPointer<TFrmTimer> primeiro = toasts[0];
    QTest::mouseClick(toasts[0]->lblMessagem, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return primeiro.isNull(); }, 2000));
    TDialogs::TimerInfo(QStringLiteral("Quarto"));
    TFrmTimer* quarto = nullptr;
    for (TFrmTimer* t : principal.findChildren<TFrmTimer*>())
        if (t->Mensagem() == QStringLiteral("Quarto"))
            quarto = t;
    ASSERT_NE(quarto, nullptr);
    // The place follows the number of toasts showing: two are left after the click, so this one
    // gets place 2, counted from 0.
    EXPECT_EQ(quarto->y(), topo + 35 + 2 * (h + 5)) << "one place less than a fourth toast";

    for (TFrmTimer* t : principal.findChildren<TFrmTimer*>())
        delete t; // destroyed early: the threads stop without touching them
    EXPECT_EQ(TFrmTimer::Contagem(), 1);
    kit::DefineFormPrincipal(nullptr);
}

TEST(ToastTest, DeUmaThreadDeFundoEntregaNaInterface)
{
    QMainWindow principal;
    principal.setGeometry(0, 0, 800, 600);
    principal.show();
    kit::DefineFormPrincipal(&principal);
    bool pronto = false;
    QThread* t = QThread::create([&] {
        TDialogs::TimerInfo(QStringLiteral("Do fundo"));
        pronto = true;
    });
    t->start();
    // qWaitFor keeps the event loop turning, which the call handed over from the thread needs;
    // wait() on its own would not.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pronto; }, 5000));
    t->wait();
    delete t;
    const QList<TFrmTimer*> toasts = principal.findChildren<TFrmTimer*>();
    ASSERT_EQ(toasts.size(), 1);
    // Widgets must live on the interface thread, so this shows the toast was built there and not
    // on the caller's.
    EXPECT_EQ(toasts[0]->thread(), qApp->thread());
    delete toasts[0];
    kit::DefineFormPrincipal(nullptr);
}

} // namespace teste_dialogs
