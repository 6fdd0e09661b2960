/*
 * Shows the entity records in a grid and edits the current one in boxes generated from the
 * CamposEntidade table. Each box is filed in m_caixas under its column name; dataset signals
 * refill the boxes through carregaCaixas, and user input goes back through gravaCaixa, with
 * m_carregando keeping the two from triggering each other. The screen is either locked, when the
 * grid chooses the row, or released for editing. Alterar enters editing, Confirmar or Cancelar
 * leaves it, and the enabled state of BtnAlterar tells the two modes apart. Data is opened on the
 * first show, not in the constructor.
 */
#include "app/ui/frmempresa.h"

#include "app/dataset/datasetmodel.h"
#include "app/dataset/forminterposer.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmconfigcomum.h"

#include "components/echkcnpj.h"
#include "components/echkcpf.h"
#include "components/ui/evcheckassociate.h"
#include "components/ui/expstyle.h"

#include <QComboBox>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace orvek::app::ui {

namespace {

constexpr int kTagFixo = 99; // stays locked in edit mode

// Rows alternately $E6EFEF and $EFF7F7, the selected row $9CDEF7, text black.
class CoresGrade : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const bool selecionada = o.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        // Rows count from 0, so row 0 gives (0 + 1) % 2 = 1 and takes the first colour, row 1
        // gives 0 and takes the second.
        const QColor fundo = selecionada ? TEvXPStyle::bgr(0x9CDEF7)
                                         : ((index.row() + 1) % 2 ? TEvXPStyle::bgr(0xE6EFEF) : TEvXPStyle::bgr(0xEFF7F7));
        p->fillRect(o.rect, fundo);
        // The background is already painted. Leaving these bits set would let the base class draw
        // its own selection and focus frame over it.
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        o.backgroundBrush = Qt::NoBrush;
        o.palette.setColor(QPalette::Text, Qt::black);
        QStyledItemDelegate::paint(p, o, index);
    }
};

// Changes just the Disabled colour group, so enabling or disabling a box switches its look with no
// further code.
void corDeBloqueio(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, TEvXPStyle::bgr(0xE8E8E8));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x30, 0x30, 0x30));
    w->setPalette(p);
}

} // namespace

