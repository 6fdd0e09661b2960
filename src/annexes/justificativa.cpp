/*
 * Loads the court's document types from its XML packet and converts between a type's code and the
 * text line shown for it.
 */
#include "annexes/justificativa.h"

#include "app/packet/packetreader.h"

namespace orvek::anexos {

QString TipoDocumentoDiverso::linha() const
{
    return QString::number(codigo).rightJustified(3, u'0') + QStringLiteral(" - ") + descricao;
}

QList<TipoDocumentoDiverso> LerTiposDocumentoDiverso(const QString& pastaAplic)
{
    const DataPacket p = loadPacketFile(pastaAplic + QLatin1String(kArquivoTipoDocumentoDiverso));
    QList<TipoDocumentoDiverso> r;
    for (int i = 0; i < p.rowCount(); ++i)
        r.append({p.value(i, QStringLiteral("TDD_CODIGO")).toInt(), p.value(i, QStringLiteral("TDD_DESCRICAO")).toString()});
    return r;
}

int CodigoDaLinhaTipo(const QString& linha)
{
    bool ok = false;
    // Just the first three characters are parsed: "007 - Ata" gives 7, while "Ata" fails the
    // conversion and gives 0.
    const int n = linha.left(3).trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace orvek::anexos
