#pragma once
// For the tests of the 2025 layout (header-only; the library does not use it):
// the demo of the 2025 exercise as scripts/demo-db.sh --ano 2025 builds it, and
// the check of a packet a run on it wrote.
#include "support/fbtestdb.h"
#include "support/leitorindependente.h"
#include "app/packet/packetreader.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace fbtest {

// The exercise's rows for 2025, then the rows of that exercise alone.
inline void AplicarDemo2025(const TempDatabase& db)
{
    fb::Attachment att(db.params());
    applyDemoScripts(att, 2025);
    const QDir extras(QStringLiteral(ORVEK_SOURCE_DIR "/db/demo/exercicio2025"));
    for (const QString& nome : extras.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(extras.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QString(u"cannot read " + f.fileName()).toStdString());
        fb::runScript(att, QString::fromUtf8(f.readAll()), nome);
    }
}

// The packet's rows, counted alike in its text, by our reader and by the
// independent one (failures recorded); -1 when the file is missing or empty.
inline qsizetype LinhasDoPacote(const QString& caminho)
{
    QFile f(caminho);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    EXPECT_FALSE(bytes.isEmpty()) << caminho.toStdString();
    if (bytes.isEmpty())
        return -1;
    const qsizetype linhas = bytes.count("<ROW ");
    EXPECT_EQ(loadPacketFile(caminho).rowCount(), linhas);
    const LeituraIndependente l = lerComLeitorIndependente(caminho);
    EXPECT_TRUE(l.ok) << l.erro.toStdString();
    EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(linhas))) << l.saida.toStdString();
    return linhas;
}

} // namespace fbtest
