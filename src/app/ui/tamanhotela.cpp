#include "app/ui/tamanhotela.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace orvek::app {

namespace {

// How much wider the window must be for its grids to show every visible column and its scrolled
// forms their whole width, measured on their viewports as laid out now (a vertical scroll bar
// that is not there yet counted in).
int faltaNasGrades(QWidget* tela)
{
    int falta = 0;
    for (QTableView* v : tela->findChildren<QTableView*>()) {
        if (!v->model() || !v->isVisibleTo(tela) || v->window() != tela)
            continue;
        int colunas = 0;
        for (int c = 0; c < v->model()->columnCount(); ++c)
            if (!v->isColumnHidden(c))
                colunas += v->columnWidth(c);
        if (!v->verticalScrollBar()->isVisible())
            colunas += v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v);
        falta = qMax(falta, colunas - v->viewport()->width());
    }
    // a scrolled form shows its whole width: only its height scrolls where the screen has room
    for (QScrollArea* a : tela->findChildren<QScrollArea*>()) {
        if (!a->widget() || !a->isVisibleTo(tela) || a->window() != tela || !a->widgetResizable())
            continue;
        int largura = a->widget()->minimumSizeHint().width();
        if (!a->verticalScrollBar()->isVisible())
            largura += a->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, a);
        falta = qMax(falta, largura - a->viewport()->width());
    }
    return falta;
}

QSize limiteDaTela(const QWidget* tela)
{
    const QRect livre = AreaLivreDaTela()(tela);
    // the frame the window manager adds stays on the screen too
    return livre.isValid() ? livre.size() - QSize(16, 48) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// The windows whose content the program lays out itself: its screens and plain dialogs, not
// the toolkit's own (a message box, a file chooser), nor the main window.
bool conteudoProprio(const QWidget* janela)
{
    if (qobject_cast<const QMainWindow*>(janela))
        return false;
    const QByteArray classe = janela->metaObject()->className();
    return !classe.startsWith('Q') || classe == "QDialog" || classe == "QWidget";
}

constexpr const char* kComRolagem = "orvekJanelaComRolagem";

// A window whose content asks more than the screen's free area gets it inside a scroll area, so
// that it opens inside the area, its buttons reached by scrolling; a window that fits stays as
// it is.
void cabeNaTela(QWidget* janela)
{
    QLayout* l = janela->layout();
    if (!l || !conteudoProprio(janela) || janela->property(kComRolagem).toBool())
        return;
    const QSize limite = limiteDaTela(janela);
    l->activate();
    const QSize pede = l->totalMinimumSize().expandedTo(janela->minimumSize());
    if (pede.width() <= limite.width() && pede.height() <= limite.height())
        return;
    janela->setProperty(kComRolagem, true);
    const bool fixa = janela->minimumSize() == janela->maximumSize();
    // the control with the focus keeps it (moving into the content takes it away for a moment)
    const QPointer<QWidget> foco = janela->focusWidget();
    auto* conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("ConteudoRolavel"));
    conteudo->setLayout(l); // the layout, and the controls it lays out, move into the content
    auto* area = new QScrollArea(janela);
    area->setObjectName(QStringLiteral("AreaRolavel"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(conteudo);
    auto* raiz = new QVBoxLayout(janela);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(area);
    // a window already up shows its content at once, as it stood
    if (janela->isVisible())
        area->show();
    if (foco && foco->isVisible())
        foco->setFocus(Qt::OtherFocusReason);
    const QSize tamanho = janela->size().expandedTo(pede).boundedTo(limite);
    if (fixa)
        janela->setFixedSize(tamanho);
    else {
        janela->setMinimumSize(0, 0);
        janela->resize(tamanho);
    }
}

// A screen of fixed size stays fixed, at the size that shows its grids.
void redimensiona(QWidget* tela, const QSize& tamanho)
{
    if (tela->minimumSize() == tela->maximumSize())
        tela->setFixedSize(tamanho);
    else
        tela->resize(tamanho);
}

void alarga(QWidget* tela)
{
    const QSize limite = limiteDaTela(tela);
    // the grids may share the width with other controls: a few rounds until they fit
    for (int i = 0; i < 4; ++i) {
        const int falta = faltaNasGrades(tela);
        if (falta <= 0 || tela->width() >= limite.width())
            return;
        const QSize antes = tela->size();
        redimensiona(tela, QSize(qMin(tela->width() + falta, limite.width()), tela->height()));
        if (QLayout* l = tela->layout())
            l->activate();
        QCoreApplication::sendPostedEvents(tela, QEvent::LayoutRequest);
        if (tela->size() == antes)
            return;
    }
}

// Measures again once the window is on the screen: only then are the grids laid out for real.
class AoMostrar : public QObject
{
public:
    explicit AoMostrar(QWidget* tela) : QObject(tela), m_tela(tela) { tela->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_tela && e->type() == QEvent::Show) {
            m_tela->removeEventFilter(this);
            // after the screen's own opening, which fills its grids
            QTimer::singleShot(0, m_tela, [t = m_tela] {
                if (t)
                    alarga(t);
            });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_tela;
};

// The windows the program's adjustment applies to: screens, dialogs and message boxes, not
// the menus, tooltips and drop-down lists Qt shows as windows of their own.
bool janelaDoPrograma(const QWidget* w)
{
    if (!w->isWindow())
        return false;
    const Qt::WindowType t = w->windowType();
    return t == Qt::Window || t == Qt::Dialog || t == Qt::Sheet;
}

class AjusteDasJanelas : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!janelaDoPrograma(w) || w->property(kAjustada).toBool())
            return false;
        w->setProperty(kAjustada, true);
        // once the window's own opening (which fills its grids) and the window manager's
        // placement are through
        QTimer::singleShot(0, w, [t = QPointer<QWidget>(w)] {
            if (!t || !t->isVisible())
                return;
            cabeNaTela(t);
            alarga(t);
            ColocaNaTela(t);
        });
        return false;
    }

private:
    static constexpr const char* kAjustada = "orvekJanelaAjustada";
};

} // namespace

