// A row's fields by name with their values (camposlinha.h): set on a packet row,
// and the key of rows the packet would hold alike.
#include "generation/escritores/camposlinha.h"

#include "generation/framework/leiaute.h"

#include <QChar>
#include <QStringList>

void DefinirCampos(DataPacket& saida, int linha, const TCamposLinha& campos)
{
    for (const auto& [campo, valor] : campos)
        Definir(saida, linha, campo, valor);
}

QString ChaveDosCampos(const QList<PacketField>& leiaute, const TCamposLinha& campos)
{
    QStringList partes;
    for (const auto& [campo, valor] : campos) {
        const PacketField& f = CampoDoLeiaute(leiaute, campo);
        partes << (f.isText() ? valor.toString().left(f.effectiveWidth()) : valor.toString());
    }
    return partes.join(QChar(0x1f));
}
