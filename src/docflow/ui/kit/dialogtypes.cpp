#include "dialogtypes.h"

QString FiltroDoTipo(TFileTypes tipo)
{
    switch (tipo) {
    case TFileTypes::ALL:
        return QStringLiteral("Any file|*.*");
    case TFileTypes::TEXT:
        return QStringLiteral("Text file|*.txt");
    case TFileTypes::IMAGE_ALL:
        return QStringLiteral("All (*.jpg;*.jpeg;*.bmp;*.png;*.gif)|*.jpg;*.jpeg;*.bmp;*.png;*.gif|JPEG Image File "
                              "(*.jpeg)|*.jpeg|JPG Image File (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp|PNG Image File "
                              "(*.png)|*.png|GIF (*.gif)|*.gif");
    case TFileTypes::DATA_BASE:
        return QStringLiteral("Firebird|*.fdb");
    case TFileTypes::EXECUTABLE:
        return QStringLiteral("Executable|*.exe");
    case TFileTypes::DLL:
        return QStringLiteral("DLL|*.dll");
    case TFileTypes::XML:
        return QStringLiteral("XML|*.xml");
    case TFileTypes::TXT_ZIP:
        return QStringLiteral("All (*.txt;*.zip)|*.txt;*.zip|Text file|*.txt|ZIP (*.zip)|*.zip");
    case TFileTypes::EXCEL:
        return QStringLiteral("Excel|*.xls;*.xlsx");
    case TFileTypes::CSV:
        return QStringLiteral("CSV|*.csv");
    }
    return QString();
}

QString FiltroDosTipos(const TFilesTypes& tipos)
{
    QString r;
    for (TFileTypes t : tipos)
        r += FiltroDoTipo(t) + QLatin1Char('|');
    return r;
}

QStringList FiltrosQt(const QString& filtro)
{
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList r;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        const QString descricao = partes.at(i);
        QString padroes = partes.at(i + 1);
        padroes.replace(QLatin1Char(';'), QLatin1Char(' '));
        r << QStringLiteral("%1 (%2)").arg(descricao, padroes);
    }
    return r;
}
