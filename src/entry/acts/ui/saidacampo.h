#pragma once
// Runs an action when the focus leaves a control, as the screens' exit handlers do (also for
// an untouched field and for lists, which have no editingFinished).
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

namespace orvek::entry {

class SaidaCampo : public QObject
{
public:
    SaidaCampo(QWidget* w, std::function<void()> f) : QObject(w), m_f(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::FocusIn)
            m_janela = w->window()->metaObject();
        // The focus also leaves while the screen is destroyed, when only its QWidget part is
        // left: the window's class then differs from the one the field was entered in.
        else if (e->type() == QEvent::FocusOut && w->window()->metaObject() == m_janela)
            m_f();
        return false;
    }

private:
    std::function<void()> m_f;
    const QMetaObject* m_janela = nullptr;
};

} // namespace orvek::entry
