/*
 * Lets the user choose what the ledger detail covers and hands the choices as plain strings to
 * TdmAnexos, which does the printing. The constructor builds the widgets, connects the signals and
 * then loads the entities through FormShow, so the TdmAnexos pointer has to be valid by then. The
 * month follows the load type, and the two account fields correct each other when their editing
 * ends. Month and entity codes are cut from the front of the combo texts, so those texts carry
 * data as well as captions.
 */
#include "annexes/ui/ureldetalha.h"

#include "annexes/udmanexos.h"
#include "app/dataset/fdquery.h"
#include "app/shared/funcoes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The first two characters are the month code that btnImprimirClick cuts out: "03 - MARÇO" gives
// 03. A changed caption has to keep its two-digit prefix.
const char* const kMesesDetalha[]
    = {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO",    "04 - ABRIL",   "05 - MAIO",     "06 - JUNHO",
       "07 - JULHO",   "08 - AGOSTO",    "09 - SETEMBRO", "10 - OUTUBRO", "11 - NOVEMBRO", "12 - DEZEMBRO"};
// The padded form of an empty account. EdContaDeExit reads it in the upper field as a limit not
// yet entered.
const QString kContaZero = QStringLiteral("00000000000");

} // namespace

TFrmRelDetalha::TFrmRelDetalha(TdmAnexos* anexos, QWidget* parent) : QDialog(parent), m_anexos(anexos)
{
    setObjectName(QStringLiteral("FrmRelDetalha"));
    setWindowTitle(QStringLiteral("Detalhamento da Conta Corrente"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Detalhamento da Carga do Aplic")));
    auto* f = new QFormLayout;
    ComboTIPO = new QComboBox;
    ComboTIPO->addItems(
        {QStringLiteral("PEÇAS DE PLANEJAMENTO"), QStringLiteral("CARGA INICIAL"), QStringLiteral("CARGA MENSAL")});
    // Filling an empty combo box selects its first item, so the selection is cleared to make the
    // user choose.
    ComboTIPO->setCurrentIndex(-1);
    f->addRow(QStringLiteral("Tipo de Geração"), ComboTIPO);
    cbent = new QComboBox;
    f->addRow(QStringLiteral("Entidade"), cbent);
    CbMes = new QComboBox;
    for (const char* m : kMesesDetalha)
        CbMes->addItem(QString::fromUtf8(m));
    CbMes->setCurrentIndex(-1);
    CbMes->setEnabled(false);
    f->addRow(QStringLiteral("Mês de Referência"), CbMes);
    EdContaDe = new QLineEdit;
    EdContaAte = new QLineEdit;
    for (QLineEdit* ed : {EdContaDe, EdContaAte}) {
        ed->setMaxLength(11);
        // The pattern also accepts an empty text, so editingFinished can fire for an empty field
        // and the exit handlers can fill it in.
        ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,11}")), ed));
        ed->installEventFilter(this);
    }
    f->addRow(QStringLiteral("Conta Contábil de:"), EdContaDe);
    f->addRow(QStringLiteral("até: "), EdContaAte);
    raiz->addLayout(f);
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"));
    raiz->addWidget(btnImprimir);
    // Connected after the starting indexes are set, so building the window does not run
    // ComboTIPOChange.
    connect(ComboTIPO, &QComboBox::currentIndexChanged, this, [this] { ComboTIPOChange(); });
    connect(EdContaDe, &QLineEdit::editingFinished, this, &TFrmRelDetalha::EdContaDeExit);
    connect(EdContaAte, &QLineEdit::editingFinished, this, &TFrmRelDetalha::EdContaAteExit);
    connect(btnImprimir, &QPushButton::clicked, this, &TFrmRelDetalha::btnImprimirClick);
    FormShow();
}

void TFrmRelDetalha::FormShow()
{
    // Clearing first lets FormShow run again without doubling the entries.
    cbent->clear();
    orvek::app::TFDQuery q(m_anexos->contexto().conexao);
    q.setSQL(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC"));
    q.open();
    for (; !q.eof(); q.next())
        cbent->addItem(IntZerosAEsquerda(q.value(QStringLiteral("EMPRESA")).toInt64(), 4) + QStringLiteral(" - ")
                       + q.value(QStringLiteral("NOME")).toStringOrEmpty());
    // Without entities the index is -1 and the print receives an empty entity code.
    cbent->setCurrentIndex(cbent->count() > 0 ? 0 : -1);
}

void TFrmRelDetalha::ComboTIPOChange()
{
    const bool mensal = ComboTIPO->currentText() == QLatin1String("CARGA MENSAL");
    CbMes->setEnabled(mensal);
    // A month the user has already chosen is kept; January is only the starting value.
    if (mensal && CbMes->currentIndex() < 0)
        CbMes->setCurrentIndex(0);
    // With no selection the text is empty, so the other load types print with an empty month.
    if (!mensal)
        CbMes->setCurrentIndex(-1);
}

void TFrmRelDetalha::EdContaDeExit()
{
    if (EdContaDe->text().isEmpty()) {
        EdContaDe->setText(kContaZero);
        return;
    }
    // Both texts need the same width before they are compared: unpadded, "5" sorts after "111",
    // while eleven padded digits sort like numbers.
    EdContaDe->setText(ZerosAEsquerda(EdContaDe->text(), 11));
    EdContaAte->setText(ZerosAEsquerda(EdContaAte->text(), 11));
    // An upper limit of zeros is exempt; otherwise typing 111 beside an empty upper field would
    // pull the lower limit down to zero.
    if (EdContaAte->text() != kContaZero && EdContaDe->text() > EdContaAte->text())
        EdContaDe->setText(EdContaAte->text());
}

void TFrmRelDetalha::EdContaAteExit()
{
    if (EdContaAte->text().isEmpty()) {
        EdContaAte->setText(QStringLiteral("99999999999"));
        return;
    }
    EdContaDe->setText(ZerosAEsquerda(EdContaDe->text(), 11));
    EdContaAte->setText(ZerosAEsquerda(EdContaAte->text(), 11));
    // Zeros get no exemption here: an upper limit below the lower one, zero included, rises to it.
    if (EdContaAte->text() < EdContaDe->text())
        EdContaAte->setText(EdContaDe->text());
}

void TFrmRelDetalha::btnImprimirClick()
{
    m_anexos->ImprimirDetalhamento(ComboTIPO->currentText(), CbMes->currentText().left(2), cbent->currentText().left(4),
                                   EdContaDe->text(), EdContaAte->text());
}

bool TFrmRelDetalha::eventFilter(QObject* o, QEvent* e)
{
    if ((o == EdContaDe || o == EdContaAte) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // The key is consumed, so Return does not reach the dialog, where it could press the
        // default button. Losing the focus is what ends the editing.
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) {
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
