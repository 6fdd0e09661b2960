/*
 * Shows the bids of one entity in a grid with two editable columns, hands an accepted edit to
 * LicitacoesTemp::GravarEnvio at once and then loads everything again. Data goes from
 * LicitacoesTemp::Carregar into m_linhas and from there into the cells. Sorting moves grid rows
 * but not m_linhas, so the CEmp cell of a row carries its index into that list, and code going
 * from a grid row to a bid must read that index. The grid has no rows until FormShow runs, which
 * the first show event sees to. Searching only hides rows.
 */
#include "generation/ui/frmlicittemp.h"

#include "app/shared/excecao.h"
#include "components/ui/edateed.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// Grid column numbers, in display order; the header labels, the width table and the search's
// column table depend on this order. The heading "Nº Licitação" stands over CProcLic, and the
// search by that number reads the same column.
enum Coluna { CEmp, CProcLic, CNumLicit, CLicit, CDatae, CDtPub, CDtHom, CComp, CDtEnvio, CEnvio, NumColunas };

// Sorts by the value kept under UserRole (dates, numbers), not by the shown text.
class ItemOrdenado : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& outro) const override
    {
        // Cells filled without a sort key, such as LICIT or COMP, have no UserRole value on either
        // side and fall through to the text comparison. With keys, 05/02/2026 sorts after
        // 20/01/2026, which a comparison of the shown text would reverse.
        const QVariant a = data(Qt::UserRole), b = outro.data(Qt::UserRole);
        if (a.isValid() || b.isValid())
            return QVariant::compare(a, b) == QPartialOrdering::Less;
        return text() < outro.text();
    }
};

// "Processada": a pick list of the empty value, "S" and "N".
class DelegadoEnvio : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(pai);
        c->addItems({QString(), QStringLiteral("S"), QStringLiteral("N")});
        return c;
    }
    // The combo is not editable, so setCurrentText ignores a text that is not in the list and the
    // blank first entry stays chosen.
    void setEditorData(QWidget* editor, const QModelIndex& i) const override
    {
        static_cast<QComboBox*>(editor)->setCurrentText(i.data().toString());
    }
    // Writing through the model raises itemChanged on the table, and that is how a pick reaches
    // EditarLinha.
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override
    {
        m->setData(i, static_cast<QComboBox*>(editor)->currentText());
    }
};

