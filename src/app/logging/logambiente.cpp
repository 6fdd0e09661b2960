/*
 * Answers what the logs ask about the running program and the machine, preferring what is set in
 * the shared LogAmbiente and otherwise asking Qt or the environment. That object is read on each
 * call and no answer is kept, so a change shows at once. It has no lock of its own, so fill it
 * before other threads use it.
 */
#include "logambiente.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QSysInfo>
#include <QVersionNumber>

LogAmbiente& logAmbiente()
{
    static LogAmbiente ambiente;
    return ambiente;
}

namespace logambiente {

QString caminhoExe()
{
    if (!logAmbiente().caminhoExe.trimmed().isEmpty())
        return logAmbiente().caminhoExe.trimmed();
    // Qt can tell the path once an application object exists; before that the result is empty.
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QString nomeExe()
{
    if (!logAmbiente().nomeExe.trimmed().isEmpty())
        return logAmbiente().nomeExe.trimmed();
    return QFileInfo(caminhoExe()).fileName();
}

QString versaoExe()
{
    QString texto = logAmbiente().versaoExe.trimmed();
    if (texto.isEmpty())
        texto = QCoreApplication::applicationVersion().trimmed();
    const QVersionNumber v = QVersionNumber::fromString(texto);
    if (v.isNull())
        return QStringLiteral("0.0.0.0");
    QStringList partes;
    for (int i = 0; i < 4; ++i)
        partes << QString::number(i < v.segmentCount() ? v.segmentAt(i) : 0);
    return partes.join(QLatin1Char('.'));
}

QString nomeComputador()
{
    if (logAmbiente().nomeComputador)
        return logAmbiente().nomeComputador();
    // The cut applies to the system's name; a replaced lookup is returned as it is.
    return QSysInfo::machineHostName().left(15);
}

QString enderecoIP()
{
    if (logAmbiente().enderecoIP)
        return logAmbiente().enderecoIP();
    const QString host = QHostInfo::localHostName();
    if (host.isEmpty())
        return QString();
    QString ultimo;
    // fromName blocks until the name is resolved, so a slow resolver delays the caller.
    for (const QHostAddress& a : QHostInfo::fromName(host).addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            ultimo = a.toString();
    return ultimo;
}

QString usuarioSO()
{
    QString nome;
    if (logAmbiente().usuarioSO) {
        nome = logAmbiente().usuarioSO();
    } else {
        nome = qEnvironmentVariable("USER");
        if (nome.isEmpty())
            nome = qEnvironmentVariable("LOGNAME");
        if (nome.isEmpty())
            nome = qEnvironmentVariable("USERNAME");
    }
    // The suite reads the name into a buffer of 20 characters with its terminator.
    if (nome.isEmpty() || nome.size() >= 20)
        return QStringLiteral("Unknown");
    return nome;
}

} // namespace logambiente
