#pragma once
// The RN 12/2020 data module: one chain (query, client dataset) per ZOVEV_RPPS_RN_* table on
// the exercise connection, and the read-only lookups the screens of menu 30 show beside the
// keys they store (supplier, bank account, budget allocation, law). Created at start-up after
// the main form and kept until the program ends, so a screen opened again finds its dataset
// as it left it.
//
//   TDMRN& rn = *DMRN;
//   TClientDataSet& aliq = rn.cds("CdsRppsRNAliq");
//   rn.abre(aliq);          // opens the lookups it uses first, then the dataset (once)
//
// No chain has a condition of its own: every list shows the rows of every entity of the
// session's partition (the dataset layer keeps each statement to it).
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

class TDMRN : public QObject
{
    Q_OBJECT
public:
    explicit TDMRN(app::TFDConnection* conexao, QObject* parent = nullptr);
    ~TDMRN() override;

    // A chain's client dataset by name (CdsRppsRNAliq ...; case-insensitive); the lookups
    // SqlDesfor, SqlDescon, SqlDesDis and SqlZOVEV_Lei are reached the same way.
    // ErroBancoDados when unknown.
    app::TClientDataSet& cds(const QString& nome);
    // The chain's table (ZOVEV_RPPS_RN_ALIQUOTAS for CdsRppsRNAliq).
    QString tabela(const QString& nome) const;
    QStringList nomes() const { return m_ordem; }

    // Opens the lookups the dataset's lookup fields read (not re-read later) and then the
    // dataset itself when it is not open yet.
    void abre(app::TClientDataSet& cds);
    // Reads the lookups of the dataset again (a supplier, account or law added meanwhile).
    void releConsultas(app::TClientDataSet& cds);

    // The budget allocations with the court's allocation parts (SqlDesDis and the expense
    // screen's lookup): the text without a condition on the entity, ending in the WHERE clause
    // so that a caller appends " AND A.EMPRESA = ?" and binds the entity.
    static QString sqlDotacoes();
    // The bank accounts with the text CONTA (SqlDescon) and the columns of the account lookup.
    static QString sqlContas();
    // The bank-account search: bank, agency, account, type and key, in that order.
    static QString sqlPesquisaContas();

private:
    struct Cadeia;
    Cadeia& adiciona(const QString& cds, const QString& tabela, const QString& sql);

    app::TFDConnection* m_conexao;
    QHash<QString, std::shared_ptr<Cadeia>> m_cadeias; // by upper-case name
    QStringList m_ordem;
};

// The module's instance while it exists (set by its creation at start-up or by a test).
extern TDMRN* DMRN;

// Joins TDMRN to the start-up creation order (position 11), over the main data module's
// exercise connection.
void registraTDMRN();

} // namespace orvek::entry
