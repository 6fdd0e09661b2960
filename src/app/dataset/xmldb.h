#pragma once
// Settings packets kept in the database (table XMLFORFILES: NOMEARQUIVO, the upper-case file
// name without its folder, and ARQUIVO, the packet's bytes), so that every workstation sees
// the same report signatures and settings.
//
//   XmlDb store(&conn);
//   store.SAVE_XML_DB(cds, "D:/ZEVA/ASSINATURA_RELATORIO.XML");  // stored as ASSINATURA_RELATORIO.XML
//   if (store.XML_DB_EXISTE(name)) store.LOAD_XML_DB(cds, name);
// Packets are stored in the plain packet form; loading accepts both forms.
#include "app/dataset/clientdataset.h"

#include <QString>

#include <functional>

namespace orvek::app {

class TFDConnection;

class XmlDb
{
public:
    explicit XmlDb(TFDConnection* conn);

    // The name a file is stored under: upper case, without folder.
    static QString nomeArquivo(const QString& arquivo);

    bool XML_DB_EXISTE(const QString& arquivo);
    // Nothing happens when cds has no rows. Merges cds's change log, stores the packet and
    // applies it through the save scope (escopogravacao.h: its own transaction, or the open
    // one at a savepoint): taken back when the apply refused the row, else committed. Returns
    // the apply's error count (vErroApply); an exception is passed on after the take-back.
    int SAVE_XML_DB(TClientDataSet& cds, const QString& arquivo);
    // Loads cds from the stored packet; nothing changes when none is stored.
    void LOAD_XML_DB(TClientDataSet& cds, const QString& arquivo);

    TClientDataSet& cdsXML_DB() { return m_cds; }

private:
    void openFor(const QString& nome);

    TFDConnection* m_conn;
    TFDQuery m_query;
    TClientDataSet m_cds;
};

// Appends to dest one row per row of orig from its current row to the end, copying every
// non-empty value into the field of the same name (ignoring case).
void copia_dataset(TClientDataSet& orig, TClientDataSet& dest);

// The fields of the report-signature packet (ASSINATURA_RELATORIO.XML), in packet order;
// comCodlo adds CODLO (the newer form).
QList<DsField> camposAssinatura(bool comCodlo);

// Before printing: loads the signature packet and filters it on the entity. Returns true to
// go on printing, false when the caller should open the signature screen. `pergunta` asks the
// Yes/No question (true = Yes). An older packet without CODLO is converted and saved again.
bool VerificaAssinatura(XmlDb& store, TClientDataSet& cdsAssinatura, const QString& codEmp, const QString& pastaD,
                        const std::function<bool(const QString& titulo, const QString& texto)>& pergunta);

} // namespace orvek::app
