#pragma once
// The main data module's dataset chains over the supplementary tables (ZOVEV_*) and a few
// tables of the accounting product: for each, a query on a connection, its provider options and
// a client dataset, with the chain's own new-row, error and audit handlers. Screens take a
// chain by its client dataset's name and bind their grids to it (DataSetModel).
//
//   CadeiasTDM cadeias(&DM->Conexao, &DM->plano);
//   TClientDataSet& lei = cadeias.cds("CdsLei");
//   lei.open(); lei.append(); ...; lei.applyUpdates(0);
// The queries used directly by code (CdsAux, QryAux, SQLAux, sqlPR_SEQGERENCIA, ...) are in
// consulta(name); their statements are set by their users.
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace orvek::app {

class TFDConnection;

class CadeiasTDM : public QObject
{
    Q_OBJECT
public:
    // conexao: the exercise database; plano: the chart-of-accounts database (CdsTcePCASP);
    // anterior, pcasp: the previous exercise and the chart database for SqlAux_Ant and CdsPcasp.
    CadeiasTDM(TFDConnection* conexao, TFDConnection* plano = nullptr, TFDConnection* anterior = nullptr,
               TFDConnection* pcasp = nullptr, QObject* parent = nullptr);
    ~CadeiasTDM() override;

    // The chain's client dataset by name (case-insensitive); ErroBancoDados when unknown.
    TClientDataSet& cds(const QString& name);
    // The chain's query (Qr<Name>, Sql<Name>...) by the client dataset's name.
    TFDQuery& queryOf(const QString& cdsName);
    // A query used directly by code.
    TFDQuery& consulta(const QString& name);
    QStringList nomes() const;

    // Plain message (the post and reconcile errors of cdsbalancete and cds_saldos).
    std::function<void(const QString& texto)> mostraMensagem;
    // Error translation of a failed save (TrataErroGravacao): CdsSaldoDivida, CdsTipoOrgao.
    std::function<void(const QString& texto)> trataErroGravacao;
    // The session user's display name for the audit of CdsLei and CdsDecreto.
    std::function<QString()> usuario;

private:
    struct Cadeia;
    void adiciona(const QString& cds, const QString& query, const QString& sql, TFDConnection* conn,
                  const ProviderOptions& options, bool codigoZero);
    void instalaEventos();

    QHash<QString, std::shared_ptr<Cadeia>> m_cadeias; // by upper-case client dataset name
    QStringList m_ordem;
    QHash<QString, std::shared_ptr<TFDQuery>> m_consultas;
};

// Audit of one applied record of an audited chain (laws, decrees): hands the change, as the
// values before and after it, to the audit log in the change's own transaction (its unit of work).
void Zovev_Log(const QString& Usuario, const QString& Tabela, UpdateKind kind, TClientDataSet& ds, const DsRowView& novos,
               const DsRowView& velhos, UnidadeTrabalho& u);

} // namespace orvek::app
