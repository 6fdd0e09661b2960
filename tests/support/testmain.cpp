// GoogleTest entry point shared by every test executable.
//
// Test discovery runs the executables at build time without the test's
// environment, so the offscreen platform is chosen here when nothing else was.
#include <QApplication>
#include <QByteArray>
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
    ::testing::InitGoogleMock(&argc, argv);
    const int resultado = RUN_ALL_TESTS();
    // As the program does on its way out: the engine (and the service threads of a backup,
    // restore or sweep still winding down) ends before the process does.
    fb::encerraMotor();
    return resultado;
}
