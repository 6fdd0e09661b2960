#include "support/ambienteteste.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimeZone>
#include <QtGlobal>

#include <ctime>

namespace fbtest {

bool emCI()
{
    const QString ci = qEnvironmentVariable("CI").trimmed().toLower();
    return !ci.isEmpty() && ci != QStringLiteral("0") && ci != QStringLiteral("false");
}

void DrenarEventos(int rodadas)
{
    // Each round delivers what is posted now (a queued call, a zero timer's event) and lets
    // the loop run once more for what that posted; deferred deletes go too, as a real
    // return to the event loop would do them.
    for (int i = 0; i < rodadas; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

FusoHorarioTeste::FusoHorarioTeste(const QByteArray& zona)
    : m_anterior(qgetenv("TZ")), m_tinha(qEnvironmentVariableIsSet("TZ")), m_disponivel(QTimeZone(zona).isValid())
{
    qputenv("TZ", zona);
    ::tzset();
}

FusoHorarioTeste::~FusoHorarioTeste()
{
    if (m_tinha)
        qputenv("TZ", m_anterior);
    else
        qunsetenv("TZ");
    ::tzset();
}

} // namespace fbtest