// Drops the time of day and gives an empty text for an invalid date. BtPesqClick compares these
// texts, so the format must stay equal to that of the date box.
QString textoData(const QDateTime& d)
{
    return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// Builds the widgets only and reads no bids. The dialog keeps a reference to base, which must
// therefore outlive it.
TFrmLicitTemp::TFrmLicitTemp(IBaseGeracao& base, LicitacoesTemp::FiltroParticaoLicitacoes filtraDB, const QString& entidade,
                             QWidget* parent, bool numLicManual, qint64 empresaCliente)
    : QDialog(parent), m_base(base), m_filtraDB(std::move(filtraDB)), m_entidade(entidade), m_numLicManual(numLicManual),
      m_empresaCliente(empresaCliente)
{
    setWindowTitle(QStringLiteral("ZOV - EV"));
    resize(1180, 560);
    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Licitações (Tempestivos)"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    titulo->setFont(f);
    v->addWidget(titulo);

    auto* busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Filtrar por:")));
    ComboColuna = new QComboBox;
    ComboColuna->addItems({QStringLiteral("Nº da Licitação"), QStringLiteral("Descrição da Licitação"),
                           QStringLiteral("Data do Edital"), QStringLiteral("Data da Publicação"),
                           QStringLiteral("Data da Homologação"), QStringLiteral("Situação da Licitação"),
                           QStringLiteral("Data de Geração")});
    // Filling an empty combo selects its first entry, so the choice is taken back here. The change
    // signal is connected further down and does not fire for this.
    ComboColuna->setCurrentIndex(-1);
    CampoPesq = new QLineEdit;
    CampoPesq->installEventFilter(this);
    connect(CampoPesq, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText puts the cursor at the end, so its place is saved and restored to allow typing
        // in the middle of a word. setText does not emit textEdited, so this handler does not call
        // itself.
        const int pos = CampoPesq->cursorPosition();
        CampoPesq->setText(t.toUpper());
        CampoPesq->setCursorPosition(pos);
    });
    EdDataPesq = new TEvDateEdit;
    EdDataPesq->installEventFilter(this);
    EdDataPesq->hide();
    BtPesq = new QPushButton(QStringLiteral("Pesquisar"));
    busca->addWidget(ComboColuna);
    ComboColuna->setMinimumWidth(200);
    busca->addWidget(CampoPesq, 3);
    busca->addWidget(EdDataPesq);
    busca->addWidget(BtPesq);
    busca->addStretch(1);
    v->addLayout(busca);
    connect(ComboColuna, &QComboBox::currentIndexChanged, this, [this] { ComboColunaChange(); });
    connect(BtPesq, &QPushButton::clicked, this, [this] { BtPesqClick(); });

    DBGrid1 = new QTableWidget(0, NumColunas);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Emp."), QStringLiteral("Nº Licitação"), QStringLiteral("Nº Proc."),
                                        QStringLiteral("Descrição da Licitação"), QStringLiteral("Data Edital"),
                                        QStringLiteral("Data Public."), QStringLiteral("Data Hom."),
                                        QStringLiteral("Sit. Licitação"), QStringLiteral("Data Geração"),
                                        QStringLiteral("Processada")});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    DBGrid1->setItemDelegateForColumn(CEnvio, new DelegadoEnvio(DBGrid1));
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background: rgb(247, 222, 156); "
                                          "color: black; }"));
    // One width per column in the order of Coluna; a new column needs an entry here too, as the
    // loop runs up to NumColunas.
    const int larguras[] = {45, 90, 80, 250, 85, 85, 85, 190, 95, 85};
    for (int c = 0; c < NumColunas; ++c)
        DBGrid1->setColumnWidth(c, larguras[c]);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DBGrid1TitleClick(c); });
    // A double click on the two editable columns opens their editor, so only the other columns
    // take it as a choice and close the dialog.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int, int coluna) {
        if (coluna != CDtEnvio && coluna != CEnvio)
            accept();
    });
    // Both editable cells of the row are passed on whichever one changed, because EditarLinha
    // stores the date and the mark together.
    connect(DBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_preenchendo || (item->column() != CDtEnvio && item->column() != CEnvio))
            return;
        const int linha = DBGrid1->item(item->row(), CEmp)->data(Qt::UserRole + 1).toInt();
        EditarLinha(linha, DBGrid1->item(item->row(), CDtEnvio)->text().trimmed(),
                    DBGrid1->item(item->row(), CEnvio)->text().trimmed());
    });
    v->addWidget(DBGrid1, 1);

    auto* rodape1 = new QLabel(QStringLiteral(
        "Informar na Coluna \"DATA GERAÇÃO\" a data para a licitação ser gerada. Na tela de geração informar esta "
        "mesma data para que o sistema saiba qual ou quais licitações serão feitas."));
    rodape1->setWordWrap(true);
    auto* rodape2 = new QLabel(QStringLiteral(
        "A coluna \"PROCESSADA\", indica que a licitação já foi gerada pelo menos uma vez.  Desejando regerar a "
        "licitação, indique: 'N' (ou branco)"));
    rodape2->setWordWrap(true);
    v->addWidget(rodape1);
    v->addWidget(rodape2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    auto* selecionar = new QPushButton(QStringLiteral("Selecionar"));
    auto* fechar = new QPushButton(QStringLiteral("Fechar"));
    botoes->addWidget(selecionar);
    botoes->addWidget(fechar);
    v->addLayout(botoes);
    connect(selecionar, &QPushButton::clicked, this, &QDialog::accept);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmLicitTemp::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Showing the dialog again keeps the rows and the sort, and so does a first show after
    // FormShow was called directly.
    if (!m_carregado)
        FormShow();
}

