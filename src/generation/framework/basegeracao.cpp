#include "generation/framework/basegeracao.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

int TResultadoConsulta::Indice(const QString& coluna) const
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas.at(i).compare(coluna, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TextoDoValor(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return QString();
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::QTime:
        return valor.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
        return QString::number(valor.toDouble(), 'g', 15);
    default:
        return valor.toString();
    }
}
