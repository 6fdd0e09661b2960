#include "tramovafilescadastro.h"

QJsonObject TTramovaFilesCadastro::toJson() const
{
    return QJsonObject{
        {QStringLiteral("tabela_cad"), Tabela},
        {QStringLiteral("sistema_cad"), Sistema},
        {QStringLiteral("origem_cad"), Origem},
    };
}
