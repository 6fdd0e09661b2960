// Acts on the next modal dialog once it is open (tests of modal dialogs).
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Polls for the active modal widget (other than `exceto`) and hands it to f once.
inline void QuandoAbrirModal(std::function<void(QWidget*)> f, QWidget* exceto = nullptr)
{
    auto* t = new QTimer;
    t->setInterval(20);
    auto tentativas = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, f, exceto, tentativas] {
        QWidget* w = QApplication::activeModalWidget();
        if ((!w || w == exceto) && ++*tentativas < 250)
            return;
        t->stop();
        t->deleteLater();
        f(w);
    });
    t->start();
}
