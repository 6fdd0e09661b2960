#pragma once
// The bytes of a file the tests read: a golden, a written file, a kept packet.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace fbtest {

// The bytes of the file `caminho` (empty when it cannot be read).
inline QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace fbtest
