/*
 * Asks for one line of text in a small modal dialog and hands it back to the caller. Show builds
 * the dialog on the stack, fills the edit with the default text, blocks in exec and then reads the
 * edit, so the widgets are still alive when the text is taken. FBlockUI is held from the
 * constructor to the destructor, that is, for as long as the dialog exists.
 */
#include "dialogsinput.h"

#include "kit/kitbase.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmInput::TFrmInput(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FrmInput"));
    setWindowTitle(QStringLiteral("Informações do Arquivo"));
    setFixedSize(383, 86);
    // The form that opened the prompt stays greyed while it is open.
    FBlockUI = TBlockUI::New(parent ? parent : kit::FormPrincipal());

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 6, 8, 6);
    raiz->setSpacing(3);
    lblDescricao = new QLabel(QStringLiteral("Descrição"), this);
    raiz->addWidget(lblDescricao);
    edtDescricao = new QLineEdit(this);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    // The side margins of 8 leave 383 - 16 = 367 pixels, so an edit of 366 just fits.
    edtDescricao->setFixedWidth(366);
    raiz->addWidget(edtDescricao);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    // With autoDefault on, a focused button would take Enter itself and the rule in keyPressEvent
    // would not be reached.
    btnSalvar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);
    connect(btnSalvar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmInput::~TFrmInput()
{
    FBlockUI.reset();
}

void TFrmInput::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    edtDescricao->setFocus();
}

void TFrmInput::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next control, as in the program's other forms.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // On a focused button Enter clicks it, so pressing Enter twice from the edit saves.
        if (QWidget* w = focusWidget(); w == btnSalvar || w == btnCancelar)
            static_cast<QPushButton*>(w)->click();
        else
            focusNextChild();
        // QDialog must not handle Enter as well; other keys, such as Esc, still reach it.
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TDialogsInput::Show(const QString& ATitle, QString& ADescription, const QString& ADefaultText)
{
    TFrmInput f;
    f.setWindowTitle(ATitle);
    f.edtDescricao->setText(ADefaultText);
    const bool ok = f.exec() == QDialog::Accepted;
    ADescription = f.edtDescricao->text();
    // Saving "   " gives false, while " Ata " gives true and keeps its spaces, so a caller that
    // compares texts has to trim.
    return ok && !ADescription.trimmed().isEmpty();
}
