#pragma once
// Writes a DataPacket as a client-dataset XML data packet.
//
//   QByteArray writePacket(packet, PacketForm::Utf8);       // bytes in memory
//   void savePacketFile(packet, path, PacketForm::Utf8);    // written to a temporary name, then
//                                                           // renamed over `path`
// The UTF-8 form is the one the court's importer reads: the declaration with encoding="UTF-8"
// and two blanks, no byte-order mark, no line breaks, FIELD elements, a ROW per row with an
// attribute per field that holds a value. The plain form (settings packets such as the report
// signatures) has the declaration without encoding and its text in Windows-1252; a character
// the code page lacks is written as a character reference.
// Rows are written with their row states and the change log when the packet still has one;
// call DataPacket::mergeChangeLog() first for a file without them.
// Throws PacketError (Portuguese message) on a value that does not fit its field or when the
// file cannot be written; the file at `path` is then left as it was.
#include "app/packet/datapacket.h"

#include <memory>

enum class PacketForm { Utf8, Plain };

QByteArray writePacket(const DataPacket& packet, PacketForm form = PacketForm::Utf8);

// The FIELD element a UTF-8 packet describes the field with (<FIELD attrname="NOME" .../>).
QString packetFieldElement(const PacketField& field);

// The same bytes made piece by piece, for a file written as its rows are made (no change
// log): head(), then appendRow() for each row in order (numbered from 1, for the message of
// a value that does not fit), then tail(). appendRow throws PacketError as writePacket does.
class PacketStreamEncoder
{
public:
    PacketStreamEncoder(const QList<PacketField>& fields, PacketForm form = PacketForm::Utf8);
    ~PacketStreamEncoder();
    PacketStreamEncoder(const PacketStreamEncoder&) = delete;
    PacketStreamEncoder& operator=(const PacketStreamEncoder&) = delete;

    QByteArray head() const;
    void appendRow(QByteArray& out, const QList<QVariant>& values, int rowNumber);
    // A packet's row: its values written as they are where the packet checked them as they were
    // set (PacketRow::checked), else checked here.
    void appendRow(QByteArray& out, const PacketRow& row, int rowNumber);
    static QByteArray tail();

private:
    friend QByteArray writePacket(const DataPacket&, PacketForm);
    struct Impl;
    std::unique_ptr<Impl> d;
};
void savePacketFile(const DataPacket& packet, const QString& path, PacketForm form = PacketForm::Utf8);

// The text of a value as the packet writes it (before the escapes), for callers that show it.
QString packetValueText(const PacketField& field, const QVariant& value);
