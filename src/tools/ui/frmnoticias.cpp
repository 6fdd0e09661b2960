/*
 * Builds a read-only window around a fixed text and enters its factory in the main form's action
 * registry under kTelaNoticias. The constructor fills the memo once from Texto, which joins the
 * blocks made by bloco, so showing the window reads no file or database. RegistraNoticias has to
 * run before the registry is asked for the window.
 */
#include "tools/ui/frmnoticias.h"

#include "app/ui/frmconfigcomum.h"
#include "app/ui/frmprincipal.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvek::tools {

namespace {

// Gives 60 equals signs, the heading, the same 60 signs, two "- ..." items and two blank lines.
// versao is read as UTF-8, which the "ã" of "Versão" needs.
QString bloco(const char* versao)
{
    const QString linha(60, u'=');
    return linha + u'\n' + QString::fromUtf8(versao) + u'\n' + linha + u'\n' + QStringLiteral("- ...\n- ...\n\n\n");
}

} // namespace

QString TFrmNoticias::Texto()
{
    return bloco("  Versão de 01/12/2026") + bloco("  Versão de 03/11/2026") + bloco("  Versão de 01/10/2026");
}

TFrmNoticias::TFrmNoticias(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmNoticias"));
    setWindowTitle(QStringLiteral("Ultimas Alterações"));
    // close() then deletes the window instead of hiding it, so it must come from new, and a plain
    // pointer kept to it dangles after "Fechar".
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    Titulo = new app::ui::TituloGradiente(QStringLiteral("Ultimas Alterações"), this);
    raiz->addWidget(Titulo);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The system's fixed font, asked for as fixed-pitch too: where its family resolves to a
    // proportional face, the font matching still picks a fixed-pitch one.
    QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixa.setStyleHint(QFont::Monospace);
    fixa.setFixedPitch(true);
    Memo->setFont(fixa);
    Memo->setPlainText(Texto());
    raiz->addWidget(Memo, 1);
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    barra->addWidget(BtnFechar);
    raiz->addLayout(barra);
    connect(BtnFechar, &QPushButton::clicked, this, &QWidget::close);
}

void RegistraNoticias()
{
    app::AcoesMenuPrincipal::registraFilho(QString::fromLatin1(app::kTelaNoticias),
                                           [](QWidget* pai) -> QWidget* { return new TFrmNoticias(pai); });
}

} // namespace orvek::tools
