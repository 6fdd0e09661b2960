/*
 * Builds the data module's named datasets from one table and hands them out by name. Each table
 * row becomes a Cadeia, a query paired with the client dataset it feeds, and the row's flags
 * settle how updates are written, which connection is used and whether new rows start with CODIGO
 * 0. The constructor then makes a few datasets share a provider, links one detail to its master,
 * adds plain queries without a client dataset and installs the event handlers last. Names are
 * stored in upper case, so lookups ignore case, and an unknown name throws ErroBancoDados. Changes
 * to laws and decrees also pass through Zovev_Log, which writes the audit in the unit of work of
 * the change itself.
 */
#include "app/dataset/cadeias.h"

#include "app/dataset/fdconnection.h"
#include "app/logging/dados_log.h"
#include "app/shared/erros.h"

namespace orvek::app {

// A query and the client dataset that reads through it. The dataset keeps a pointer to the query,
// so the query is declared first: members are destroyed in reverse order, and the dataset goes
// while its query still exists.
struct CadeiasTDM::Cadeia
{
    QString queryName;
    TFDQuery query;
    TClientDataSet cds;
    Cadeia(const QString& q, TFDConnection* conn, const QString& name) : queryName(q), query(conn), cds(name) {}
};

namespace {

// Chain table: client dataset, query, statement, flags.
enum : unsigned { CODIGO_ZERO = 1, KEY_ONLY = 2, NO_QUOTE = 4, PLANO = 8 };

struct Def
{
    const char* cds;
    const char* query;
    const char* sql; // empty: set at run time by its users
    unsigned flags;
};

// The leading space is part of the value, because tabela joins the pieces without adding one.
const char* const DESC = " ORDER BY CODIGO DESC";
const char* const ASC = " ORDER BY CODIGO";

// Builds a statement for a whole table: tabela("ZOVEV_SCI", DESC) gives "SELECT * FROM ZOVEV_SCI
// ORDER BY CODIGO DESC". Without the second argument the rows come in no defined order.
QString tabela(const char* t, const char* ordem = "")
{
    return QStringLiteral("SELECT * FROM ") + QLatin1String(t) + QLatin1String(ordem);
}

} // namespace

// The connections are not created here, only passed on to the queries. A null anterior is replaced
// by conexao and a null pcasp by plano, while conexao and plano have no substitute. The choice is
// made once, when the queries are built.
CadeiasTDM::CadeiasTDM(TFDConnection* conexao, TFDConnection* plano, TFDConnection* anterior, TFDConnection* pcasp,
                       QObject* parent)
    : QObject(parent)
{
    // One row of the table below. The statement is a QString rather than a literal because many
    // rows build it with tabela.
    struct Item
    {
        const char* cds;
        const char* query;
        QString sql;
        unsigned flags;
    };
    // The order of the rows is the order nomes() reports. Names are looked up without regard to
    // case, so two rows must not differ in case alone: the later one would replace the earlier in
    // the map, yet both would be listed.
    const QList<Item> itens = {
        // client and entities
        {"CdsCliente", "QrCliente", QStringLiteral("SELECT * FROM CADCLI"), 0},
        {"CdsLogo", "QrLogo", QStringLiteral("SELECT * FROM LOGO"), 0},
        {"CdsEntidade", "QrEntidade", QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC"), 0},
        // laws and decrees
        {"CdsLei", "QrLei", tabela("ZOVEV_LEI"), CODIGO_ZERO},
        {"CdsDecreto", "QrDecreto",
         QStringLiteral("SELECT * FROM ZOVEV_DECRETO ORDER BY EMPRESA, DECR_ANO,DECR_NUMERO ASCENDING"), CODIGO_ZERO},
        {"CdsDecLeg", "QrDecLeg", tabela("ZOVEV_DECRETO_LEGISLATIVO"), 0},
        // fiscal responsibility
        {"CdsAudiencia", "QrAudiencia", QStringLiteral("SELECT A.* FROM ZOVEV_LRF_AUDIENCIA A"), 0},
        {"Cdsanexos", "Qranexos", tabela("ZOVEV_LRF_ANEXOS"), 0},
        {"CdsEstimativa", "QrEstimativa", tabela("ZOVEV_LRF_ESTIMATIVA", DESC), CODIGO_ZERO},
        {"CdsRisco", "QrRisco", tabela("ZOVEV_LDORISCO", DESC), CODIGO_ZERO},
        // banks and consortia
        {"CdsBco", "QrBco", tabela("ZOVEV_BCONOF"), 0},
        {"CdsConsorcio", "QrConsorcio", tabela("ZOVEV_CONSORCIO"), 0},
        // councils
        {"CdsConselho", "QrConselho", tabela("ZOVEV_CONSMUNIC"), CODIGO_ZERO},
        {"CdsMembro", "QrMembro", tabela("ZOVEV_CONSMEMBRO"), 0},
        {"CdsReuniao", "QrReuniao", tabela("ZOVEV_CONSREUNIAO"), 0},
        // monthly social-security data
        {"CdsPBeneficio", "QrPBeneficio", tabela("ZOVEV_PREVBENEFICIO"), 0},
        {"CdsPContribuicao", "QrPContribuicao", tabela("ZOVEV_PREVCONTRIBUICAO"), 0},
        {"CdsPDespesa", "QrPDespesa", tabela("ZOVEV_PREVDESPESA"), 0},
        {"CdsPFolha", "QrPFolha", tabela("ZOVEV_PREVFOLHA"), 0},
        {"CdsPRecurso", "QrPRecurso", tabela("ZOVEV_PREVRECURSO"), 0},
        // accounting product tables
        {"CdsDesp", "QrDesp", QStringLiteral("SELECT * FROM DESDIS WHERE EXTRA = 'N' ORDER BY FICHA ASCENDING"), 0},
        {"CdsRec", "QrRec", QStringLiteral("SELECT A.*  FROM RECDIS A \nWHERE A.EXTRA = 'N' ORDER BY A.FICHA ASCENDING"), 0},
        {"CdsResto", "QrResto",
         QStringLiteral(
             "SELECT A.* FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE B.BALCO LIKE '3211%' AND A.TPEM <> 'AN' ORDER BY A.DATAE,A.NEMPG"),
         KEY_ONLY},
        {"CdsUnidOrc", "QrUnidOrc", QStringLiteral("SELECT CODLO,NOME, LEI_NUMERO, DT_LEI FROM TABUNIDADE \nORDER BY CODLO"),
         0},
        {"CdsTipoOrgao", "QrTipoOrgao",
         QStringLiteral("SELECT DISTINCT PODER, ORGAO, CODAUDESP FROM TABORGAO WHERE PODER <> '99' ORDER BY ORGAO"), 0},
        // the names behind CdsTipoOrgao's NOME_ORGAO
        {"CdsOrgaoNome", "QrOrgaoNome", QStringLiteral("SELECT PODER, ORGAO, NOME FROM TABORGAO"), 0},
        {"CdsOrgao", "QrOrgao", QStringLiteral("SELECT * FROM TABORGAO"), 0},
        {"CdsModelo", "QrModelo", QStringLiteral("Select * from Modelo_RTF"), CODIGO_ZERO},
        {"cdsDesfor", "QrDesfor", QStringLiteral("select * from desfor"), CODIGO_ZERO},
        {"CdsRespContrato", "QrRespContrato", QStringLiteral("SELECT * FROM CONTRATOS_RESPONSAVEL"), CODIGO_ZERO},
        {"CdsRecTAB", "QrRecTAB", QStringLiteral("SELECT A.*  FROM RECTAB A ORDER BY A.CODRE"), 0},
        {"QRBALCOREC", "SqlBalcoRec", QStringLiteral("SELECT * FROM CONPLA_TCE WHERE BALCO LIKE '4%'"), 0},
        {"cdsbalancete", "Sqlbalancete",
         QStringLiteral("SELECT A.* FROM CONPLA_TCE_MES A \nINNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO"), 0},
        {"cds_saldos", "Sql_saldos",
         QStringLiteral("SELECT SUM(A.SALDO_INICIAL) AS SALDO_INICIAL, SUM(A.CREDI) AS CREDI, SUM(A.DEBIT) AS DEBIT, "
                        "SUM(A.SALDO_FINAL) AS SALDO_FINAL FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO"),
         0},
        // per diems
        {"CdsDiaria", "QrDiaria", tabela("ZOVEV_DIARIA"), CODIGO_ZERO},
        // public and active debt
        {"CdsInscDivTrib", "QrInscDivTrib", tabela("ZOVEV_INSCDIVTRIB", DESC), CODIGO_ZERO},
        {"CdsInscDivNTrib", "QrInscDivNTrib", tabela("ZOVEV_INSCDIVNTRIB", DESC), CODIGO_ZERO},
        {"CdsExecDivTrib", "QrExecDivTrib", tabela("ZOVEV_EXECDIVTRIB", ASC), CODIGO_ZERO},
        {"CdsExecDivNTrib", "QrExecDivNTrib", tabela("ZOVEV_EXECDIVNTRIB", ASC), CODIGO_ZERO},
        {"CdsBxDivTrib", "QrBxDivTrib", tabela("ZOVEV_BXDIVTRIB", ASC), CODIGO_ZERO},
        {"CdsBxDivNTrib", "QrBxDivNTrib", tabela("ZOVEV_BXDIVNTRIB", ASC), CODIGO_ZERO},
        {"CdsDividaPublica", "QrDividaPublica", tabela("ZOVEV_DIVIDAPUBLICA", DESC), CODIGO_ZERO},
        {"CdsSaldoDivida", "QrSaldoDivida", QStringLiteral("SELECT * FROM ZOVEV_DIVIDASALDO ORDER BY DATAREF ASC"), 0},
        // internal control
        {"CdsCiNormas", "QrCiNormas", tabela("ZOVEV_CINORMAS", DESC), CODIGO_ZERO},
        {"CdsCiPlano", "QrCiPlano", tabela("ZOVEV_CIPLANO", DESC), CODIGO_ZERO},
        {"CdsSci", "QrSci", tabela("ZOVEV_SCI", DESC), CODIGO_ZERO},
        // responsible officials
        {"CdsRem", "QrRem", tabela("ZOVEV_REMRESP", DESC), CODIGO_ZERO},
        {"CdsCadResp", "QrCadResp", QStringLiteral("SELECT * FROM ZOVEV_RESP ORDER BY NOME ASCENDING"), 0},
        {"CdsRespAtiv", "QrRespAtiv", tabela("ZOVEV_RESPATIV", DESC), CODIGO_ZERO},
        {"CdsRespBem", "QrRespBem", tabela("ZOVEV_RESPBEM", ASC), CODIGO_ZERO},
        {"CdsRespDiv", "QrRespDiv", tabela("ZOVEV_RESPDIV", ASC), CODIGO_ZERO},
        {"cds_responsavel", "Qr_responsavel", QStringLiteral("Select * from ZOVEV_resp"), CODIGO_ZERO},
        // bids and documents
        {"CdsPartic", "QrPartic", QStringLiteral("select * from zovev_licpartcert order by codigo desc"), CODIGO_ZERO},
        {"CdsDocDiv", "QrDocDiv", QStringLiteral("Select * from ZOVEV_DOCDIVERSOS"), CODIGO_ZERO},
        // investments
        {"CDSInvest", "QrInvest", tabela("ZOVEV_INVEST"), CODIGO_ZERO},
        {"CDSInvestDoc", "QrInvestDoc", tabela("ZOVEV_INVEST_DOC"), CODIGO_ZERO},
        {"CDSInvestMov", "QrInvestMov", tabela("ZOVEV_INVEST_MOV"), CODIGO_ZERO | KEY_ONLY},
        {"CdsInvestRentab", "QrInvestRentab",
         QStringLiteral(
             "Select A.CODIGO,A.PERCRENTAB,B.num_invest,B.tipo from ZOVEV_INVEST_RENTAB A inner join zovev_invest B on B.codigo = A.codigo"),
         KEY_ONLY},
        // pension fund
        {"CDSRPPSPol", "QrRPPSPol", tabela("ZOVEV_RPPS_POL"), CODIGO_ZERO},
        {"CDSRPPSAval", "QrRPPSAval", tabela("ZOVEV_RPPS_AVAL"), CODIGO_ZERO},
        {"CDSRPPSResp", "QrRPPSResp", tabela("ZOVEV_RPPS_resp"), CODIGO_ZERO},
        {"cdsrppsReserva", "QrrppsReserva", tabela("ZOVEV_RPPS_reserva"), CODIGO_ZERO},
        {"cdsRPPSTitulo", "QrRPPSTitulo", tabela("ZOVEV_RPPS_TITULO"), CODIGO_ZERO},
        {"CdsRPPSTitulo_Custodiante", "QrRPPSTitulo_Custodiante", tabela("ZOVEV_RPPS_TITULO_custo"), CODIGO_ZERO},
        {"cdsRPPSTitulo_Doc", "QrRPPSTitulo_Doc", tabela("ZOVEV_RPPS_TITULO_DOC"), CODIGO_ZERO},
        {"cdsRPPSTitulo_Mov", "QrRPPSTitulo_Mov", tabela("ZOVEV_RPPS_TITULO_mov"), CODIGO_ZERO},
        {"CDSRPPSAdm", "QrRPPSAdm", tabela("ZOVEV_RPPS_DESPESAS_ADM"), 0},
        {"CDSRPPSRentab", "QrRPPSRentab", tabela("ZOVEV_RPPS_RENTABTOTAL"), 0},
        {"CDSRPPSDevido", "QrRPPSDevido", tabela("ZOVEV_RPPS_DEVIDO"), 0},
        {"CDSRPPSPago", "QrRPPSPago", tabela("ZOVEV_RPPS_PAGO"), 0},
        {"CDSRPPSAtuarial", "QrRPPSAtuarial", tabela("ZOVEV_RPPS_RESULTADO_ATUARIAL"), 0},
        {"CDSRPPSAmort", "QrRPPSAmort", tabela("ZOVEV_RPPS_PLANO_AMORT"), 0},
        {"CDSRPPSAmortDet", "QrRPPSAmortDet", tabela("ZOVEV_RPPS_PLANO_AMORT_DET"), 0},
        {"CDSRPPSDevidoAtual", "QrRPPSDevidoAtual", tabela("ZOVEV_RPPS_DEVIDO_ATUAL"), 0},
        {"CdsRppsParc", "QrRppsParc", tabela("ZOVEV_RPPS_PARC"), 0},
        {"CdsRPPSAporte", "QrRPPSAporte", tabela("ZOVEV_RPPS_APORTE"), 0},
        {"CdsRPPSAportePago", "QrRPPSAportePago", tabela("ZOVEV_RPPS_APORTE_PAGO"), 0},
        {"CDSRPPSDevidoAnul", "QrRPPSDevidoAnul", tabela("ZOVEV_RPPS_DEVIDO_Anul"), 0},
        // three datasets on the provider of CdsRppsParc with their own command text
        {"CdsRppsParcMov", "QrRppsParc", tabela("ZOVEV_RPPS_PARC_MOV"), 0},
        {"CdsRppsTaxa", "QrRppsParc", tabela("ZOVEV_RPPS_LIM_TAXA_ADM"), 0},
        {"CdsRppsFolha", "QrRppsParc", tabela("ZOVEV_FOLHAPAGAMENTO"), 0},
        // items not sent
        {"CdsNaoEnvio", "QrNaoEnvio", tabela("ZOVEV_NAOENVIO"), 0},
        {"CdsNaoEnvio_Item", "QrNaoEnvio_Item", tabela("ZOVEV_NAOENVIO_ITEM"), 0},
        // settings and storage
        {"CdsConfig_ZEVA", "QrConfig_ZEVA", tabela("CONFIG_ZEVA"), NO_QUOTE},
        {"cdsXML_DB", "SqlXML_DB", QStringLiteral("select * from XMLFORFILES where NOMEARQUIVO = :NOME"), KEY_ONLY | NO_QUOTE},
        {"DSTABWEB", "SqlTABWEB", QString(), NO_QUOTE},
        {"CdsTcePCASP", "SqlTcePCASP", QString(), PLANO},
        // general purpose
        {"CdsAux1", "QrAux1", QString(), 0},
        {"CdsAux2", "QrAux2", QString(), 0},
        {"CdsAux3", "QrAux3", QString(), 0},
        {"CdsAux4", "QrAux4", QString(), 0},
        {"CdsAuxiliar", "QrAuxiliar", QString(), NO_QUOTE},
        {"cdsAnoLdo", "QrAnoLdo", QString(), 0},
    };
    // Flags are bits and can be combined. CDSInvestMov has CODIGO_ZERO | KEY_ONLY, 1 | 2 = 3, so
    // it updates by key only, keeps quoted identifiers, uses conexao and starts new rows with
    // CODIGO 0. CdsTcePCASP has PLANO, 8, so it differs from the defaults only in its connection.
    for (const Item& i : itens) {
        ProviderOptions o;
        o.updateMode = (i.flags & KEY_ONLY) ? UpdateMode::WhereKeyOnly : UpdateMode::WhereAll;
        // The flag is a negative one: identifiers are quoted unless the row says NO_QUOTE.
        o.quoteIdentifiers = !(i.flags & NO_QUOTE);
        adiciona(QLatin1String(i.cds), QLatin1String(i.query), i.sql, (i.flags & PLANO) ? plano : conexao, o,
                 (i.flags & CODIGO_ZERO) != 0);
    }
    // the three datasets that share CdsRppsParc's provider keep their command text, and so does
    // CdsRppsParc itself: the shared query holds whatever statement the last of them opened on
    for (const char* n : {"CdsRppsParc", "CdsRppsParcMov", "CdsRppsTaxa", "CdsRppsFolha"}) {
        // The key is put in upper case, as adiciona stored it. All four names are in the table
        // above, and they must stay there: operator[] would create an empty entry for a missing
        // name, and the next line would dereference it.
        auto& c = m_cadeias[QString::fromLatin1(n).toUpper()];
        // The text comes from the dataset's own query, which adiciona filled from the table, so
        // CdsRppsTaxa keeps "SELECT * FROM ZOVEV_RPPS_LIM_TAXA_ADM" after it moves to the shared
        // query.
        c->cds.setCommandText(c->query.sql());
        // From here on queryOf returns the same query for all four datasets. The options set by
        // adiciona are passed again, so that changing the provider does not change how updates are
        // written.
        c->cds.setProvider(&m_cadeias[QStringLiteral("CDSRPPSPARC")]->query, c->cds.providerOptions());
    }
    // the detail of the items not sent
    cds(QStringLiteral("CdsNaoEnvio_Item"))
        .setMaster(&cds(QStringLiteral("CdsNaoEnvio")),
                   {{QStringLiteral("EMPRESA"), QStringLiteral("EMPRESA")},
                    {QStringLiteral("ANO"), QStringLiteral("ANO")},
                    {QStringLiteral("MES"), QStringLiteral("MES")}},
                   MasterMode::FieldLink);

    // Plain queries, reached through consulta and not through cds. They start without a statement,
    // so whoever uses one sets its SQL first, and the name is the only thing that tells them
    // apart.
    for (const char* n : {"CdsAux", "QrAtualiza", "QryAux", "QryAux1", "QryAux2", "QryAux3", "SQLAux", "sqlPR_SEQGERENCIA",
                          "qrPR_SEQGERENCIA"})
        m_consultas.insert(QString::fromLatin1(n).toUpper(), std::make_shared<TFDQuery>(conexao));
    // Unlike the queries above, this one has its statement from the start.
    auto codre = std::make_shared<TFDQuery>(conexao);
    codre->setSQL(QStringLiteral("SELECT * FROM RECTAB"));
    m_consultas.insert(QStringLiteral("CODRE"), codre);
    // These two may run on other connections than the rest. The fallback spares consulta and its
    // callers a check for a missing connection.
    m_consultas.insert(QStringLiteral("SQLAUX_ANT"), std::make_shared<TFDQuery>(anterior ? anterior : conexao));
    m_consultas.insert(QStringLiteral("CDSPCASP"), std::make_shared<TFDQuery>(pcasp ? pcasp : plano));
    // Has to come after the table is loaded, because it finds the datasets with cds, which throws
    // for a name that is not there yet.
    instalaEventos();
}

CadeiasTDM::~CadeiasTDM() = default;

// Creates one chain, connects dataset and query, and files it under its upper-case name. The chain
// lives on the heap behind a shared pointer, so the provider pointer taken here, and the
// references cds returns later, stay valid when the map grows.
void CadeiasTDM::adiciona(const QString& cds, const QString& query, const QString& sql, TFDConnection* conn,
                          const ProviderOptions& options, bool codigoZero)
{
    auto c = std::make_shared<Cadeia>(query, conn, cds);
    c->query.setSQL(sql);
    c->cds.setProvider(&c->query, options);
    if (codigoZero) // the database gives the real number when the row is stored
        c->cds.onNewRecord = [](TClientDataSet& d) {
            // The field is looked up first, so a dataset whose current statement returns no CODIGO
            // column simply gets no default value.
            if (d.fieldIndex(QStringLiteral("CODIGO")) >= 0)
                d.setValue(QStringLiteral("CODIGO"), 0);
        };
    m_cadeias.insert(cds.toUpper(), c);
    // Keeps the spelling and order of the table, which the upper-case keys of the map have lost.
    m_ordem.append(cds);
}

// Attaches the behaviour that belongs to single datasets. The handlers capture this and read
// mostraMensagem, trataErroGravacao and usuario when an event happens, not now, so those callbacks
// may be set after construction. The datasets must not be used once this object is gone.
void CadeiasTDM::instalaEventos()
{
    // Answers false to every insert on CdsDesp, whatever the state of the dataset.
    cds(QStringLiteral("CdsDesp")).beforeInsert = [](TClientDataSet&) { return false; };

    // Shared by the handlers below, each of which keeps its own copy, since this local variable
    // ends with the method. With no mostraMensagem set, the error is not shown.
    auto cancelada = [this](const QString& erro) {
        if (mostraMensagem)
            mostraMensagem(QStringLiteral("Atenção: O seguinte erro ocorreu: \r\r") + erro + QStringLiteral("\r")
                           + QStringLiteral("\r") + QStringLiteral("Operação Cancelada !!!"));
    };
    // Only cdsbalancete reports errors on post; errors found while applying changes are reported
    // for cds_saldos too.
    cds(QStringLiteral("cdsbalancete")).onPostError = [cancelada](TClientDataSet&, const QString& e) { cancelada(e); };
    for (const char* n : {"cdsbalancete", "cds_saldos"})
        cds(QLatin1String(n)).onReconcileError = [cancelada](TClientDataSet&, const ApplyError& e) {
            // The user sees the message first, then Skip is the answer for the row that failed.
            cancelada(e.message);
            return ReconcileAction::Skip;
        };
    // Errors here go to trataErroGravacao with their text alone, without the "Operação Cancelada"
    // wording used above.
    cds(QStringLiteral("CdsSaldoDivida")).onPostError = [this](TClientDataSet&, const QString& e) {
        if (trataErroGravacao)
            trataErroGravacao(e);
    };
    // The organ's name of the whole TABORGAO, by power and organ (open CdsOrgaoNome first).
    cds(QStringLiteral("CdsTipoOrgao"))
        .addLookupField(QStringLiteral("NOME_ORGAO"), {QStringLiteral("PODER"), QStringLiteral("ORGAO")},
                        &cds(QStringLiteral("CdsOrgaoNome")), {QStringLiteral("PODER"), QStringLiteral("ORGAO")},
                        QStringLiteral("NOME"));
    // Same route as for CdsSaldoDivida, but for errors met while applying; the row is answered
    // with Skip even when no handler is set.
    cds(QStringLiteral("CdsTipoOrgao")).onReconcileError = [this](TClientDataSet&, const ApplyError& e) {
        if (trataErroGravacao)
            trataErroGravacao(e.message);
        return ReconcileAction::Skip;
    };

    // audit of every applied law and decree, in the change's own transaction
    for (const auto& [n, t] : {std::pair{"CdsLei", "ZOVEV_LEI"}, std::pair{"CdsDecreto", "ZOVEV_DECRETO"}}) {
        // A QString copy that the lambda captures by value, so each of the two datasets keeps its
        // own table name after the loop has moved on.
        const QString tabelaLog = QLatin1String(t);
        // Runs for each record applied and receives the unit of work u that applies it, so the log
        // entry is written along with the change. The user is asked for at that moment; with no
        // usuario callback the name is empty.
        cds(QLatin1String(n)).afterUpdateRecord
            = [this, tabelaLog](TClientDataSet& ds, UpdateKind kind, const DsRowView& novos, const DsRowView& velhos,
                                UnidadeTrabalho& u) {
                  Zovev_Log(usuario ? usuario() : QString(), tabelaLog, kind, ds, novos, velhos, u);
              };
    }
}

// Turns one applied change into a log entry. It collects the names and types of the stored fields,
// picks the matching values from the old and new rows, has MontaDeltaRegistro build the difference
// and passes it to GravaLogDB with the caller's unit of work. Nothing is committed here; that
// stays with the owner of u.
void Zovev_Log(const QString& Usuario, const QString& Tabela, UpdateKind kind, TClientDataSet& ds, const DsRowView& novos,
               const DsRowView& velhos, UnidadeTrabalho& u)
{
    // The two lists run in parallel: position i in both describes the same field. The value lists
    // made below follow the same order, and all of them must filter fields the same way.
    QStringList nomes;
    QList<TipoCampoLog> tipos;
    // Only Data fields are logged. Lookup fields such as those made by addLookupField have no
    // column of their own in the table.
    for (const DsField& f : ds.fields())
        if (f.kind == DsFieldKind::Data) {
            nomes << f.name;
            tipos << TipoCampoLogDe(f.type, f.subType);
        }
    // Picks the Data values out of a row view. The index counts all fields, not just the logged
    // ones: with Data, lookup and Data fields at 0, 1 and 2, it takes values 0 and 2, which line
    // up with names 0 and 1.
    auto valores = [&](const DsRowView& v) {
        QList<fb::Value> out;
        // A view without values gives an empty list rather than a list of nulls, so a side of the
        // change that has no row stays distinct from a row full of nulls.
        if (v.values().isEmpty())
            return out;
        for (int i = 0; i < ds.fieldCount(); ++i)
            if (ds.field(i).kind == DsFieldKind::Data)
                out << v.values().value(i);
        return out;
    };
    // Translates the dataset's update kind into the log's constants. Whatever is neither Modify
    // nor Insert is logged as a delete, so a new kind would need its own case here.
    const int uk = kind == UpdateKind::Modify ? ukModify : kind == UpdateKind::Insert ? ukInsert : ukDelete;
    // The old values go before the new ones, the reverse of this function's own parameter order.
    const DeltaRegistro delta = MontaDeltaRegistro(uk, nomes, tipos, valores(velhos), valores(novos));
    GravaLogDB(u, Usuario, Tabela, uk, delta);
}

// Finds a dataset without regard to case: "cdslei" and "CdsLei" give the same one. The reference
// remains valid for the life of this object, so callers and handlers may keep it.
TClientDataSet& CadeiasTDM::cds(const QString& name)
{
    auto it = m_cadeias.find(name.toUpper());
    // A wrong name throws instead of adding an entry, and the message repeats the name as the
    // caller spelled it.
    if (it == m_cadeias.end())
        throw ErroBancoDados(QStringLiteral("Conjunto de dados \"%1\" não existe no módulo de dados.").arg(name));
    return (*it)->cds;
}

// Goes through the dataset's provider and not through the query of its Cadeia. The two differ for
// the datasets moved to a shared provider: for CdsRppsTaxa this is the query of CdsRppsParc, so
// changing its SQL affects the others as well.
TFDQuery& CadeiasTDM::queryOf(const QString& cdsName)
{
    TClientDataSet& c = cds(cdsName);
    return *c.provider();
}

// Looks up the plain queries only. A query that feeds a client dataset, such as QrLei, is not
// found here; queryOf gives that one by its dataset's name.
TFDQuery& CadeiasTDM::consulta(const QString& name)
{
    auto it = m_consultas.find(name.toUpper());
    if (it == m_consultas.end())
        throw ErroBancoDados(QStringLiteral("Consulta \"%1\" não existe no módulo de dados.").arg(name));
    // The first dereference gives the shared pointer in the map, the second the query itself,
    // which stays owned by the module.
    return **it;
}

// Lists the client datasets in table order; the plain queries served by consulta are not among
// them.
QStringList CadeiasTDM::nomes() const
{
    return m_ordem;
}

} // namespace orvek::app
