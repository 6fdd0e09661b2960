#pragma once
// The bidding plans kept by this program: a plan (entity, number, year, modality, publication
// date, initial situation), its later situations, the documents of each situation and the bids
// that resulted from it. Here: the code lists the four screens share, the court file names of
// their PDFs, the look-ups by the plan's key and the three data modules made at start-up.
//
//   TdmProcLicitPlan& dm = *dmProcLicitPlan;
//   dm.CdsProcLicPlan.open();
//   NomeArquivoPlano("PLICP_", "2026", "15/03/2026", "7");   // PLICP_202603_00007.PDF
#include "entry/acts/nomepdf.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

// A list of a screen: the items as shown and the value each one stores.
struct ListaCodigos
{
    QStringList itens;
    QStringList valores;
};

// The 68 bidding modalities: each item begins with its two-digit code; the value is that code
// without the leading zero ("0" for "00- ...", "5" for "05- ...").
const ListaCodigos& ModalidadesPlanejamento();
// The initial situation of a plan: 0 and 14.
const ListaCodigos& SituacoesPlanejamento();
// The planning type: 1 and 2.
const ListaCodigos& TiposPlanejamento();
// The current situation of a plan's situation: 15 to 20.
const ListaCodigos& SituacoesFase();

// "00 - PLANEJAMENTO" for 0, the rectification for 14, nothing for another value or a null.
QString TextoSituacaoPlano(const fb::Value& situacao);
// The modality as stored, "00" named after its item (the plan lookup's column).
QString TextoModalidadePlano(const fb::Value& modalidade);

// prefixo + year + month + "_" + number + ".PDF": year = ano left-filled to 4 ("0000" when
// empty), month = characters 4 and 5 of the date as typed (dd/mm/yyyy; "00" when no date),
// number = numero left-filled to 5; an empty number gives "_00000". Nothing is cut.
QString NomeArquivoPlano(const QString& prefixo, const QString& ano, const QString& dataTexto, const QString& numero);
// "PLICPDOC_" + year and month of the plan's publication date + "_" + the first five
// characters of the document number left-filled to 5 ("_00000" when empty) + ".PDF". The
// characters a file name cannot hold are left out of the number first, so "2/2026" gives
// "22026" and the name stays a file name the run can write.
QString NomeArquivoDocumentoPlano(const QDate& publicacaoPlano, const QString& numeroDocumento);

// Where the plan family's PDF names are kept: the table and its key; the plan files are
// generated for every entity at once, so the scope is the partition.
OrigemNomePdf OrigemNomePlano(const QString& tabela, const QString& chave);

// The six key values of a plan, as a row holds them.
struct ChavePlano
{
    fb::Value empresa, numero, ano, modalidade, dtpublic, situacao;
    // True when one of them is empty: such a key matches no row.
    bool incompleta() const;
    QList<fb::Value> valores() const { return {empresa, numero, ano, modalidade, dtpublic, situacao}; }
    static ChavePlano daLinha(const app::TClientDataSet& cds);
};

// Whether the plan table holds a plan with this key (dates compared as dates), in the session's
// partition. An incomplete key matches nothing.
bool PlanoExiste(app::TFDConnection& conn, const ChavePlano& chave);
// Whether the situations table holds a situation with this plan key, situation date and
// current situation, in the session's partition. An incomplete key matches nothing.
bool SituacaoExiste(app::TFDConnection& conn, const ChavePlano& chave, const fb::Value& dtPublicSit,
                    const fb::Value& situacaoFase);
// The plan lookup's statement: every plan, or those of the typed entity (bound), by entity,
// number and year. A text that is not an entity code lists nothing.
QString SqlPesquisaPlanejamento(const QString& entidade, QHash<QString, fb::Value>& parametros);

// One query, provider and client dataset on the exercise connection.
struct CadeiaPlano
{
    CadeiaPlano(app::TFDConnection* conn, const QString& nomeCds, const QString& sql);
    app::TFDQuery query;
    app::TClientDataSet cds;
};

// The plans (CdsProcLicPlan) and the screen's scratch chain (cdsPLPAux).
class TdmProcLicitPlan : public QObject
{
    Q_OBJECT
public:
    explicit TdmProcLicitPlan(app::TFDConnection* conn, QObject* parent = nullptr);
    CadeiaPlano ProcLicPlan;
    CadeiaPlano PLPAux;
    app::TClientDataSet& CdsProcLicPlan = ProcLicPlan.cds;
    app::TClientDataSet& cdsPLPAux = PLPAux.cds;
};

// The situations (CdsProcLicPlanSit) and their documents (CdsProcLicPlanDoc), the documents
// being the detail of the current situation by its eight key columns.
class TdmProcLicitPlanSituacao : public QObject
{
    Q_OBJECT
public:
    explicit TdmProcLicitPlanSituacao(app::TFDConnection* conn, QObject* parent = nullptr);
    CadeiaPlano ProcLicPlanSit;
    CadeiaPlano PLPSAux;
    CadeiaPlano ProcLicPlanDoc;
    app::TClientDataSet& CdsProcLicPlanSit = ProcLicPlanSit.cds;
    app::TClientDataSet& cdsPLPSAux = PLPSAux.cds;
    app::TClientDataSet& CdsProcLicPlanDoc = ProcLicPlanDoc.cds;
};

// The links of plans to bids (CdsProcLicPlanCadLic).
class TdmProcLicitPlanCadLic : public QObject
{
    Q_OBJECT
public:
    explicit TdmProcLicitPlanCadLic(app::TFDConnection* conn, QObject* parent = nullptr);
    CadeiaPlano ProcLicPlanCadLic;
    CadeiaPlano PLPAux;
    app::TClientDataSet& CdsProcLicPlanCadLic = ProcLicPlanCadLic.cds;
    app::TClientDataSet& cdsPLPAux = PLPAux.cds;
};

// The modules while they exist (set at start-up or by a test).
extern TdmProcLicitPlan* dmProcLicitPlan;
extern TdmProcLicitPlanSituacao* dmProcLicitPlanSituacao;
extern TdmProcLicitPlanCadLic* dmProcLicitPlanCadLic;

// Joins the three modules to the start-up creation order, over the main data module's
// exercise connection.
void registraModulosProcLicitPlan();

} // namespace orvek::entry
