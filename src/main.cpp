#include "app/basedados.h"
#include "app/inicio.h"

#include <QApplication>

// Every subsystem joins the start-up creation order here, where all of them are linked; the
// order itself is fixed by the table of app/ordemcriacao.h, whatever the order of these calls.
static void registraObjetosDeInicio()
{
    orvek::app::registraTDM();
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(orvek::app::kTituloAplicacao));
    registraObjetosDeInicio();
    return orvek::app::executaPrograma(QApplication::arguments());
}
