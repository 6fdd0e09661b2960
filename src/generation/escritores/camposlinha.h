#pragma once
// A row's fields by name with their values, for the files that merge rows by
// key (the budget's alterations and the revenue forecast and targets).
#include "app/packet/datapacket.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

// A row's fields by name with their values, in the order they are set (the
// budget and revenue files that merge rows by key).
using TCamposLinha = QList<std::pair<QString, QVariant>>;
void DefinirCampos(DataPacket& saida, int linha, const TCamposLinha& campos);
// The rows' key: each value as its field keeps it (a text cut to the field's
// width in `leiaute`), so that two rows the packet would hold alike merge.
QString ChaveDosCampos(const QList<PacketField>& leiaute, const TCamposLinha& campos);