void TFrmLicitTemp::FormShow()
{
    m_carregado = true;
    recarregar();
    ComboColunaChange();
    // The first call sorts the edital date ascending, as no column was sorted before; the second
    // finds the same column and turns it to descending, so the newest edital comes first.
    DBGrid1TitleClick(CDatae);
    DBGrid1TitleClick(CDatae);
}

void TFrmLicitTemp::recarregar()
{
    m_linhas = LicitacoesTemp::Carregar(m_base, m_filtraDB, m_entidade, m_numLicManual, m_empresaCliente);
    preencherGrade();
}

void TFrmLicitTemp::preencherGrade()
{
    // While this is set the itemChanged handler returns at once; without it, filling cells could
    // be taken for edits by the user and written back.
    m_preenchendo = true;
    // With automatic sorting on, setting a cell in the sorted column could move the row while its
    // other cells are still being filled.
    DBGrid1->setSortingEnabled(false);
    // Going through zero drops the old items together with the hidden state a search left on the
    // rows.
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(int(m_linhas.size()));
    const QBrush info(QColor(255, 255, 225)), editavel(QColor(220, 255, 220));
    for (int i = 0; i < m_linhas.size(); ++i) {
        const TLicitacaoTemp& l = m_linhas.at(i);
        const auto por = [&](int coluna, const QString& texto, const QVariant& ordem = {}) {
            auto* it = new ItemOrdenado(texto);
            if (ordem.isValid())
                it->setData(Qt::UserRole, ordem);
            const bool podeEditar = coluna == CDtEnvio || coluna == CEnvio;
            if (!podeEditar)
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            it->setBackground(podeEditar ? editavel : info);
            it->setForeground(Qt::black);
            DBGrid1->setItem(i, coluna, it);
            return it;
        };
        // The bid's index in m_linhas travels with this item when the grid is sorted. UserRole
        // itself already holds the sort key, hence the next role.
        por(CEmp, QString::number(l.EMPRESA), l.EMPRESA)->setData(Qt::UserRole + 1, i);
        por(CProcLic, l.PROCLIC);
        por(CNumLicit, l.NUMLICIT);
        por(CLicit, l.LICIT);
        por(CDatae, textoData(l.DATAE), l.DATAE);
        por(CDtPub, textoData(l.DTPUB), l.DTPUB);
        por(CDtHom, textoData(l.DTHOM), l.DTHOM);
        por(CComp, l.COMP);
        por(CDtEnvio, l.DTENVIO_TCE.isValid() ? l.DTENVIO_TCE.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
            l.DTENVIO_TCE);
        por(CEnvio, l.ENVIOTCE);
    }
    m_preenchendo = false;
}

// Takes an index into m_linhas, not a grid row; an index out of range is ignored. An empty date,
// or "00/00/0000", stores no date.
void TFrmLicitTemp::EditarLinha(int linha, const QString& dataEnvio, const QString& enviado)
{
    if (linha < 0 || linha >= m_linhas.size())
        return;
    TLicitacaoTemp l = m_linhas.at(linha);
    QDate dataEnvioTce;
    if (!dataEnvio.isEmpty() && dataEnvio != QLatin1String("00/00/0000")) {
        dataEnvioTce = QDate::fromString(dataEnvio, QStringLiteral("dd/MM/yyyy"));
        // A date such as 31/02/2026 does not parse. The message is given, the grid is filled again
        // from m_linhas so the stored text returns, and the mark passed along is not written
        // either.
        if (!dataEnvioTce.isValid()) {
            TrataErroGravacao(QStringLiteral("'%1' is not a valid date").arg(dataEnvio));
            preencherGrade();
            return;
        }
    }
    l.DTENVIO_TCE = dataEnvioTce;
    l.ENVIOTCE = enviado;
    // Must be read before the reload, which empties the grid and with it the current row.
    const int atual = DBGrid1->currentRow();
    LicitacoesTemp::GravarEnvio(m_base, l);
    recarregar();
    // The reload fills the rows in the order they were loaded, so the last chosen sort is applied
    // again; -1 means none was chosen yet.
    if (m_colunaOrdem >= 0)
        DBGrid1->sortItems(m_colunaOrdem, m_ordem);
    if (atual >= 0 && atual < DBGrid1->rowCount())
        DBGrid1->selectRow(atual);
}

