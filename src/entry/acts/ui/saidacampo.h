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
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            m_f();
        return false;
    }

private:
    std::function<void()> m_f;
};

} // namespace orvek::entry
