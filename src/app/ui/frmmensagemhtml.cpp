/*
 * Builds the whole HTML message dialog in its constructor: an icon strip beside a text browser,
 * with the OK button below. The message supplies either a finished document and size or plain text
 * and lines, from which the helpers in TZEVAMsgDlgHTMLUtil derive them. The final size is fitted
 * to the available screen height and kept for tamanhoCliente().
 */
#include "app/ui/frmmensagemhtml.h"

#include "app/shared/mensagemhtml.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Kinds without a picture of their own end at the information icon. Personalizado is listed for
// completeness: the constructor creates no icon for it.
QStyle::StandardPixmap pixmapDo(MsgTipo tipo)
{
    switch (tipo) {
    case MsgTipo::Aviso:
        return QStyle::SP_MessageBoxWarning;
    case MsgTipo::Erro:
        return QStyle::SP_MessageBoxCritical;
    case MsgTipo::Confirmacao:
        return QStyle::SP_MessageBoxQuestion;
    case MsgTipo::Informacao:
    case MsgTipo::Personalizado:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

} // namespace

TFrmMensagemHtml::TFrmMensagemHtml(const Mensagem& m, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(m.titulo);
    setObjectName(QStringLiteral("TZEVAMsgDlgHTMLUtil"));

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    auto* meio = new QHBoxLayout;
    meio->setContentsMargins(0, 0, 0, 0);
    meio->setSpacing(0);

    auto* esquerda = new QWidget(this);
    esquerda->setObjectName(QStringLiteral("painelIcone"));
    esquerda->setFixedWidth(50);
    // A plain child widget does not paint its palette background by itself; without this the strip
    // would not turn white.
    esquerda->setAutoFillBackground(true);
    QPalette branco = esquerda->palette();
    branco.setColor(QPalette::Window, Qt::white);
    esquerda->setPalette(branco);
    auto* colunaIcone = new QVBoxLayout(esquerda);
    colunaIcone->setContentsMargins(0, 8, 0, 0);
    // Personalizado leaves the strip empty but keeps its width, so the text starts at the same
    // place for every kind.
    if (m.tipo != MsgTipo::Personalizado) {
        auto* icone = new QLabel(esquerda);
        icone->setObjectName(QStringLiteral("icone"));
        const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icone->setPixmap(style()->standardIcon(pixmapDo(m.tipo), nullptr, this).pixmap(lado, lado));
        icone->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        colunaIcone->addWidget(icone, 0, Qt::AlignHCenter | Qt::AlignTop);
    }
    // Takes up the remaining height, which holds the icon at the top of the strip.
    colunaIcone->addStretch();
    meio->addWidget(esquerda);

    m_navegador = new QTextBrowser(this);
    // Links open in the system's browser; otherwise the text browser would try to load the target
    // in place of the message.
    m_navegador->setOpenExternalLinks(true);
    m_navegador->setFrameShape(QFrame::NoFrame);
    // A ready document takes precedence; m.texto is used only when there is none.
    m_navegador->setHtml(m.documentoHtml.isEmpty() ? TZEVAMsgDlgHTMLUtil::MontaDocumento(m.texto) : m.documentoHtml);
    meio->addWidget(m_navegador, 1);
    raiz->addLayout(meio, 1);

    auto* baixo = new QWidget(this);
    baixo->setFixedHeight(40);
    auto* linhaBotao = new QHBoxLayout(baixo);
    linhaBotao->setContentsMargins(0, 0, 0, 0);
    m_ok = new QPushButton(QStringLiteral("&OK"), baixo);
    // Enter presses this button.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    linhaBotao->addStretch();
    linhaBotao->addWidget(m_ok);
    linhaBotao->addStretch();
    raiz->addWidget(baixo);

    // Size from the markup, fitted to the screen, centred.
    QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    // The available area leaves out taskbars and docks; the fixed rectangle only serves when no
    // screen is known.
    const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
    const int moldura = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // A default QSize is -1 by -1 and therefore invalid, which means the size is worked out from
    // the message lines.
    const QSize cliente = m.tamanhoCliente.isValid() ? m.tamanhoCliente : TZEVAMsgDlgHTMLUtil::TamanhoCliente(m.linhas);
    m_tamanho = TZEVAMsgDlgHTMLUtil::AjustaATela(cliente, moldura, area.height());
    resize(m_tamanho);
    // Subtracting half the size centres the dialog: with the area's centre at (959, 539), a 400 by
    // 300 dialog goes to (759, 389).
    move(area.center() - QPoint(m_tamanho.width() / 2, m_tamanho.height() / 2));
}
