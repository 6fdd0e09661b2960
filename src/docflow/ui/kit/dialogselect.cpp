/*
 * Shows a modal picker over a caller's table model and filters its rows by typed text. The builder
 * at the bottom only stores its settings in the form; Show() checks the model, has montaGrade()
 * lay out the grid, then blocks in exec(). The grid sees the model through a proxy that does the
 * searching, replaces header titles and turns one Boolean column into check boxes. Column numbers
 * are the model's own throughout, because the proxy filters rows but not columns. Row numbers
 * differ as soon as a search is active, so they pass through mapToSource() before they leave the
 * form.
 */
#include "dialogselect.h"

#include "kitbase.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Changes only what the grid paints. The search reads the model's own display text, so the words
// this callback produces are not what a search is compared with.
class TextoColuna final : public QStyledItemDelegate
{
public:
    TextoColuna(TGetDisplayText f, QObject* parent) : QStyledItemDelegate(parent), FTexto(std::move(f)) {}
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        // Calling an empty std::function would throw, so a column without a callback falls back to
        // Qt's locale-aware text.
        return FTexto ? FTexto(value) : QStyledItemDelegate::displayText(value, locale);
    }

private:
    TGetDisplayText FTexto;
};

// Uses the application's default locale. The search box and the row filter both go through here,
// so the two sides of a comparison are always raised by the same rules. Accents stay significant.
QString maiusculas(const QString& s)
{
    return QLocale().toUpper(s);
}

} // namespace

// ---- TFiltroPesquisa -----------------------------------------------------------------------

void TFiltroPesquisa::SetPesquisa(const QString& texto)
{
    FPesquisa = texto;
    // Makes the proxy run filterAcceptsRow() again on the rows; without it the grid would keep the
    // result of the previous search.
    invalidateFilter();
}

// Accepts a row at the first column whose upper-cased text contains the upper-cased search: "ana"
// finds "Mariana", since "MARIANA" contains "ANA". The loop runs over the source model's columns,
// so columns hidden in the grid are searched too.
bool TFiltroPesquisa::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    // Trimming serves only this blank test. The search itself keeps its spaces, so " ANA" needs a
    // space before the A.
    if (FPesquisa.trimmed().isEmpty())
        return true;
    const QString procura = maiusculas(FPesquisa);
    const QAbstractItemModel* m = sourceModel();
    for (int c = 0; c < m->columnCount(parent); ++c) {
        const QString valor = m->data(m->index(row, c, parent), Qt::DisplayRole).toString();
        if (maiusculas(valor).contains(procura))
            return true;
    }
    return false;
}

QVariant TFiltroPesquisa::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Titles replace the header only here in the proxy. The model's own header must stay readable
    // as it is, because colunaDoCampo() finds fields by it.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && FTitulos.contains(section))
        return FTitulos.value(section);
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

QVariant TFiltroPesquisa::data(const QModelIndex& index, int role) const
{
    // An invalid index has column -1, which equals FColunaMarca when there is no tick column; the
    // second test keeps that case out of the branch.
    if (index.column() == FColunaMarca && FColunaMarca >= 0) {
        // Goes to the base class on purpose: this override answers EditRole with nothing for the
        // tick column, so calling it would make every box look unticked.
        const bool marcado = QSortFilterProxyModel::data(index, Qt::EditRole).toBool(); // null shows unticked
        if (role == Qt::CheckStateRole)
            return marcado ? Qt::Checked : Qt::Unchecked;
        // An empty value leaves the box standing alone, without "true" or "false" written beside
        // it.
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return QVariant();
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
    }
    return QSortFilterProxyModel::data(index, role);
}

bool TFiltroPesquisa::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The view sends a check state, but the model holds a Boolean, so Qt::Checked (2) becomes true
    // and other states false, written under EditRole. The value reaches the source model at once,
    // not when the dialog is confirmed.
    if (index.column() == FColunaMarca && FColunaMarca >= 0 && role == Qt::CheckStateRole)
        return QSortFilterProxyModel::setData(index, value.toInt() == Qt::Checked, Qt::EditRole);
    return QSortFilterProxyModel::setData(index, value, role);
}

