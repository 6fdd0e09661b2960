/*
 * Builds a fixed-size warning dialog and runs it modally. The tick box drives cbxCienteClick,
 * which enables or disables Confirmar, and the two buttons end the dialog through accept and
 * reject. TDialogCheckConfirm::Show creates a new dialog per call, so an earlier tick does not
 * carry over, and turns the outcome into a bool.
 */
#include "dialogcheck.h"

#include "kitbase.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

TFrmCheckDialog::TFrmCheckDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmCheckDialog"));
    setWindowTitle(QStringLiteral("Confirmação"));
    setFixedSize(484, 161);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    auto* painel = new QFrame(this);
    painel->setObjectName(QStringLiteral("pnlConteudo"));
    // Without this the white Window colour set below would not be painted; a child widget leaves
    // its background to its parent by default.
    painel->setAutoFillBackground(true);
    QPalette pal = painel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    painel->setPalette(pal);
    auto* lp = new QHBoxLayout(painel);
    lp->setContentsMargins(12, 10, 12, 6);
    lp->setSpacing(12);
    imgWarning = new QLabel(painel);
    imgWarning->setObjectName(QStringLiteral("imgWarning"));
    imgWarning->setFixedSize(64, 64);
    imgWarning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(64, 64));
    lp->addWidget(imgWarning, 0, Qt::AlignVCenter);
    auto* col = new QVBoxLayout;
    lblTexto = new QLabel(painel);
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    lblTexto->setWordWrap(true);
    lblTexto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    col->addWidget(lblTexto, 1);
    cbxCiente = new QCheckBox(QStringLiteral("Declaro estar ciente dos termos e condições."), painel);
    cbxCiente->setObjectName(QStringLiteral("cbxCiente"));
    col->addWidget(cbxCiente);
    lp->addLayout(col, 1);
    raiz->addWidget(painel, 1);

    auto* rodape = new QFrame(this);
    rodape->setObjectName(QStringLiteral("pnlRodape"));
    auto* lr = new QHBoxLayout(rodape);
    lr->setContentsMargins(8, 6, 8, 6);
    lr->addStretch(1);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), rodape);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), rodape);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    // The box starts unticked and toggled fires on a change, so the starting state has to be set
    // by hand.
    btnConfirmar->setEnabled(false);
    // With auto-default off on both buttons, Enter does not press either of them from elsewhere in
    // the dialog.
    btnConfirmar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    lr->addWidget(btnCancelar);
    lr->addWidget(btnConfirmar);
    raiz->addWidget(rodape);

    connect(cbxCiente, &QCheckBox::toggled, this, [this] { cbxCienteClick(); });
    connect(btnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmCheckDialog::cbxCienteClick()
{
    btnConfirmar->setEnabled(cbxCiente->isChecked());
}

bool TDialogCheckConfirm::Show(const QString& AContent)
{
    TFrmCheckDialog f(kit::FormPrincipal());
    f.lblTexto->setText(AContent);
    // The close button and Esc end in reject too, so they count as false.
    return f.exec() == QDialog::Accepted;
}
