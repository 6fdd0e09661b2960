#include "tramovapessoa.h"

#include "tramovajson.h"

TTramovaPessoa TTramovaPessoa::FromJson(const QJsonObject& obj)
{
    const auto numero = [&obj](const char* nome) -> qint64 {
        const QString n = QString::fromLatin1(nome);
        return obj.contains(n) && !obj.value(n).isNull() ? tramovajson::inteiro(obj, n) : 0;
    };
    TTramovaPessoa p;
    p.Id = numero("id_pes");
    p.Tipo = qint16(numero("tipo_pes"));
    p.Documento = tramovajson::texto(obj, QStringLiteral("documento_pes"), QString());
    p.Nome = tramovajson::texto(obj, QStringLiteral("nome_pes"), QString());
    p.Status = qint16(numero("status_pes"));
    return p;
}
