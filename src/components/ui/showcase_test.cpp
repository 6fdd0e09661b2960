// One form with every component, in the program's look. Run under a real display with
// ORVEK_SHOWCASE_DIR set to write its pictures there, to look them over by eye.
#include "components/ui/edateed.h"
#include "components/ui/edbdate.h"
#include "components/ui/edbnum.h"
#include "components/ui/efoccol.h"
#include "components/ui/egauge.h"
#include "components/ui/evfieldlink.h"
#include "support/evwidgetteste.h"
#include "components/ui/expstyle.h"
#include "components/ui/frmdateedcal.h"
#include "components/ui/frmdbnumedcalc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QStyleFactory>
#include <QToolButton>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_showcase {

namespace {

// Builds one window holding the components in various states, checks that the focus colour lands
// on the focused edit, and saves pictures when a folder is named. The look itself is not asserted:
// without ORVEK_SHOWCASE_DIR the test checks that the form can be built, shown and focused.
TEST(Showcase, formWithEveryComponent)
{
    // A fixed today keeps the pictures from changing with the day of the run.
    EvLocale::setToday(QDate(2026, 3, 12));
    auto* xp = new TEvXPStyle();
    // The same number as the tag property given to plainBox further down; change both together.
    xp->setSkipTag(99);
    QStyle* previous = QApplication::style();
    // QApplication takes ownership of the style and deletes the one it replaces, so xp must not be
    // deleted here.
    QApplication::setStyle(xp);

    QMainWindow win;
    win.setWindowTitle(QStringLiteral("Cadastro de Conselhos"));
    QMenu* arq = win.menuBar()->addMenu(QStringLiteral("&Arquivo"));
    arq->addAction(QStringLiteral("&Novo"), QKeySequence(QStringLiteral("Ctrl+N")));
    QAction* chk = arq->addAction(QStringLiteral("Mostrar &inativos"));
    chk->setCheckable(true);
    chk->setChecked(true);
    arq->addSeparator();
    arq->addAction(QStringLiteral("&Sair"));
    win.menuBar()->addMenu(QStringLiteral("&Relatórios"));
    win.menuBar()->addMenu(QStringLiteral("A&juda"));

    auto* central = new QWidget(&win);
    auto* grid = new QGridLayout(central);
    win.setCentralWidget(central);

    // The edits receive pointers to these stack objects, so both links have to stay in scope while
    // the form is shown and grabbed.
    TEvMemoryFieldLink dateField, numField;
    dateField.load(QDate(2026, 1, 31));
    numField.load(1200000.5);
    numField.setAlignment(Qt::AlignRight); // numeric fields align right

    auto* dados = new QGroupBox(QStringLiteral("Dados da reunião"), central);
    auto* form = new QFormLayout(dados);
    auto* nome = new QLineEdit(QStringLiteral("Conselho Municipal de Saúde"), dados);
    auto* dbDate = new TEvDBDateEdit(dados);
    dbDate->setShowButton(true);
    dbDate->setField(&dateField);
    auto* plainDate = new TEvDateEdit(dados);
    plainDate->setShowButton(true);
    plainDate->setDate(QDate(2026, 3, 12));
    // No date is set on this one, so its row shows the empty state.
    auto* emptyDate = new TEvDateEdit(dados);
    emptyDate->setShowButton(true);
    auto* num = new TEvDBNumEdit(dados);
    num->setShowButton(true);
    num->setField(&numField);
    auto* combo = new QComboBox(dados);
    combo->addItems({QStringLiteral("Ordinária"), QStringLiteral("Extraordinária")});
    auto* spin = new QSpinBox(dados);
    spin->setValue(12);
    form->addRow(QStringLiteral("Nome:"), nome);
    form->addRow(QStringLiteral("Data da ata:"), dbDate);
    form->addRow(QStringLiteral("Referência:"), plainDate);
    form->addRow(QStringLiteral("Data vazia:"), emptyDate);
    form->addRow(QStringLiteral("Valor (R$):"), num);
    form->addRow(QStringLiteral("Tipo:"), combo);
    form->addRow(QStringLiteral("Sequência:"), spin);
    grid->addWidget(dados, 0, 0);

    auto* opcoes = new QGroupBox(QStringLiteral("Opções"), central);
    auto* ov = new QVBoxLayout(opcoes);
    auto* c1 = new QCheckBox(QStringLiteral("Enviar ao tribunal"), opcoes);
    c1->setChecked(true);
    auto* c2 = new QCheckBox(QStringLiteral("Parcial"), opcoes);
    c2->setTristate(true);
    c2->setCheckState(Qt::PartiallyChecked);
    auto* c3 = new QCheckBox(QStringLiteral("Desativado"), opcoes);
    c3->setEnabled(false);
    auto* r1 = new QRadioButton(QStringLiteral("Mensal"), opcoes);
    r1->setChecked(true);
    auto* r2 = new QRadioButton(QStringLiteral("Anual"), opcoes);
    auto* progress = new QProgressBar(opcoes);
    progress->setValue(60);
    progress->setTextVisible(false);
    auto* gauge = new TEvGauge(opcoes);
    gauge->setProgress(45);
    gauge->setShowPercent(true);
    auto* gaugeBar = new TEvGauge(opcoes);
    gaugeBar->setGaugeStyle(TEvGaugeStyle::gsBar);
    gaugeBar->resize(203, 18);
    gaugeBar->setProgress(70);
    // The element type is spelled out because a braced list of pointers to different widget
    // classes has no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{c1, c2, c3, r1, r2, progress, gauge, gaugeBar})
        ov->addWidget(w);
    grid->addWidget(opcoes, 0, 1);

    auto* tabs = new QTabWidget(central);
    // Built without a parent: addTab makes the tab widget the owner, as setItem makes the table
    // own its items.
    auto* table = new QTableWidget(3, 3);
    table->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Membro"), QStringLiteral("Cargo")});
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
    table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Ana Souza")));
    table->setItem(1, 0, new QTableWidgetItem(QStringLiteral("2")));
    table->setItem(1, 1, new QTableWidgetItem(QStringLiteral("João Lima")));
    // Sorting is turned on after the cells are filled; with it on, setItem could move a row and
    // the next setItem would land in another one.
    table->setSortingEnabled(true);
    table->sortByColumn(1, Qt::AscendingOrder);
    table->setMinimumHeight(100);
    // Chosen after the sort, so row 1 is the second member in alphabetical order; the row with no
    // items sorts last.
    table->setCurrentCell(1, 1);
    tabs->addTab(table, QStringLiteral("Membros"));
    tabs->addTab(new QWidget, QStringLiteral("Anexos"));
    tabs->addTab(new QWidget, QStringLiteral("Observações"));
    grid->addWidget(tabs, 1, 0, 1, 2);

    auto* plainBox = new QGroupBox(QStringLiteral("Sem o estilo (tag 99)"), central);
    plainBox->setProperty("tag", 99);
    auto* ph = new QHBoxLayout(plainBox);
    ph->addWidget(new QPushButton(QStringLiteral("Botão"), plainBox));
    auto* pc = new QCheckBox(QStringLiteral("Marcado"), plainBox);
    pc->setChecked(true);
    ph->addWidget(pc);
    ph->addWidget(new QLineEdit(QStringLiteral("texto"), plainBox));
    grid->addWidget(plainBox, 2, 0, 1, 2);

    auto* buttons = new QHBoxLayout();
    auto* tool = new QToolButton(central);
    tool->setText(QStringLiteral("Filtro"));
    tool->setCheckable(true);
    tool->setChecked(true);
    auto* gravar = new QPushButton(QStringLiteral("&Gravar"), central);
    gravar->setDefault(true);
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), central);
    auto* off = new QPushButton(QStringLiteral("Excluir"), central);
    off->setEnabled(false);
    buttons->addWidget(tool);
    buttons->addStretch();
    buttons->addWidget(off);
    buttons->addWidget(cancelar);
    buttons->addWidget(gravar);
    grid->addLayout(buttons, 3, 0, 1, 2);
    win.statusBar()->addWidget(new QLabel(QStringLiteral("Usuário: MASTER")));
    win.statusBar()->addWidget(new QLabel(QStringLiteral("Exercício 2026")));

    TEvFocusColor focusColor(&win);
    win.resize(640, 560);
    win.show();
    win.activateWindow();
    // The steps below need a window on screen, so the test stops here if it is never exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    nome->setFocus();
    // the focus colour follows the focus from the event loop
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusColor.highlighted() == nome; }, 5000));

    // When the variable is unset or empty, the whole picture block is skipped.
    const QString dir = qEnvironmentVariable("ORVEK_SHOWCASE_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        // Taken while nome has the focus, so that this picture shows the highlighted edit.
        win.grab().save(dir + QStringLiteral("/form.png"));
        dbDate->setFocus();
        // The waits run the event loop: 50 ms for the focus change to be handled, 200 ms for a new
        // window to be shown and painted.
        QTest::qWait(50);
        // This family's calendar is modeless, so the call returns and the shared instance can be
        // grabbed; a modal one would hold the test here until it was closed.
        dbDate->ShowCalendar();
        QTest::qWait(200);
        TFrmDBDateEdCal::instance()->grab().save(dir + QStringLiteral("/calendar.png"));
        TFrmDBDateEdCal::instance()->close();
        // The calendar had the activation. The window must be active again for num to receive the
        // focus, or the next picture would lack the highlight.
        win.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&win));
        num->setFocus();
        QTest::qWait(50);
        win.grab().save(dir + QStringLiteral("/form-num-focused.png"));
        num->ShowCalculator();
        QTest::qWait(200);
        TFrmDBNumEdCalc::instance()->grab().save(dir + QStringLiteral("/calculator.png"));
        TFrmDBNumEdCalc::instance()->close();
        // popup returns at once, where exec would wait for a choice. It expects screen
        // coordinates, hence mapToGlobal.
        arq->popup(win.mapToGlobal(QPoint(10, 30)));
        QTest::qWait(200);
        arq->grab().save(dir + QStringLiteral("/menu.png"));
        arq->close();
    }
    win.close();
    // Replacing the style deletes xp. A new Fusion is installed, so tests that run later in this
    // process do not inherit this look.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Q_UNUSED(previous);
}

} // namespace

} // namespace teste_showcase