Qt::ItemFlags TFiltroPesquisa::flags(const QModelIndex& index) const
{
    // Editing is removed from every column, whatever the model allows. The tick column needs both
    // flags below, since the delegate toggles a box only when the cell is checkable and enabled.
    Qt::ItemFlags f = QSortFilterProxyModel::flags(index) & ~Qt::ItemIsEditable;
    if (index.column() == FColunaMarca && FColunaMarca >= 0)
        f |= Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return f;
}

// ---- TFrmDialogSelect ----------------------------------------------------------------------

TFrmDialogSelect::TFrmDialogSelect(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDialogSelect"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    resize(784, 561);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    auto* pnlPesquisa = new QFrame(this);
    pnlPesquisa->setObjectName(QStringLiteral("pnlPesquisa"));
    auto* lp = new QVBoxLayout(pnlPesquisa);
    lp->setContentsMargins(8, 6, 8, 6);
    lblPesquisa = new QLabel(QStringLiteral("Informe o conteúdo a ser pesquisado:"), pnlPesquisa);
    lp->addWidget(lblPesquisa);
    auto* linha = new QHBoxLayout;
    edtPesquisa = new QLineEdit(pnlPesquisa);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    edtPesquisa->setToolTip(QStringLiteral("Informe o conteúdo a ser pesquisado"));
    edtPesquisa->setPlaceholderText(QStringLiteral("Será feita uma busca em todos os registros exibidos na grade abaixo..."));
    // an upper-case edit
    connect(edtPesquisa, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString m = maiusculas(t);
        if (m != t) {
            // setText() puts the cursor at the end, so without restoring it a letter typed in the
            // middle of the text would throw the user to the end. It does not emit textEdited, so
            // this handler does not call itself.
            const int pos = edtPesquisa->cursorPosition();
            edtPesquisa->setText(m);
            edtPesquisa->setCursorPosition(pos);
        }
    });
    linha->addWidget(edtPesquisa, 1);
    btnAplicarFiltro = new QPushButton(QStringLiteral("Filtrar"), pnlPesquisa);
    btnAplicarFiltro->setObjectName(QStringLiteral("btnAplicarFiltro"));
    btnAplicarFiltro->setToolTip(QStringLiteral("Aplicar filtro de busca"));
    // Buttons in a QDialog are auto-default unless told otherwise and could react to Enter, which
    // already runs the filter through returnPressed.
    btnAplicarFiltro->setAutoDefault(false);
    linha->addWidget(btnAplicarFiltro);
    lp->addLayout(linha);
    raiz->addWidget(pnlPesquisa);

    DBGridVisualizar = new QTableView(this);
    DBGridVisualizar->setObjectName(QStringLiteral("DBGridVisualizar"));
    DBGridVisualizar->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridVisualizar->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridVisualizar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridVisualizar->setAlternatingRowColors(true);
    DBGridVisualizar->verticalHeader()->setDefaultSectionSize(22);
    DBGridVisualizar->setStyleSheet(QStringLiteral("QTableView{background:white;alternate-background-color:rgb(221,237,232);"
                                                   "selection-background-color:rgb(197,217,218);selection-color:black;}"));
    raiz->addWidget(DBGridVisualizar, 1);
    // A child of the viewport, so it lies over the empty grid area. No layout manages it;
    // atualizaInfo() shows, hides and sizes it.
    lblVazio = new QLabel(QStringLiteral("<Nenhum registro selecionado>"), DBGridVisualizar->viewport());
    // The text is wrapped in angle brackets, and Qt's automatic format detection could take it for
    // a markup tag and show nothing.
    lblVazio->setTextFormat(Qt::PlainText);
    lblVazio->setAlignment(Qt::AlignCenter);
    lblVazio->setStyleSheet(QStringLiteral("color:gray;"));
    lblVazio->hide();

    pnlFooterPesquisa = new QFrame(this);
    pnlFooterPesquisa->setObjectName(QStringLiteral("pnlFooterPesquisa"));
    // The Window colour set below is painted only when the widget fills its own background.
    pnlFooterPesquisa->setAutoFillBackground(true);
    QPalette pal = pnlFooterPesquisa->palette();
    pal.setColor(QPalette::Window, QColor(0xF7, 0xF7, 0xF7));
    pnlFooterPesquisa->setPalette(pal);
    auto* lr = new QHBoxLayout(pnlFooterPesquisa);
    lr->setContentsMargins(8, 6, 8, 6);
    auto botao = [&](const QString& nome, const QString& texto, const QString& dica) {
        return kit::BotaoRodape(pnlFooterPesquisa, lr, nome, texto, dica);
    };
    btnPrimeiroPesquisa
        = botao(QStringLiteral("btnPrimeiroPesquisa"), QStringLiteral("|<"), QStringLiteral("Primeiro registro"));
    btnPesquisaAnterior
        = botao(QStringLiteral("btnPesquisaAnterior"), QStringLiteral("<"), QStringLiteral("Registro anterior"));
    btnProximoPesquisa = botao(QStringLiteral("btnProximoPesquisa"), QStringLiteral(">"), QStringLiteral("Próximo registro"));
    btnUltimoPesquisa = botao(QStringLiteral("btnUltimoPesquisa"), QStringLiteral(">|"), QStringLiteral("Último registro"));
    for (QPushButton* b : {btnPrimeiroPesquisa, btnPesquisaAnterior, btnProximoPesquisa, btnUltimoPesquisa})
        b->setFixedWidth(32);
    lblInfo = new QLabel(pnlFooterPesquisa);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lr->addWidget(lblInfo);
    lr->addStretch(1);
    btnConfirmarPesquisa = botao(QStringLiteral("btnConfirmarPesquisa"), QStringLiteral("Confirmar (F2)"),
                                 QStringLiteral("Confirmar operação"));
    btnCancelarPesquisa
        = botao(QStringLiteral("btnCancelarPesquisa"), QStringLiteral("Cancelar (F4)"), QStringLiteral("Cancelar operação"));
    raiz->addWidget(pnlFooterPesquisa);

    // Has no source model until montaGrade(), so rowCount() is 0 and the navigation buttons do
    // nothing before then.
    Filtro = new TFiltroPesquisa(this);

    connect(btnAplicarFiltro, &QPushButton::clicked, this, &TFrmDialogSelect::AplicarFiltro);
    connect(edtPesquisa, &QLineEdit::returnPressed, this, &TFrmDialogSelect::AplicarFiltro);
    connect(btnConfirmarPesquisa, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelarPesquisa, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGridVisualizar, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // A double click confirms like the button, except in the tick column, where two quick
        // clicks are meant for the box. The index is mapped first because colunaDoCampo() returns
        // source columns.
        if (!(MultiSelect && Filtro->mapToSource(i).column() == colunaDoCampo(MultiSelectField))
            && btnConfirmarPesquisa->isVisible())
            btnConfirmarPesquisa->click();
    });
    connect(btnPrimeiroPesquisa, &QPushButton::clicked, this, [this] { VaiPara(0); });
    // Without a current row, row() is -1: this button then goes to max(0, -2) = 0, and the next
    // button to row 0 as well. At the ends they stay put: on row 4 of 5, next gives min(4, 5) = 4.
    // In an empty grid the next and last buttons ask for row -1, which VaiPara() ignores.
    connect(btnPesquisaAnterior, &QPushButton::clicked, this,
            [this] { VaiPara(qMax(0, DBGridVisualizar->currentIndex().row() - 1)); });
    connect(btnProximoPesquisa, &QPushButton::clicked, this,
            [this] { VaiPara(qMin(Filtro->rowCount() - 1, DBGridVisualizar->currentIndex().row() + 1)); });
    connect(btnUltimoPesquisa, &QPushButton::clicked, this, [this] { VaiPara(Filtro->rowCount() - 1); });
}

