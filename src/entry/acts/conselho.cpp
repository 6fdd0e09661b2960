#include "entry/acts/conselho.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"
#include "app/packet/packetreader.h"

#include <QFileInfo>

namespace orvek::entry {

using namespace orvek::app;

int ProximoCodigoConselho(TFDConnection& conn)
{
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) FROM ZOVEV_CONSMUNIC"));
    q.open();
    const int maior = q.isEmpty() ? 0 : q.row(0).value(0).toInt();
    return maior > 0 ? maior + 1 : 1;
}

QHash<QString, QString> TiposConselho(const QString& pastaAplic)
{
    QHash<QString, QString> tipos;
    const QString arquivo = pastaAplic + QStringLiteral("TIPO_CONSELHO_MUNICIPAL.XML");
    if (pastaAplic.isEmpty() || !QFileInfo::exists(arquivo))
        return tipos;
    TClientDataSet xml(QStringLiteral("CDSXML"));
    xml.loadFromPacket(loadPacketFile(arquivo));
    for (xml.first(); !xml.eof(); xml.next())
        tipos.insert(xml.value(QStringLiteral("TCMUNIC_CODIGO")).toStringOrEmpty().trimmed(),
                     xml.value(QStringLiteral("TCMUNIC_DESCRICAO")).toStringOrEmpty().trimmed());
    return tipos;
}

} // namespace orvek::entry
