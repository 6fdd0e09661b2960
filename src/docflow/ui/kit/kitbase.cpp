#include "kitbase.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QThread>
#include <QVariant>
#include <QWidget>

#include <exception>

namespace kit {

namespace {
QPointer<QWidget> g_formPrincipal;
}

QWidget* FormPrincipal()
{
    if (g_formPrincipal)
        return g_formPrincipal;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    return nullptr;
}

void DefineFormPrincipal(QWidget* form)
{
    g_formPrincipal = form;
}

QString TituloAplicacao()
{
    const QString nome = QCoreApplication::applicationName();
    return nome.isEmpty() ? QStringLiteral("ORVEK9") : nome;
}

int Tag(const QWidget* w)
{
    return w ? w->property("tag").toInt() : 0;
}

void SetTag(QWidget* w, int tag)
{
    w->setProperty("tag", tag);
}

bool NaInterface()
{
    QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void ExecutaNaInterface(const std::function<void()>& f)
{
    if (NaInterface()) {
        f();
        return;
    }
    // An exception of f goes back to the waiting caller, never into the event loop.
    std::exception_ptr erro;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&f, &erro] {
            try {
                f();
            } catch (...) {
                erro = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (erro)
        std::rethrow_exception(erro);
}

void PintaPainelEscuro(QWidget* w)
{
    w->setFixedSize(400, 110);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(pal);
}

QLabel* RotuloPainel(QWidget* pai, const QString& nome, const QString& texto, const QRect& ARect, Qt::Alignment alinhamento)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    l->setGeometry(ARect);
    l->setWordWrap(true);
    l->setAlignment(alinhamento);
    return l;
}

QPushButton* BotaoRodape(QWidget* pai, QBoxLayout* ALayout, const QString& nome, const QString& texto, const QString& dica)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setToolTip(dica);
    b->setAutoDefault(false);
    ALayout->addWidget(b);
    return b;
}

} // namespace kit