// Fields are matched by the model's horizontal header text, ignoring case, and the first match
// wins. Returns -1 without a model, for an empty name or for an unknown field; callers treat that
// as "no such column".
int TFrmDialogSelect::colunaDoCampo(const QString& campo) const
{
    if (!DataSet || campo.isEmpty())
        return -1;
    for (int c = 0; c < DataSet->columnCount(); ++c) {
        const QString nome = DataSet->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (nome.compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

// Needs DataSet to be set, because it is dereferenced without a test. The model is attached before
// any width, delegate or order is applied, since the header has no sections to change until then.
void TFrmDialogSelect::montaGrade()
{
    Filtro->setSourceModel(DataSet);
    const int marca = MultiSelect ? colunaDoCampo(MultiSelectField) : -1;
    Filtro->SetColunaMarca(marca);
    DBGridVisualizar->setModel(Filtro);
    QHeaderView* h = DBGridVisualizar->horizontalHeader();
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The columns asked for, in order (all of the model's when none was), the tick column first.
    QList<int> ordem;
    if (marca >= 0)
        ordem << marca;
    if (Colunas.isEmpty()) {
        for (int c = 0; c < DataSet->columnCount(); ++c)
            if (c != marca)
                ordem << c;
    } else {
        for (const Coluna& col : Colunas) {
            const int c = colunaDoCampo(col.campo);
            // Skips unknown fields and repeats, so the first request for a field decides its
            // title, width and callback. The tick column is already in the list and is skipped
            // here as well.
            if (c < 0 || ordem.contains(c))
                continue;
            ordem << c;
            Filtro->SetTitulo(c, col.titulo);
            if (col.largura > 0)
                DBGridVisualizar->setColumnWidth(c, col.largura);
            // The view does not take ownership of a column delegate, so the view is also passed as
            // its parent to have it deleted along with it.
            if (col.texto)
                DBGridVisualizar->setItemDelegateForColumn(c, new TextoColuna(col.texto, DBGridVisualizar));
        }
    }
    // Columns that were not asked for are hidden rather than removed, which keeps column numbers
    // equal to the model's.
    for (int c = 0; c < DataSet->columnCount(); ++c)
        DBGridVisualizar->setColumnHidden(c, !ordem.contains(c));
    // Each pass fixes visual position i and leaves those before it alone. With columns 0 to 3 and
    // ordem {2, 0}, the first move gives 2, 0, 1, 3 and the second finds column 0 already in
    // place. Only the display order changes; logical numbers stay.
    for (int i = 0; i < ordem.size(); ++i)
        h->moveSection(h->visualIndex(ordem.at(i)), i);
    if (marca >= 0) {
        Filtro->SetTitulo(marca, QStringLiteral("..."));
        DBGridVisualizar->setColumnWidth(marca, 25);
        // No text editor opens despite these triggers, because the proxy's flags() removes
        // ItemIsEditable from every cell.
        DBGridVisualizar->setEditTriggers(QAbstractItemView::AllEditTriggers);
        DBGridVisualizar->setSelectionBehavior(QAbstractItemView::SelectItems);
    }
    // Stretch mode shares the grid's width among the visible columns and takes precedence over the
    // widths set above.
    if (AutoLargura)
        h->setSectionResizeMode(QHeaderView::Stretch);
    // The selection model exists only once setModel() has run. Unique connections keep a repeated
    // Show() from attaching atualizaInfo() twice to the same sender.
    connect(DBGridVisualizar->selectionModel(), &QItemSelectionModel::currentChanged, this, &TFrmDialogSelect::atualizaInfo,
            Qt::UniqueConnection);
    connect(Filtro, &QAbstractItemModel::modelReset, this, &TFrmDialogSelect::atualizaInfo, Qt::UniqueConnection);
    connect(Filtro, &QAbstractItemModel::layoutChanged, this, &TFrmDialogSelect::atualizaInfo, Qt::UniqueConnection);
    connect(Filtro, &QAbstractItemModel::rowsRemoved, this, &TFrmDialogSelect::atualizaInfo, Qt::UniqueConnection);
    connect(Filtro, &QAbstractItemModel::rowsInserted, this, &TFrmDialogSelect::atualizaInfo, Qt::UniqueConnection);
    if (Filtro->rowCount() > 0)
        VaiPara(0);
    // An empty grid never changes its current row, so no signal would fill in the counter or show
    // the empty label.
    atualizaInfo();
}

void TFrmDialogSelect::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Counts the model's rows, not the filtered ones, so a search without hits leaves the button
    // alone. F2 and double click test its visibility, so hiding it closes those routes too.
    btnConfirmarPesquisa->setVisible(DataSet && DataSet->rowCount() > 0);
}

void TFrmDialogSelect::AplicarFiltro()
{
    // The old search is dropped first, so a blank box simply ends with all rows back. Otherwise
    // the new search is applied and its first hit becomes current.
    Filtro->SetPesquisa(QString());
    if (edtPesquisa->text().trimmed().isEmpty()) {
        atualizaInfo();
        return;
    }
    Filtro->SetPesquisa(edtPesquisa->text());
    if (Filtro->rowCount() > 0)
        VaiPara(0);
    atualizaInfo();
}

int TFrmDialogSelect::RegistroAtual() const
{
    const QModelIndex i = DBGridVisualizar->currentIndex();
    return i.isValid() ? Filtro->mapToSource(i).row() : -1;
}

// Ignores rows outside the filtered grid. The current column is kept while it is visible;
// otherwise the leftmost one is used, so the current cell does not land in a hidden column.
void TFrmDialogSelect::VaiPara(int linhaVisivel)
{
    if (linhaVisivel < 0 || linhaVisivel >= Filtro->rowCount())
        return;
    int coluna = DBGridVisualizar->currentIndex().column();
    if (coluna < 0 || DBGridVisualizar->isColumnHidden(coluna))
        coluna = DBGridVisualizar->horizontalHeader()->logicalIndex(0);
    DBGridVisualizar->setCurrentIndex(Filtro->index(linhaVisivel, qMax(0, coluna)));
}

void TFrmDialogSelect::atualizaInfo()
{
    const int total = Filtro->rowCount();
    // Rows count from 0 and the label from 1, so row 2 of 12 reads "Registro 3 de 12"; with no
    // current row it shows 0.
    const int atual = DBGridVisualizar->currentIndex().isValid() ? DBGridVisualizar->currentIndex().row() + 1 : 0;
    lblInfo->setText(QStringLiteral("Registro %1 de %2").arg(atual).arg(total));
    lblVazio->setVisible(total == 0);
    lblVazio->setGeometry(0, 0, DBGridVisualizar->viewport()->width(), 40);
}

// Sees only the keys that the focused child did not consume. F2 is swallowed even while the
// confirm button is hidden.
void TFrmDialogSelect::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F2) {
        if (btnConfirmarPesquisa->isVisible())
            btnConfirmarPesquisa->click();
        return;
    }
    if (e->key() == Qt::Key_F4) {
        btnCancelarPesquisa->click();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return; // Enter belongs to the search box
    // The base class turns Escape into reject(), which also ends in done().
    QDialog::keyPressEvent(e);
}

void TFrmDialogSelect::done(int r)
{
    // Accepting and rejecting both pass here. The view's current index is persistent, so it
    // follows its record when the hidden rows return: a hit at filtered row 0 that is model row 7
    // still gives 7 from RegistroAtual().
    Filtro->SetPesquisa(QString());
    QDialog::done(r);
}

// ---- TDialogSelect -------------------------------------------------------------------------

TDialogSelect::TDialogSelect() : FForm(new TFrmDialogSelect(kit::FormPrincipal())) {}

TDialogSelect::~TDialogSelect()
{
    // The form has a parent that may have destroyed it first. The QPointer is null in that case,
    // and deleting null does nothing.
    delete FForm.data();
}

IDialogSelectContract& TDialogSelect::AddColumn(const QString& AFieldName, const QString& ATitle)
{
    // An empty callback and width 0 stand for the default text and the header's default width.
    return AddColumn(AFieldName, ATitle, {}, 0);
}

IDialogSelectContract& TDialogSelect::AddColumn(const QString& AFieldName, const QString& ATitle,
                                                TGetDisplayText AOnGetDisplayText, int AWidth)
{
    FForm->Colunas.append({AFieldName, ATitle, std::move(AOnGetDisplayText), AWidth});
    return *this;
}

IDialogSelectContract& TDialogSelect::Width(int Value)
{
    FForm->resize(Value, FForm->height());
    return *this;
}

IDialogSelectContract& TDialogSelect::MultiSelect(bool Value)
{
    // Only stored; montaGrade() reads it later, so the setters can be called in any order before
    // Show().
    FForm->MultiSelect = Value;
    return *this;
}

IDialogSelectContract& TDialogSelect::MultiSelectField(const QString& Field)
{
    FForm->MultiSelectField = Field;
    return *this;
}

IDialogSelectContract& TDialogSelect::DataSet(QAbstractItemModel* DataSet)
{
    FForm->DataSet = DataSet;
    return *this;
}

// Returns true only when the user confirmed. The chosen row can then be read from
// Form()->RegistroAtual().
bool TDialogSelect::Show(const QString& ACaption, bool AColumnAutoWidth)
{
    if (!FForm->DataSet)
        throw std::runtime_error("DataSet not assigned!");
    FForm->setWindowTitle(ACaption);
    // Must be set before montaGrade(), which reads it when choosing the resize mode.
    FForm->AutoLargura = AColumnAutoWidth;
    FForm->montaGrade();
    return FForm->exec() == QDialog::Accepted;
}
