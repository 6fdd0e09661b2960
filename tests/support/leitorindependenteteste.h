#pragma once
// The independent packet reader (Free Pascal's client-dataset reader, compiled by the build
// into build/bin/pktdump): a packet we write is read back by a reader we did not write.
//
//     const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(arquivo);
//     EXPECT_TRUE(l.ok) << l.erro.toStdString();
//     EXPECT_TRUE(l.saida.contains("ROWS 3"));
#include <QString>

namespace fbtest {

// The reader's path: ORVEK_PKTDUMP from the environment, else the one the build compiled;
// empty when the build had no Free Pascal compiler or no reader source.
QString leitorIndependente();

struct LeituraIndependente
{
    bool ok = false;
    QString saida; // FIELD / ROW / ROWS lines (the packet's texts in Windows-1252, decoded)
    QString erro;  // the reader's error, or why it did not run
};

// Runs the reader on a packet file (30 s at most).
LeituraIndependente lerComLeitorIndependente(const QString& arquivo);

} // namespace fbtest