// Works in two passes over the field table: the first creates the boxes, the second lays them out,
// because a row may need the box of the following field. Dataset and grid signals are connected
// after the boxes and the model exist.
TFrmEntidade::TFrmEntidade(const ContextoConfiguracoes& contexto, QWidget* parent)
    : QWidget(parent), m_ent(std::make_unique<ConfiguracoesEntidade>(contexto))
{
    setObjectName(QStringLiteral("FrmEntidade"));
    setWindowTitle(QStringLiteral("Configurações da Entidade"));

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    Titulo = new TituloGradiente(QStringLiteral("Configurações da Entidade"), this);
    l->addWidget(Titulo);

    auto* ferramentas = new QHBoxLayout;
    ferramentas->setContentsMargins(6, 4, 6, 4);
    BtnAlterar = BotaoConfig(QStringLiteral("Alterar"), this, 0);
    BtnAlterar->setObjectName(QStringLiteral("BtnAlterar"));
    ferramentas->addWidget(BtnAlterar);
    ferramentas->addStretch();
    l->addLayout(ferramentas);

    Page = new QTabWidget(this);
    Page->setObjectName(QStringLiteral("Page"));
    Page->setFixedHeight(239);
    // For each tab title, its grid and the next free row in it. Fields of different tabs may be
    // mixed in the table without disturbing the row count.
    QHash<QString, QGridLayout*> grades;
    QHash<QString, int> linhas;
    for (const QString& aba : AbasEntidade()) {
        auto* w = new QWidget(Page);
        auto* g = new QGridLayout(w);
        g->setContentsMargins(8, 6, 8, 6);
        g->setVerticalSpacing(3);
        g->setColumnStretch(1, 1);
        grades.insert(aba, g);
        linhas.insert(aba, 0);
        Page->addTab(w, aba);
    }
    const QList<CampoEntidade>& campos = CamposEntidade();
    // Runs parallel to campos: caixas.at(i) is the box of campos.at(i), which the layout pass
    // relies on.
    QList<QWidget*> caixas;
    for (const CampoEntidade& c : campos) {
        const QString coluna = QLatin1String(c.coluna);
        // The tab named by the field must be one of AbasEntidade(); for an unknown title value()
        // gives a null grid.
        QWidget* pai = grades.value(QString::fromUtf8(c.aba))->parentWidget();
        QWidget* box = nullptr;
        if (c.tipo == CampoEntidade::UF) {
            auto* cb = new QComboBox(pai);
            cb->addItems(UnidadesFederativas());
            cb->setCurrentIndex(-1);
            cb->setFixedWidth(60);
            // activated comes from a user's choice and not from setCurrentIndex, so loading a
            // record does not write it back.
            connect(cb, &QComboBox::activated, this, [this, coluna, cb](int) { gravaCaixa(coluna, cb->currentText()); });
            box = cb;
        } else {
            auto* e = new QLineEdit(pai);
            if (c.largura > 0)
                e->setMaxLength(c.largura);
            if (c.tipo == CampoEntidade::CPF) {
                // Each 9 demands a digit and the underscore marks a place not yet filled.
                e->setInputMask(QStringLiteral("999.999.999-99;_"));
                e->setFixedWidth(120);
            } else if (c.largura == 4) {
                e->setFixedWidth(50);
            } else if (c.largura > 0 && c.largura <= 20) {
                // About 8 pixels a character plus 16 for the margins, never below 60: a width of
                // 10 gives 96, while 5 gives 56 and is raised to 60. Fields longer than 20 get no
                // fixed width and stretch.
                e->setFixedWidth(std::max(60, c.largura * 8 + 16));
            } else if (c.largura == 0) {
                e->setFixedWidth(60);
            }
            // The tag, rather than the read-only flag, is what liberaCampos checks to leave the
            // box disabled during editing.
            if (c.tipo == CampoEntidade::SomenteLeitura) {
                e->setReadOnly(true);
                DefineTag(e, kTagFixo);
            }
            // textEdited is sent for typing but not for setText, so carregaCaixas can fill the box
            // without causing a write.
            connect(e, &QLineEdit::textEdited, this, [this, coluna, e](const QString&) {
                // a masked box keeps its points and hyphen; one without a digit is empty
                QString t
                    = e->inputMask().isEmpty() ? e->text() : e->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
                // An untouched CPF mask still shows its two points and hyphen. Without this test
                // that punctuation would be stored instead of a null.
                if (!e->inputMask().isEmpty() && !t.contains(QRegularExpression(QStringLiteral("[0-9]"))))
                    t.clear();
                gravaCaixa(coluna, t);
            });
            InstalaNavegacaoSetas(e);
            if (c.tipo == CampoEntidade::CPF)
                associaVerificacao(e, new TEvCheckCPF(this), MensagemCPFInvalido(coluna));
            else if (c.tipo == CampoEntidade::CNPJ)
                associaVerificacao(e, new TEvCheckCNPJ(this), QString::fromUtf16(kMensagemCNPJInvalido));
            box = e;
        }
        // The column name doubles as object name and as key in m_caixas, so a column can have just
        // one box.
        box->setObjectName(coluna);
        corDeBloqueio(box);
        m_caixas.insert(coluna, box);
        caixas.append(box);
    }
    // A field with an empty caption shares the row of the one before it, and the inner ++i uses it
    // up. Two such fields in a row would not both join: the second would start its own row.
    for (int i = 0; i < campos.size(); ++i) {
        const CampoEntidade& c = campos.at(i);
        const QString aba = QString::fromUtf8(c.aba);
        QGridLayout* g = grades.value(aba);
        const int linha = linhas.value(aba);
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), g->parentWidget()), linha, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(caixas.at(i));
        // the mandate's last year beside its first
        if (i + 1 < campos.size() && QString::fromUtf8(campos.at(i + 1).rotulo).isEmpty()) {
            h->addWidget(new QLabel(QStringLiteral("a"), g->parentWidget()));
            h->addWidget(caixas.at(++i));
        }
        // i now points to the last box placed. A fixed width also sets the maximum width, so
        // narrow boxes get a stretch to stay at the left, while boxes without a fixed width fill
        // the row.
        if (caixas.at(i)->maximumWidth() < 1000)
            h->addStretch();
        g->addLayout(h, linha, 1);
        linhas[aba] = linha + 1;
    }
    // linhas holds the first unused row of each tab; stretching it pushes the fields to the top.
    for (auto it = grades.cbegin(); it != grades.cend(); ++it)
        it.value()->setRowStretch(linhas.value(it.key()), 1);
    auto* meio = new QVBoxLayout;
    meio->setContentsMargins(6, 0, 6, 4);
    meio->addWidget(Page);
    l->addLayout(meio);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    m_modelo = std::make_unique<DataSetModel>(&m_ent->dados());
    m_modelo->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("NOME"), QStringLiteral("Nome da Entidade"), {}, false}});
    // setModel gives the view a new selection model, so the currentRowChanged connection further
    // down has to come after this line.
    DBGrid1->setModel(m_modelo.get());
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setItemDelegate(new CoresGrade(DBGrid1));
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(0, 70);
    auto* grade = new QVBoxLayout;
    grade->setContentsMargins(6, 0, 6, 0);
    grade->addWidget(DBGrid1);
    l->addLayout(grade, 1);

    auto* barra = new QHBoxLayout;
    barra->setContentsMargins(6, 4, 6, 6);
    barra->addStretch();
    BtnConfirma = BotaoConfig(QStringLiteral("Confirmar"), this);
    BtnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    BtnConfirma->setEnabled(false);
    BtnFechar = BotaoConfig(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    barra->addWidget(BtnConfirma);
    barra->addWidget(BtnFechar);
    l->addLayout(barra);

    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmEntidade::BtnAlterarClick);
    connect(BtnConfirma, &QPushButton::clicked, this, &TFrmEntidade::BtnConfirmaClick);
    connect(BtnFechar, &QPushButton::clicked, this, &TFrmEntidade::BtnFecharClick);

    TClientDataSet& cds = m_ent->dados();
    // Moving to another row, a changed row, a reset and a state change all lead to the same full
    // refill, so the boxes need no knowledge of what happened.
    connect(&cds, &TClientDataSet::currentChanged, this, [this](int) { carregaCaixas(); });
    connect(&cds, &TClientDataSet::rowChanged, this, [this](int) { carregaCaixas(); });
    connect(&cds, &TClientDataSet::dataReset, this, [this] { carregaCaixas(); });
    connect(&cds, &TClientDataSet::stateChanged, this, [this](DsState) { carregaCaixas(); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual, const QModelIndex&) {
                // Skips selections made by carregaCaixas itself and keeps the record in place
                // while it is being edited.
                if (m_carregando || !atual.isValid() || m_ent->editando())
                    return;
                TClientDataSet& d = m_ent->dados();
                // Grid rows and recNo are compared directly, so both count from the same start.
                // Skipping an equal row avoids a needless move and its signals.
                if (d.active() && d.state() == DsState::Browse && atual.row() != d.recNo())
                    d.setRecNo(atual.row());
            });
    bloqueiaCampos();
}

