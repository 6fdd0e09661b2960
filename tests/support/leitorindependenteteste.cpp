#include "support/leitorindependenteteste.h"
#include "support/caminhosteste.h"

#include <QProcess>
#include <QStringDecoder>

namespace fbtest {

QString leitorIndependente()
{
    const QString env = qEnvironmentVariable("ORVEK_PKTDUMP");
    return env.isEmpty() ? leitorCompilado() : env;
}

LeituraIndependente lerComLeitorIndependente(const QString& arquivo)
{
    LeituraIndependente r;
    const QString leitor = leitorIndependente();
    if (leitor.isEmpty()) {
        r.erro = QStringLiteral("leitor independente não compilado");
        return r;
    }
    QProcess p;
    p.start(leitor, {arquivo});
    if (!p.waitForStarted(10000)) {
        r.erro = QStringLiteral("leitor independente não iniciou (%1): %2").arg(leitor, p.errorString());
        return r;
    }
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        r.erro = QStringLiteral("leitor independente não terminou em 30 s");
        return r;
    }
    const QByteArray bytes = p.readAllStandardOutput();
    QStringDecoder cp1252("Windows-1252");
    r.saida = cp1252.isValid() ? QString(cp1252.decode(bytes)) : QString::fromLatin1(bytes);
    r.erro = QString::fromLocal8Bit(p.readAllStandardError());
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return r;
}

} // namespace fbtest
