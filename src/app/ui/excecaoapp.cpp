/*
 * Wraps Qt's event delivery in a catch-all, so an exception costs one event and not the program.
 * Constructing the application object merely registers the installer with the folders module.
 * Until that installer runs, a caught exception goes to the log; afterwards it goes to the message
 * presenter.
 */
#include "app/ui/excecaoapp.h"

#include "app/shared/excecao.h"
#include "app/shared/pastas.h"
#include "app/ui/mensagempresenter.h"

#include <QDebug>

namespace {

bool g_instalado = false;

} // namespace

void InstalaTratamentoExcecao()
{
    if (g_instalado)
        return;
    g_instalado = true;
    if (!presenterInstalado())
        InstalaApresentadorMensagens();
}

bool TratamentoExcecaoInstalado()
{
    return g_instalado;
}

bool NotificaProtegido(QObject* receiver, QEvent* event, const std::function<bool(QObject*, QEvent*)>& entrega)
{
    try {
        return entrega(receiver, event);
    } catch (...) {
        if (g_instalado) {
            TrataExcecao(std::current_exception());
        } else {
            const InfoExcecao info = ClassificaExcecao(std::current_exception());
            qCritical().noquote() << "exceção antes do tratamento instalado:" << info.mensagem;
        }
        // Both branches end here: the sender learns that the event was not handled.
        return false;
    }
}

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    orvek::pastas::defineInstalaTratamentoExcecao(&InstalaTratamentoExcecao);
}

bool TAplicacao::notify(QObject* receiver, QEvent* event)
{
    return NotificaProtegido(receiver, event, [this](QObject* r, QEvent* e) { return QApplication::notify(r, e); });
}
