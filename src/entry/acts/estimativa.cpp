/*
 * Builds the PDF name of an impact estimate from a date text and the numbers already stored, and
 * reads the court's impact types from an XML packet; the two functions share no state.
 */
#include "entry/acts/estimativa.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"
#include "app/packet/packetreader.h"

#include <QFileInfo>

namespace orvek::entry {

using namespace orvek::app;

QString NomeArquivoEstimativa(TFDConnection& conn, const QString& data)
{
    // Fixed positions of dd/mm/yyyy: "05/03/2026" gives year "2026" and month "03". A blank part
    // becomes zeros in the name.
    const QString ano = data.mid(6, 4).trimmed();
    const QString mes = data.mid(3, 2);
    // a name that does not hold a number there counts as none
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT NOMEARQ FROM ZOVEV_LRF_ESTIMATIVA WHERE NOMEARQ IS NOT NULL"));
    q.open();
    int maior = 0;
    for (const auto& r : q.rows()) {
        bool ok = false;
        // "LRFEI_" (6) + year (4) + month (2) + "_" puts the number at index 13. Years and months
        // share one count, so the number does not restart with a new month.
        const int n = r.value(0).toStringOrEmpty().mid(13, 5).toInt(&ok);
        if (ok && n > maior)
            maior = n;
    }
    // With 41 as the highest number, 05/03/2026 gives "LRFEI_202603_00042.PDF"; with none stored
    // the number is 00001.
    return QStringLiteral("LRFEI_") + (ano.isEmpty() ? QStringLiteral("0000") : ano.rightJustified(4, QLatin1Char('0')))
           + (mes.trimmed().isEmpty() || mes.startsWith(QLatin1Char(' ')) ? QStringLiteral("00")
                                                                          : mes.rightJustified(2, QLatin1Char('0')))
           + QStringLiteral("_") + QString::number(maior + 1).rightJustified(5, QLatin1Char('0')) + QStringLiteral(".PDF");
}

QList<QPair<QString, QString>> TiposImpactoLRF(const QString& pastaAplic)
{
    QList<QPair<QString, QString>> tipos;
    if (pastaAplic.isEmpty())
        return tipos;
    // Joined as it stands, so the folder must end in a separator.
    const QString arquivo = pastaAplic + QStringLiteral("TIPO_IMPACTO_LRF.XML");
    if (!QFileInfo::exists(arquivo))
        return tipos;
    TClientDataSet xml(QStringLiteral("CdsXML"));
    xml.loadFromPacket(loadPacketFile(arquivo));
    for (xml.first(); !xml.eof(); xml.next())
        tipos.append({xml.value(QStringLiteral("TIMPLRF_CODIGO")).toStringOrEmpty().trimmed(),
                      xml.value(QStringLiteral("TIMPLRF_DESCRICAO")).toStringOrEmpty().trimmed()});
    return tipos;
}

} // namespace orvek::entry
