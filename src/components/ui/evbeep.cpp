#include "components/ui/evbeep.h"

#include <QApplication>

namespace {
std::function<void()>& handlerRef()
{
    static std::function<void()> h;
    return h;
}
} // namespace

namespace EvBeep {

void beep()
{
    if (handlerRef())
        handlerRef()();
    else
        QApplication::beep();
}

void setHandler(std::function<void()> handler)
{
    handlerRef() = std::move(handler);
}

} // namespace EvBeep
