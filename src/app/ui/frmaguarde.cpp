/*
 * Keeps a process-wide list of wait boxes and one event filter on the application that hides them
 * when a modal window is shown. The constructor enters the box in the list and installs the filter
 * if it is not there yet. The list holds guarded pointers, so a caller may delete its box at any
 * time.
 */
#include "app/ui/frmaguarde.h"

#include "components/ui/egauge.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace orvek::app {

namespace {

QList<QPointer<TfrmAguardeVista>>& abertas()
{
    static QList<QPointer<TfrmAguardeVista>> l;
    return l;
}

// Watches the windows the program shows: one that blocks the others (a modal dialog, a
// message box) waits for the user, so the work behind a wait box is over.
class VigiaJanelas : public QObject
{
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            // Child widgets get Show events too, hence isWindow; a wait box made modal must not
            // close itself.
            if (w->isWindow() && w->windowModality() != Qt::NonModal && !qobject_cast<TfrmAguardeVista*>(w))
                TfrmAguardeVista::fechaAbertas();
        }
        // The event is just observed: returning true would keep it from its window.
        return false;
    }
};

void vigia()
{
    static VigiaJanelas* v = nullptr;
    if (!v && qApp) {
        v = new VigiaJanelas;
        v->setParent(qApp);
        qApp->installEventFilter(v);
    }
}

} // namespace

TfrmAguardeVista::TfrmAguardeVista(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmAguardeVista"));
    setFixedSize(187, 45);
    setWindowOpacity(220.0 / 255.0);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xF7, 0xF7, 0xF7));
    setPalette(p);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 4, 8, 4);
    lay->setSpacing(2);
    lblCaption = new QLabel(QStringLiteral("Aguarde..."), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont f = lblCaption->font();
    f.setBold(true);
    lblCaption->setFont(f);
    lblCaption->setAlignment(Qt::AlignCenter);
    lay->addWidget(lblCaption);
    PROGRESS = new TEvGauge(this);
    PROGRESS->setObjectName(QStringLiteral("PROGRESS"));
    PROGRESS->setGaugeStyle(TEvGaugeStyle::gsBar);
    PROGRESS->setMinValue(0);
    PROGRESS->setMaxValue(1);
    PROGRESS->setFixedHeight(6);
    lay->addWidget(PROGRESS);
    // A deleted box leaves a null pointer behind; these are dropped before the new one is added.
    abertas().removeAll(nullptr);
    abertas().append(this);
    vigia();
}

void TfrmAguardeVista::fechaAbertas()
{
    for (const QPointer<TfrmAguardeVista>& a : abertas())
        if (a && a->isVisible())
            a->hide();
}

void TfrmAguardeVista::showEvent(QShowEvent* e)
{
    // The constructor's maximum of 1 means no range was given, so the gauge stays hidden; with 50
    // it shows. This is decided at show time, so set the range before mostra.
    PROGRESS->setVisible(PROGRESS->MaxValue() != 1);
    lblCaption->setText(QStringLiteral("Aguarde..."));
    if (QScreen* s = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())) {
        const QRect r = s->availableGeometry();
        // On a 1920x1040 area at the origin the centres are (959, 519) and (93, 22), so the box
        // goes to (866, 497).
        move(r.center() - rect().center());
    }
    QWidget::showEvent(e);
}

void TfrmAguardeVista::mostra()
{
    show();
    raise();
    repaint();
    // User input is held back, so a click cannot re-enter the caller before its work starts.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace orvek::app