TFrmEntidade::~TFrmEntidade()
{
    // the model goes before the dataset it watches
    DBGrid1->setModel(nullptr);
    // The model holds a pointer to the dataset inside m_ent. Releasing it here fixes the order
    // without depending on how the members are declared.
    m_modelo.reset();
}

// Links a document-number check to a box and sets what happens on an invalid number: a warning
// with the given text. The message is captured by value because the handler runs long after this
// call returns.
void TFrmEntidade::associaVerificacao(QLineEdit* box, TEvCheckBase* verificador, const QString& mensagem)
{
    verificador->OnError = [mensagem](QObject*) { MostraCaixa(mensagem, QStringLiteral("Atenção"), MsgTipo::Aviso); };
    auto* a = new TEvCheckAssociate(verificador);
    a->setAssociate(box);
}

void TFrmEntidade::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Loads on the first show only; a later show must not relock the boxes in the middle of an
    // edit.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
        formShown(this, QStringLiteral("TFrmEntidade"));
    }
}

// Brings boxes and grid in line with the current record. With no open data, no row or no such
// column, a box is emptied. The flag turns away nested calls caused by the changes made here.
void TFrmEntidade::carregaCaixas()
{
    if (m_carregando)
        return;
    m_carregando = true;
    const TClientDataSet& d = m_ent->dados();
    const bool temLinha = d.active() && !d.isEmpty();
    for (auto it = m_caixas.cbegin(); it != m_caixas.cend(); ++it) {
        const QString v = temLinha && d.fieldIndex(it.key()) >= 0 ? d.value(it.key()).toStringOrEmpty() : QString();
        if (auto* cb = qobject_cast<QComboBox*>(it.value())) {
            // A value not found in the list gives -1, which leaves the combo blank instead of
            // showing the state of the previous record.
            const int i = cb->findText(v.trimmed());
            if (cb->currentIndex() != i)
                cb->setCurrentIndex(i);
        } else if (auto* e = qobject_cast<QLineEdit*>(it.value())) {
            const QString atual
                = e->inputMask().isEmpty() ? e->text() : e->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
            // setText moves the caret to the end, so it is skipped when the texts differ only in
            // outer blanks. An empty value and a mask without digits also count as equal, although
            // the mask still shows its punctuation.
            if (atual.trimmed() != v.trimmed()
                && !(v.isEmpty() && !e->inputMask().isEmpty() && !atual.contains(QRegularExpression(QStringLiteral("[0-9]")))))
                e->setText(v);
        }
    }
    // Makes the grid follow the dataset; the current row is -1 when nothing is selected yet, so
    // the first load selects one.
    if (temLinha && DBGrid1->currentIndex().row() != d.recNo())
        DBGrid1->selectRow(d.recNo());
    m_carregando = false;
}

