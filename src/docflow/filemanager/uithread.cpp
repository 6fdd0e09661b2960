/*
 * Passes work to the application's main thread, waiting for it or queuing it, and runs long work
 * on the global thread pool. Background work hands its closing step back through the queue. Queued
 * calls run only while that thread's event loop does.
 */
#include "uithread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

namespace filemanager {

bool naThreadDaInterface()
{
    QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void executaNaInterface(const std::function<void()>& f)
{
    if (naThreadDaInterface()) {
        f();
        return;
    }
    // Reached from another thread only: a blocking call queued to the caller's own thread would
    // deadlock.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&f] { f(); }, Qt::BlockingQueuedConnection);
}

void enfileiraNaInterface(std::function<void()> f)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        f();
        return;
    }
    QMetaObject::invokeMethod(app, std::move(f), Qt::QueuedConnection);
}

void executaEmSegundoPlano(std::function<void()> trabalho, std::function<void()> final)
{
    QThreadPool::globalInstance()->start([trabalho = std::move(trabalho), final = std::move(final)]() mutable {
        try {
            trabalho();
        } catch (...) {
            // the work reports through its response; nothing may escape a pool thread
        }
        if (final)
            enfileiraNaInterface(std::move(final));
    });
}

} // namespace filemanager