std::function<QRect(const QWidget*)>& AreaLivreDaTela()
{
    static std::function<QRect(const QWidget*)> f = [](const QWidget* janela) {
        const QScreen* s = janela && janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect();
    };
    return f;
}

void InstalaAjusteDasJanelas()
{
    static QPointer<AjusteDasJanelas> instalado;
    if (instalado || !QCoreApplication::instance())
        return;
    instalado = new AjusteDasJanelas(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(instalado);
}

void ColocaNaTela(QWidget* janela)
{
    if (!janela || !janela->isWindow() || (janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect livre = AreaLivreDaTela()(janela);
    if (!livre.isValid())
        return;
    const QRect g = janela->geometry();
    QRect quadro = janela->frameGeometry();
    if (quadro == g && !(janela->windowFlags() & Qt::FramelessWindowHint)) {
        // the window manager has not told the frame yet: its title bar counted all the same
        const int titulo = janela->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, janela);
        quadro.setTop(g.top() - qMax(titulo, 0));
    }
    const int x = qMax(livre.left(), qMin(quadro.left(), livre.left() + livre.width() - quadro.width()));
    const int y = qMax(livre.top(), qMin(quadro.top(), livre.top() + livre.height() - quadro.height()));
    if (x == quadro.left() && y == quadro.top())
        return;
    // move() places a window by its frame's corner; the difference keeps the client area's
    // offset whatever the frame is known to be
    janela->move(janela->pos() + QPoint(x - quadro.left(), y - quadro.top()));
}

void AjustaTamanhoDeAbertura(QWidget* tela)
{
    if (!tela || tela->isVisible())
        return;
    tela->ensurePolished();
    if (QLayout* l = tela->layout())
        l->activate();
    cabeNaTela(tela);
    QSize tamanho = tela->size().expandedTo(tela->sizeHint()).expandedTo(tela->minimumSizeHint());
    tamanho = tamanho.boundedTo(limiteDaTela(tela)).expandedTo(tela->minimumSize());
    redimensiona(tela, tamanho);
    new AoMostrar(tela);
}

} // namespace orvek::app
