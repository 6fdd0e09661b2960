#include "entry/acts/sci.h"

#include "entry/acts/aplicacao.h"

#include "app/dataset/fdquery.h"

namespace orvek::entry {

using namespace orvek::app;

bool LeiSciCadastrada(TFDConnection& conn, const QString& lei, const QDate& aprovacao)
{
    if (lei.trimmed().isEmpty() || !aprovacao.isValid())
        return false;
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT FIRST 1 1 FROM ZOVEV_LEI WHERE LEI_NUMERO = :LEI AND DATAAPROVACAO = :DTLEI"));
    q.setParam(QStringLiteral("LEI"), fb::Value(lei.trimmed()));
    q.setParam(QStringLiteral("DTLEI"), fb::Value(aprovacao));
    q.open();
    return !q.isEmpty();
}

QHash<QString, QString> SistemasAdministrativos(const QString& pastaAplic)
{
    // the descriptive column's name is the court's; any that is not the code serves the label
    return TabelaTribunal(pastaAplic, QStringLiteral("SISTEMA_ADMINISTRATIVO.XML"), QStringLiteral("SADMIN_CODIGO"),
                          QStringLiteral("SADMIN_DESCRICAO"));
}

} // namespace orvek::entry
