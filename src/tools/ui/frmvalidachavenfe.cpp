/*
 * Lets a user type an NF-e key and shows the verdict of ValidaChaveNFe as a coloured label. The
 * check runs only on the button, and each edit wipes the label, so an answer never stands beside a
 * different key.
 */
#include "tools/ui/frmvalidachavenfe.h"

#include "app/shared/funcoes.h"
#include "app/ui/frmlancmanualtelas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvek::tools {

TFrmValidaChaveNFe::TFrmValidaChaveNFe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmValidaChaveNFe"));
    setWindowTitle(QStringLiteral("Validar Chave da NF-e"));
    auto* raiz = new QVBoxLayout(this);
    EditChave = new QLineEdit(this);
    EditChave->setObjectName(QStringLiteral("EditChave"));
    // Longer pasted text is cut at 44 characters, so the check only ever receives a key of that
    // length or shorter.
    EditChave->setMaxLength(44);
    raiz->addWidget(EditChave);
    LabResposta = new QLabel(QStringLiteral("..."), this);
    LabResposta->setObjectName(QStringLiteral("LabResposta"));
    QFont negrito = LabResposta->font();
    negrito.setBold(true);
    LabResposta->setFont(negrito);
    raiz->addWidget(LabResposta);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnConfirma = new QPushButton(QStringLiteral("Validar"), this);
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addWidget(BtnConfirma);
    botoes->addWidget(BtnFechar);
    raiz->addLayout(botoes);
    connect(BtnConfirma, &QPushButton::clicked, this, &TFrmValidaChaveNFe::BtnConfirmaClick);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    // textChanged also fires for changes made in code, not just for typing.
    connect(EditChave, &QLineEdit::textChanged, LabResposta, &QLabel::clear);
}

void TFrmValidaChaveNFe::BtnConfirmaClick()
{
    // The key as typed; the check shows its own message when it fails.
    const bool valida = ValidaChaveNFe(EditChave->text());
    LabResposta->setText(valida ? QStringLiteral("Chave Validada com Sucesso!") : QStringLiteral("Chave Inválida!"));
    // The colour is set again on every check, since clearing the label removes its text but not
    // the red or blue left by the previous answer.
    QPalette p = LabResposta->palette();
    p.setColor(QPalette::WindowText, valida ? QColor(Qt::blue) : QColor(Qt::red));
    LabResposta->setPalette(p);
}

void RegistraValidaChaveNFe()
{
    app::ui::RegistraTelaManual(QStringLiteral("TFrmValidaChaveNFe"),
                                [](QWidget* dono) -> QWidget* { return new TFrmValidaChaveNFe(dono); });
}

} // namespace orvek::tools
