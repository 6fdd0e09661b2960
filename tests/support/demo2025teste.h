#pragma once
// For the tests of the 2025 layout (header-only; the library does not use it):
// the demo of the 2025 exercise as scripts/demo-db.sh --ano 2025 builds it, and
// the check of a packet a run on it wrote.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "app/packet/packetreader.h"
#include "generation/y2025/dmarqs2025.h"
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
    const QDir extras(ORVEK_FONTE("/db/demo/exercicio2025"));
    for (const QString& nome : extras.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(extras.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QString(u"cannot read " + f.fileName()).toStdString());
        fb::runScript(att, QString::fromUtf8(f.readAll()), nome);
    }
}

// The files of `arquivos` the load dispatches in 2025, in its order.
inline QStringList ArquivosDaCarga2025(const QString& tipo, const QStringList& arquivos)
{
    QStringList tags;
    for (const TItemDespacho& i : Ano2025().despacho.value(tipo))
        if (arquivos.contains(i.tag))
            tags << i.tag;
    return tags;
}

// The request of one load of the demo for the 2025 exercise: entity 1 of partition 1, the
// files of `tags` ticked and files without records written; the run reads the demo's
// program folder.
inline PedidoGeracao PedidoDemo2025(RodadaGeracao& rodada, const QString& tipo, const char* mes, const QStringList& tags)
{
    rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    PedidoGeracao p{tipo, QStringLiteral("1"), QString::fromLatin1(mes), tags};
    p.ano = QStringLiteral("2025");
    p.particao = 1;
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    return p;
}

// One load of the demo for the 2025 exercise as the form starts it: the request above on
// the month's last day, with the choices of `valores` on top.
inline void RodarCargaDemo2025(RodadaGeracao& rodada, const TempDatabase& db, const QString& tipo, const char* mes,
                               const QStringList& tags, const QString& pasta, const QMap<QString, QString>& valores = {})
{
    PedidoGeracao p = PedidoDemo2025(rodada, tipo, mes, tags);
    p.dia = QStringLiteral("31");
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        p.valores.insert(it.key(), it.value());
    rodada.rodar<TAnoDoValor<Ano2025>>(db.params(), p, pasta);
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
