/*
 * Blocks a control or form by laying a dark overlay on it and disabling its children, and undoes
 * both on release. The constructor calls Block and the destructor calls Unblock, so the block
 * lasts no longer than the object. Children disabled here carry the tag kTagBloqueado, which is
 * how the release finds them again. An event filter on the blocked widget keeps the overlay at its
 * size. The main form gets the overlay alone; its children are not disabled.
 */
#include "blockui.h"

#include "kitbase.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

namespace {

// The overlay inside a control: paints the dark veil and swallows the clicks meant for what is
// under it.
class Veu final : public QWidget
{
public:
    explicit Veu(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoSystemBackground); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 110));
    }
};

void desabilita(QWidget* w)
{
    for (QObject* o : w->children()) {
        QWidget* filho = qobject_cast<QWidget*>(o);
        if (!filho || filho->isWindow())
            continue;
        // Depth first: disabling a parent makes isEnabled false in its descendants, which would
        // then go untagged here.
        desabilita(filho);
        if (!filho->isEnabled() || kit::Tag(filho) != 0 || TBlockUI::RotuloOuPainel(filho))
            continue;
        kit::SetTag(filho, TBlockUI::kTagBloqueado);
        filho->setEnabled(false);
    }
}

void reabilita(QWidget* w)
{
    for (QObject* o : w->children()) {
        QWidget* filho = qobject_cast<QWidget*>(o);
        if (!filho || filho->isWindow())
            continue;
        reabilita(filho);
        // Controls that were disabled before the block lack the tag, so they stay disabled.
        if (kit::Tag(filho) != TBlockUI::kTagBloqueado || TBlockUI::RotuloOuPainel(filho))
            continue;
        kit::SetTag(filho, 0);
        // If the parent is still disabled, this clears the child's own disabled state and the
        // child wakes up when the parent does.
        filho->setEnabled(true);
    }
}

} // namespace

IBlockUI TBlockUI::New(QWidget* AComponent)
{
    return std::make_shared<TBlockUI>(AComponent);
}

TBlockUI::TBlockUI(QWidget* AComponent) : FLockedComponent(AComponent ? AComponent : kit::FormPrincipal())
{
    Block();
}

TBlockUI::~TBlockUI()
{
    Unblock();
    FLockedComponent = nullptr;
}

bool TBlockUI::RotuloOuPainel(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w))
        return true;
    const QMetaObject* mo = w->metaObject();
    // Exact type match: a subclass with its own Q_OBJECT, such as a button, does not count as a
    // plain container, while one without the macro, such as Veu, does.
    return mo == &QWidget::staticMetaObject || mo == &QFrame::staticMetaObject || mo == &QGroupBox::staticMetaObject;
}

bool TBlockUI::ehFormPrincipal() const
{
    return FLockedComponent && FLockedComponent == kit::FormPrincipal();
}

void TBlockUI::Block()
{
    if (FLockedForm || !FLockedComponent)
        return;
    QWidget* alvo = FLockedComponent;
    if (ehFormPrincipal() || alvo->isWindow()) {
        // A window of its own over the form: translucent, borderless, above it.
        QWidget* veu = new QWidget(alvo, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        veu->setAttribute(Qt::WA_ShowWithoutActivating);
        veu->setAttribute(Qt::WA_DeleteOnClose, false);
        // The same 110 of 255 that Veu paints with, about 43 %, so both overlays darken alike.
        veu->setWindowOpacity(110.0 / 255.0);
        veu->setAutoFillBackground(true);
        QPalette pal = veu->palette();
        pal.setColor(QPalette::Window, Qt::black);
        veu->setPalette(pal);
        veu->setGeometry(alvo->frameGeometry());
        FLockedForm = veu;
        if (!ehFormPrincipal()) {
            // Another form: its children are disabled like a control's.
            kit::SetTag(veu, -1);
            desabilita(alvo);
        }
    } else {
        QWidget* veu = new Veu(alvo);
        kit::SetTag(veu, -1);
        FLockedForm = veu;
        ajustaOverlay();
        desabilita(alvo);
    }
    alvo->installEventFilter(this);
    FLockedForm->show();
    FLockedForm->raise();
}

void TBlockUI::Unblock()
{
    if (FLockedComponent) {
        FLockedComponent->removeEventFilter(this);
        if (!ehFormPrincipal())
            reabilita(FLockedComponent);
    }
    if (FLockedForm) {
        QWidget* veu = FLockedForm;
        FLockedForm = nullptr;
        veu->hide();
        delete veu;
    }
}

void TBlockUI::ajustaOverlay()
{
    if (!FLockedForm || !FLockedComponent)
        return;
    // A window is placed in screen coordinates; the child overlay sits in the control's own, so it
    // starts at 0, 0.
    if (FLockedForm->isWindow())
        FLockedForm->setGeometry(FLockedComponent->frameGeometry());
    else
        FLockedForm->setGeometry(0, 0, FLockedComponent->width(), FLockedComponent->height());
}

bool TBlockUI::eventFilter(QObject* watched, QEvent* event)
{
    // The control's own handling runs first (the event is not taken), then the overlay follows.
    if (watched == FLockedComponent && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        ajustaOverlay();
    return QObject::eventFilter(watched, event);
}
