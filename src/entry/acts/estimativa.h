#pragma once
// LRF impact estimates (ZOVEV_LRF_ESTIMATIVA) without widgets: the court file name of an
// estimate's PDF and the court's impact types.
#include <QList>
#include <QPair>
#include <QString>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

// "LRFEI_" + year and month of the date text (dd/mm/yyyy) + "_" + the highest number of every
// stored name (characters 14 to 18 of NOMEARQ, any entity) plus 1 + ".PDF".
QString NomeArquivoEstimativa(app::TFDConnection& conn, const QString& data);

// The impact types of TIPO_IMPACTO_LRF.XML in the court program's folder (code, description);
// none when the folder is unknown or the file is not there.
QList<QPair<QString, QString>> TiposImpactoLRF(const QString& pastaAplic);

} // namespace orvek::entry
