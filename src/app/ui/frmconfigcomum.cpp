/*
 * Holds what the settings screens share: a title bar with a gradient, a button of fixed size and
 * style, an integer tag stored as a widget property, and a key filter that moves the focus along
 * the tab chain. Screens build the widgets and install the filter on each box that needs it.
 */
#include "app/ui/frmconfigcomum.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

#include "components/ui/expstyle.h"

namespace orvek::app::ui {

TituloGradiente::TituloGradiente(const QString& texto, QWidget* parent) : QWidget(parent)
{
    setFixedHeight(25);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(8, 0, 8, 0);
    m_label = new QLabel(texto, this);
    m_label->setObjectName(QStringLiteral("Label1"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(15);
    f.setBold(true);
    m_label->setFont(f);
    QPalette p = m_label->palette();
    // The background runs down to black, so the text has to be light.
    p.setColor(QPalette::WindowText, Qt::white);
    m_label->setPalette(p);
    l->addWidget(m_label);
}

void TituloGradiente::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, TEvXPStyle::bgr(0xA7A653));
    g.setColorAt(1, Qt::black);
    p.fillRect(rect(), g);
}

QPushButton* BotaoConfig(const QString& texto, QWidget* parent, int tag)
{
    auto* b = new QPushButton(texto, parent);
    b->setFixedSize(91, 35);
    b->setCursor(Qt::PointingHandCursor);
    const QColor moldura = TEvXPStyle::bgr(0x743C00);
    const QColor face = TEvXPStyle::bgr(0xF0F4F4);
    b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; background: %2; border-radius: 2px; }"
                                    "QPushButton:hover { background: #ffffff; }"
                                    "QPushButton:disabled { color: #a0a0a0; border-color: #b0b0b0; }")
                         .arg(moldura.name(), face.name()));
    DefineTag(b, tag);
    return b;
}

int TagDe(const QWidget* w)
{
    // A widget with no tag gives 0, as does a null pointer, so a tag of 0 cannot be told from
    // none.
    return w ? w->property("tag").toInt() : 0;
}

void DefineTag(QWidget* w, int tag)
{
    w->setProperty("tag", tag);
}

namespace {

class NavegacaoSetas : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (!w || !w->window())
            return false;
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) {
            // The key is consumed even if no other control can take the focus, so the box itself
            // never acts on Enter, Down or Up.
            moveFoco(w, true);
            return true;
        }
        if (k == Qt::Key_Up) {
            moveFoco(w, false);
            return true;
        }
        return false;
    }

private:
    static void moveFoco(QWidget* w, bool adiante)
    {
        // the next enabled, visible control of the tab chain
        QWidget* n = w;
        // The chain is a ring and normally ends back at w; the limit of 500 steps bounds the
        // search in any case.
        for (int i = 0; i < 500; ++i) {
            n = adiante ? n->nextInFocusChain() : n->previousInFocusChain();
            if (!n || n == w)
                return;
            if (n->isEnabled() && n->isVisible() && (n->focusPolicy() & Qt::TabFocus) && n->window() == w->window()) {
                // The reason tells the control that it was reached as by Tab or Backtab; a
                // QLineEdit then selects its text.
                n->setFocus(adiante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return;
            }
        }
    }
};

} // namespace

void InstalaNavegacaoSetas(QWidget* box)
{
    // One filter without state serves every box and lives until the program ends.
    static NavegacaoSetas* filtro = new NavegacaoSetas();
    box->installEventFilter(filtro);
}

} // namespace orvek::app::ui
