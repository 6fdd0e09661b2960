#pragma once
// Reads client-dataset XML data packets into a DataPacket.
//
//   DataPacket p = readPacket(bytes);          // from memory (a BLOB of XMLFORFILES, say)
//   DataPacket p = loadPacketFile(path);       // from a file
//
// Accepts the UTF-8 form and the plain form (text in Windows-1252, declaration without
// encoding), with or without a byte-order mark, "WIDTH" or "width", "SUBTYPE" or "subtype",
// line breaks and indentation between elements, and rows with row states and a change log:
// inserted rows (RowState 4), changed rows (an original row, RowState 1, and the change,
// RowState 8, holding the fields that changed) and deleted rows (RowState 2). Such rows come
// back with their status, ready to be applied or merged.
// Throws PacketError with a Portuguese message on a malformed packet, an unknown field type, a
// row attribute the packet does not define, a value that does not fit its field or type.
#include "app/packet/datapacket.h"

DataPacket readPacket(const QByteArray& bytes, const QString& sourceName = QString());
DataPacket loadPacketFile(const QString& path);
