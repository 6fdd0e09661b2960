// GoogleTest entry point shared by every test executable.
//
// Test discovery runs the executables at build time without the test's
// environment, so the offscreen platform is chosen here when nothing else was.
#include <QApplication>
#include <QByteArray>
#include <QLocale>
#include <QtGlobal>

#include "platform/fb/motor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORVEK9"));
    QApplication::setOrganizationName(QStringLiteral("ORVEK9"));
    // The regional format the program sets at start (src/main.cpp), whatever the machine's: a
    // case sees the dates, amounts and upper case a user sees (a Turkish machine upper-cases
    // "i" to "İ", a German one writes 28.12.26). A case that needs another sets it for its
    // own scope (support/ambienteteste.h).
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ::testing::InitGoogleMock(&argc, argv);
    const int resultado = RUN_ALL_TESTS();
    // As the program does on its way out: the engine (and the service threads of a backup,
    // restore or sweep still winding down) ends before the process does.
    fb::encerraMotor();
    return resultado;
}