void TFrmLicitTemp::ComboColunaChange()
{
    const int c = ComboColuna->currentIndex();
    // Positions in the combo, not grid columns: edital, publication, approval and generation
    // dates. Position 5, the bid's status, is searched as text. BtPesqClick repeats this test, so
    // both must change together.
    const bool porData = c == 2 || c == 3 || c == 4 || c == 6;
    CampoPesq->setVisible(c >= 0 && !porData);
    EdDataPesq->setVisible(c >= 0 && porData);
    // Both boxes are emptied so that a value typed for the former column is not applied to the new
    // one. The rows shown stay as they are until the next search.
    CampoPesq->clear();
    EdDataPesq->setDateText(QString());
}

void TFrmLicitTemp::BtPesqClick()
{
    // Maps the combo position to the grid column, in the order of the combo's entries: position 6
    // gives CDtEnvio, which is grid column 8.
    static const int colunas[] = {CProcLic, CLicit, CDatae, CDtPub, CDtHom, CComp, CDtEnvio};
    const int c = ComboColuna->currentIndex();
    const bool porData = c == 2 || c == 3 || c == 4 || c == 6;
    for (int r = 0; r < DBGrid1->rowCount(); ++r) {
        bool mostra = true;
        if (c >= 0) {
            const QString celula = DBGrid1->item(r, colunas[c])->text();
            // Dates must match as whole texts, while other columns match on a part of the text,
            // ignoring case: "OBRA" finds "obra da praça". An empty search box, or no chosen
            // column, shows every row again.
            if (porData && !EdDataPesq->DateEmpty())
                mostra = celula == EdDataPesq->DateText();
            else if (!porData && !CampoPesq->text().isEmpty())
                mostra = celula.contains(CampoPesq->text(), Qt::CaseInsensitive);
        }
        DBGrid1->setRowHidden(r, !mostra);
    }
}

// The indexes come in the order the grid shows the rows, which after a sort differs from the order
// of m_linhas.
QList<int> TFrmLicitTemp::linhasVisiveis() const
{
    QList<int> l;
    for (int r = 0; r < DBGrid1->rowCount(); ++r)
        if (!DBGrid1->isRowHidden(r))
            l << DBGrid1->item(r, CEmp)->data(Qt::UserRole + 1).toInt();
    return l;
}

void TFrmLicitTemp::DBGrid1TitleClick(int coluna)
{
    // Only a repeated click on an ascending column gives descending; a different column starts
    // ascending.
    m_ordem = (coluna == m_colunaOrdem && m_ordem == Qt::AscendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_colunaOrdem = coluna;
    DBGrid1->sortItems(coluna, m_ordem);
    if (DBGrid1->rowCount() > 0)
        DBGrid1->setCurrentCell(0, 0);
}

QString TFrmLicitTemp::dataEnvioAtual() const
{
    const int r = DBGrid1->currentRow();
    if (r < 0)
        return QString();
    const int linha = DBGrid1->item(r, CEmp)->data(Qt::UserRole + 1).toInt();
    const QDate d = m_linhas.at(linha).DTENVIO_TCE;
    // An empty but non-null text, so that isNull() tells a bid without a date from the case of no
    // current row above.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("");
}

bool TFrmLicitTemp::eventFilter(QObject* o, QEvent* e)
{
    if ((o == CampoPesq || o == EdDataPesq) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) {
            // Returning true ends the key press here. Otherwise Enter would go on to QDialog,
            // which can press a default button with it.
            focusNextChild();
            return true;
        }
        if (k == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
