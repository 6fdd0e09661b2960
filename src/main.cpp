#include "programa/programa.h"

#include "app/inicio.h"
#include "app/ui/excecaoapp.h"
#include "app/ui/traducoesqt.h"
#include "components/ui/efoccol.h"
#include "components/ui/expstyle.h"
#include "platform/fb/motor.h"
#include "platform/fb/sinais.h"
#include "platform/alocacao.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    // Large blocks go back to the system once freed, from the first (platform/alocacao.h).
    alocacao::DevolveBlocosGrandesAoSistema();
    // The application object catches what an event handler lets escape; its handler is put in
    // force when the settings file is first located, before the first connection.
    TAplicacao app(argc, argv);
    // A "kill", a logout or Ctrl+C closes the program as closing its window does (the
    // connections end with it) instead of silently cutting the database connections.
    fb::encerramentoPorSinal(&app, [] { QCoreApplication::quit(); });
    QApplication::setApplicationName(QString::fromUtf16(orvek::app::kTituloAplicacao));
    QApplication::setApplicationVersion(QStringLiteral(ORVEK_VERSAO));
    // Dates, amounts and sizes on the screens read as the users write them (15/12/2026, 1,234 Kb),
    // whatever the machine's own locale; files and SQL never go through the default locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Qt's own dialogs (file and folder choosers, print preview, standard buttons) in Portuguese.
    orvek::app::ui::CarregaTraducoesQt();
    // The program's look on every form (tag 99 opts a control out) and the focus colour.
    TEvXPStyle::install(99);
    TEvFocusColor corFoco(&app);
    orvek::programa::RegistraPrograma();
    const int codigo = orvek::app::executaPrograma(QApplication::arguments());
    // Every database is closed by now; the engine ends before the process does.
    fb::encerraMotor();
    return codigo;
}
