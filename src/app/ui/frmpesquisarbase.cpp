#include "app/ui/frmpesquisarbase.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace orvek::app {

void TDelegateLinhasAlternadas::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const bool destaque = (o.state & QStyle::State_Selected) || (o.state & QStyle::State_HasFocus);
    const QColor fundo = destaque ? QColor(0xF7, 0xDE, 0x9C)
                                  : ((index.row() + 1) % 2 == 1 ? QColor(0xEF, 0xEF, 0xE6) : QColor(0xF7, 0xF7, 0xEF));
    p->fillRect(o.rect, fundo);
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    o.backgroundBrush = fundo;
    o.palette.setColor(QPalette::Text, Qt::black);
    o.palette.setColor(QPalette::HighlightedText, Qt::black);
    QStyledItemDelegate::paint(p, o, index);
}

TFrmPesquisarBase::TFrmPesquisarBase(const QString& titulo, const QString& confirmar, const QString& cancelar,
                                     bool confirmarPrimeiro, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ZOV - EV"));
    resize(640, 440);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    m_titulo = new QLabel(titulo, this);
    m_titulo->setObjectName(QStringLiteral("LabTitulo"));
    m_titulo->setMinimumHeight(34);
    m_titulo->setContentsMargins(10, 0, 10, 0);
    m_titulo->setStyleSheet(
        QStringLiteral("QLabel { color: white; font-weight: bold; font-size: 12pt;"
                       " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1F4E79, stop:1 #9DB9D5); }"));
    raiz->addWidget(m_titulo);

    m_meio = new QVBoxLayout();
    m_meio->setContentsMargins(6, 6, 6, 6);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->setItemDelegate(new TDelegateLinhasAlternadas(m_grade));
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->setDefaultSectionSize(20);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_meio->addWidget(m_grade, 1);
    raiz->addLayout(m_meio, 1);

    auto* banda = new QWidget(this);
    banda->setObjectName(QStringLiteral("bandaInferior"));
    m_rodape = new QHBoxLayout(banda);
    m_rodape->setContentsMargins(8, 6, 8, 6);
    m_rodape->addStretch(1);
    m_confirmar = new QPushButton(confirmar, banda);
    m_confirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    m_cancelar = new QPushButton(cancelar, banda);
    m_cancelar->setObjectName(QStringLiteral("BtnCancelar"));
    if (confirmarPrimeiro) {
        m_rodape->addWidget(m_confirmar);
        m_rodape->addWidget(m_cancelar);
    } else {
        m_rodape->addWidget(m_cancelar);
        m_rodape->addWidget(m_confirmar);
    }
    raiz->addWidget(banda);
    connect(m_confirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grade, &QTableView::doubleClicked, this, [this] { m_confirmar->click(); });
}

void TFrmPesquisarBase::ligaDataSet(TClientDataSet* ds)
{
    m_ds = ds;
    if (!m_modelo) {
        m_modelo = new DataSetModel(ds, this);
        m_grade->setModel(m_modelo);
        m_modelo->ligaSelecao(m_grade->selectionModel());
        connect(m_grade->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& atual, const QModelIndex&) { celulaAtual(atual); });
    }
}

void TFrmPesquisarBase::celulaAtual(const QModelIndex&)
{
    // the dataset's current record follows the grid through the model's binding
}

} // namespace orvek::app