// Writes one typed value to the current record and does nothing outside editing. An empty text is
// stored as null. The flag keeps the resulting dataset signals from refilling the box under the
// user's caret.
void TFrmEntidade::gravaCaixa(const QString& coluna, const QString& texto)
{
    if (m_carregando || !m_ent->editando())
        return;
    m_carregando = true;
    try {
        m_ent->dados().setValue(coluna, texto.isEmpty() ? fb::Value() : fb::Value(texto));
    } catch (...) {
        // Cleared before the message appears; if it stayed set, later loads and writes would be
        // ignored.
        m_carregando = false;
        TrataExcecao(std::current_exception());
        return;
    }
    m_carregando = false;
}

// The browse state: boxes closed, grid open. BtnFechar is disabled here too, so each caller that
// leaves the user on the screen must enable it afterwards.
void TFrmEntidade::bloqueiaCampos()
{
    for (QWidget* w : std::as_const(m_caixas))
        w->setEnabled(false);
    BtnConfirma->setEnabled(false);
    BtnFechar->setEnabled(false);
    BtnAlterar->setEnabled(true);
    DBGrid1->setEnabled(true);
}

// The editing state. Disabling BtnAlterar is also the mark BtnFecharClick reads to cancel instead
// of closing, and the disabled grid prevents a move to another row.
void TFrmEntidade::liberaCampos()
{
    for (QWidget* w : std::as_const(m_caixas))
        if (TagDe(w) != kTagFixo)
            w->setEnabled(true);
    BtnConfirma->setEnabled(true);
    BtnFechar->setEnabled(true);
    BtnAlterar->setEnabled(false);
    DBGrid1->setEnabled(false);
}

// A failed opening is reported and the rest still runs, which leaves empty boxes and a working
// Fechar button.
void TFrmEntidade::FormShow()
{
    bloqueiaCampos();
    try {
        m_ent->abre();
    } catch (...) {
        TrataExcecao(std::current_exception());
    }
    carregaCaixas();
    Page->setCurrentIndex(0);
    BtnFechar->setEnabled(true);
}

void TFrmEntidade::BtnAlterarClick()
{
    // The screen is released only after the dataset has entered editing. When alterar gives false
    // or throws, it stays locked and the button keeps its caption.
    try {
        if (!m_ent->alterar())
            return;
    } catch (...) {
        TrataExcecao(std::current_exception());
        return;
    }
    liberaCampos();
    BtnFechar->setText(QStringLiteral("Cancelar"));
    Page->setCurrentIndex(0);
    // The box is looked up by column name, so the focus step is skipped if the field table has no
    // CGC.
    if (QWidget* cnpj = caixa(QStringLiteral("CGC")))
        cnpj->setFocus();
}

void TFrmEntidade::BtnConfirmaClick()
{
    if (!m_ent->confirmar())
        return; // the message was shown; editing goes on
    // Reached only after a successful save. BtnFechar is enabled after this call because
    // bloqueiaCampos disables it.
    bloqueiaCampos();
    BtnFechar->setEnabled(true);
    BtnFechar->setText(QStringLiteral("Fechar"));
    carregaCaixas();
}

// One button with two roles. With BtnAlterar enabled no edit is open and the window closes;
// otherwise the edit is dropped, the screen goes back to browsing and stays open.
void TFrmEntidade::BtnFecharClick()
{
    if (BtnAlterar->isEnabled()) {
        close();
        return;
    }
    bloqueiaCampos();
    BtnFechar->setText(QStringLiteral("Fechar"));
    BtnFechar->setEnabled(true);
    m_ent->cancelar();
    // Puts the stored values back in the boxes, replacing what was typed before the cancel.
    carregaCaixas();
}

// Returns the screen without showing it, or null after reporting a failure. It deletes itself when
// closed, so the caller must not use the pointer after that.
TFrmEntidade* CriaFrmEntidade(const ContextoConfiguracoes& contexto, QWidget* parent)
{
    try {
        auto* f = new TFrmEntidade(ResolveContexto(contexto), parent);
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    } catch (...) {
        TrataExcecao(std::current_exception());
        return nullptr;
    }
}

} // namespace orvek::app::ui
