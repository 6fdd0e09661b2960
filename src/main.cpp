#include "app/basedados.h"
#include "app/inicio.h"
#include "app/ui/excecaoapp.h"

// Every subsystem joins the start-up creation order here, where all of them are linked; the
// order itself is fixed by the table of app/ordemcriacao.h, whatever the order of these calls.
static void registraObjetosDeInicio()
{
    orvek::app::registraTDM();
}

int main(int argc, char** argv)
{
    // The application object catches what an event handler lets escape; its handler is put in
    // force when the settings file is first located, before the first connection.
    TAplicacao app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(orvek::app::kTituloAplicacao));
    registraObjetosDeInicio();
    return orvek::app::executaPrograma(QApplication::arguments());
}
