/*
 * Keeps a set of named datasets, each with its own query, and the SQL they read. The constructor
 * adds the table chains, then the lookups, then the lookup fields that join them, in that order
 * because each step finds the earlier ones by name. It calls no open: abre opens a dataset with
 * its lookups on demand, and releConsultas reads the lookups again. The two account queries share
 * the same type and agency expressions, so the list and the search show equal values.
 */
#include "entry/pension/tdmrn.h"

#include "app/basedados.h"
#include "app/dataset/fdconnection.h"
#include "app/ordemcriacao.h"
#include "app/shared/erros.h"

namespace orvek::entry {

using namespace orvek::app;

TDMRN* DMRN = nullptr;

// A query and the dataset fed by it. The dataset is given a pointer to the query, so query is
// declared first and therefore destroyed last. Chains are held by shared_ptr, so the addresses
// handed out by cds() and kept in consultas stay valid when the hash grows.
struct TDMRN::Cadeia
{
    Cadeia(TFDConnection* c, const QString& nome, const QString& t) : query(c), cds(nome), tabela(t) {}
    TFDQuery query;
    TClientDataSet cds;
    QString tabela;
    QList<TClientDataSet*> consultas; // the lookups its lookup fields read
};

QString TDMRN::sqlDotacoes()
{
    // The court's project/activity number: TABPROJATIV's own when given, else the first digit,
    // "0" and the other three.
    const QString prat = QStringLiteral(
        "COALESCE(P.PROJATIV_TCE, SUBSTRING(A.PROJATIV FROM 1 FOR 1) || '0' || SUBSTRING(A.PROJATIV FROM 2 FOR 3))");
    // DOT_CODIGORESUMIDO joins the parts with dots and puts a "0" after UNIDADE: ORGAO 02, UNIDADE
    // 01 and FUNCAO 04 begin it as "02.010.04.". The prat expression is used for both PRAT_NUMERO
    // and the code so that they agree; a PROJATIV of 2015 without a PROJATIV_TCE becomes "20015".
    // Any null part would turn the whole concatenation null, hence the COALESCE around each.
    return QStringLiteral("SELECT A.EMPRESA, A.FICHA, A.ORGAO AS ORG_CODIGO, A.UNIDADE AS UNOR_CODIGO, A.FUNCAO AS FN_CODIGO, "
                          "A.SUBFUNCAO AS SFN_CODIGO, A.PROGRAMA AS PRG_CODIGO, ")
           + prat
           + QStringLiteral(
               " AS PRAT_NUMERO, A.CATEGORIA AS CTEC_CODIGO, A.GRUPO AS NDESP_CODIGO, A.MODALIDADE AS MDAP_CODIGO, "
               "A.ELEMENTO AS ELDE_CODIGO, '00' AS SELDE_CODIGO, A.FONINDUSO AS DRIDS_CODIGO, A.FONGRUPO AS DRGRP_CODIGO, "
               "LPAD(A.FONCODIGO, 3, '0') AS DRESP_CODIGO, LPAD(A.FONRO, 7, '0') AS DESTREC_CODIGO, "
               // an allocation without a sub-element ("00", as SELDE_CODIGO) or another part still has its code
               "COALESCE(A.ORGAO, '') || '.' || COALESCE(A.UNIDADE, '') || '0.' || COALESCE(A.FUNCAO, '') || '.' || "
               "COALESCE(A.SUBFUNCAO, '') || '.' || COALESCE(A.PROGRAMA, '') || '.' || COALESCE(")
           + prat
           + QStringLiteral(", '') || '.' || COALESCE(A.CATEGORIA, '') || '.' || COALESCE(A.GRUPO, '') || '.' || "
                            "COALESCE(A.MODALIDADE, '') || '.' || COALESCE(A.ELEMENTO, '') || '.' || COALESCE(A.DESDOBRO, '00') "
                            "|| '.' || COALESCE(A.FONGRUPO, '') || '.' || COALESCE(LPAD(A.FONCODIGO, 3, '0'), '') || '.' || "
                            "COALESCE(LPAD(A.FONRO, 7, '0'), '') AS DOT_CODIGORESUMIDO, A.PK_DESDIS "
                            "FROM DESDIS A LEFT JOIN TABPROJATIV P ON P.PROJATIV = A.PROJATIV AND P.DB = A.DB "
                            "WHERE A.EXTRA = 'N'");
}

namespace {

// Type of a bank account by its ledger account: 3114 -> 1, 3121 -> 4, anything else -> 3.
const QString kTipoConta
    = QStringLiteral("CASE SUBSTRING(D.BALCO FROM 1 FOR 4) WHEN '3114' THEN '1' WHEN '3112' THEN '3' WHEN '3113' THEN '3' "
                     "WHEN '3121' THEN '4' ELSE '3' END");
// AGENCIA_XML wins when it is set; the account's own AGENCIA serves when no agency row is joined
// or the column is null. A query that uses this text must name its tables G and D.
const QString kAgencia = QStringLiteral("COALESCE(G.AGENCIA_XML, D.AGENCIA)");

} // namespace

QString TDMRN::sqlContas()
{
    // Bank 001, agency 1234 and account 5678 with a BALCO starting 3114 read "BCO:001 - AG:1234 -
    // CONTA:5678 TIPO: 1". A null BALCO matches no WHEN and gives type 3. The LEFT JOIN keeps the
    // accounts that have no agency row.
    return QStringLiteral("SELECT D.PK_DESCON, 'BCO:' || COALESCE(D.BANCO, '') || ' - ' || 'AG:' || COALESCE(") + kAgencia
           + QStringLiteral(", '') || ' - ' || 'CONTA:' || COALESCE(D.CONTAC, '') || ' TIPO: ' || ") + kTipoConta
           + QStringLiteral(" AS CONTA, D.BANCO, ") + kAgencia + QStringLiteral(" AS AGENCIA, D.CONTAC, ") + kTipoConta
           + QStringLiteral(" AS TIPO FROM DESCON D LEFT JOIN AGENCIA G ON G.PK_AGENCIA = D.FK_AGENCIA");
}

QString TDMRN::sqlPesquisaContas()
{
    // ORDER BY goes by column position, so moving a column in this list also changes the sort.
    return QStringLiteral("SELECT D.BANCO, ") + kAgencia + QStringLiteral(" AS AGENCIA, D.CONTAC, ") + kTipoConta
           + QStringLiteral(" AS TIPO, D.PK_DESCON FROM DESCON D LEFT JOIN AGENCIA G ON G.PK_AGENCIA = D.FK_AGENCIA "
                            "ORDER BY 1, 2, 3");
}

TDMRN::TDMRN(TFDConnection* conexao, QObject* parent) : QObject(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("DMRN"));
    struct Item
    {
        const char* cds;
        const char* tabela;
    };
    static const Item itens[] = {
        {"CdsRppsRNAliq", "ZOVEV_RPPS_RN_ALIQUOTAS"},   {"CdsRppsRNAporte", "ZOVEV_RPPS_RN_APORTES"},
        {"CdsRppsRNInfo", "ZOVEV_RPPS_RN_INFO"},        {"CdsRppsRNLotac", "ZOVEV_RPPS_RN_LOTAC"},
        {"CdsRppsRNConsult", "ZOVEV_RPPS_RN_CONSULT"},  {"CdsRppsRNContrib", "ZOVEV_RPPS_RN_CONTRIBPREV"},
        {"CdsRppsRNConta", "ZOVEV_RPPS_RN_CONTA"},      {"CdsRppsRNDecisoes", "ZOVEV_RPPS_RN_DECISOES"},
        {"CdsRppsRNManif", "ZOVEV_RPPS_RN_MANIF"},      {"CdsRppsRNDebitos", "ZOVEV_RPPS_RN_DEBITOS"},
        {"CdsRppsRNResult", "ZOVEV_RPPS_RN_RESULT"},    {"CdsRppsRNQuest", "ZOVEV_RPPS_RN_QUEST"},
        {"CdsRppsRNDespesa", "ZOVEV_RPPS_RN_DESPESA"},  {"CdsRppsRNParc", "ZOVEV_RPPS_RN_PARC"},
        {"CdsRppsRNParcMov", "ZOVEV_RPPS_RN_PARC_MOV"}, {"CdsRppsRNPrevid", "ZOVEV_RPPS_RN_PREVID"},
    };
    // Each table starts with a select of all its rows; CdsRppsRNParcMov has its text replaced
    // right after the loop.
    for (const Item& i : itens) {
        const QString t = QLatin1String(i.tabela);
        adiciona(QLatin1String(i.cds), t, QStringLiteral("Select * from ") + t);
    }
    // The movements are read per agreement with its key bound (the screen sets the parameter).
    cds(QStringLiteral("CdsRppsRNParcMov"))
        .setCommandText(
            QStringLiteral("SELECT * FROM ZOVEV_RPPS_RN_PARC_MOV WHERE FK_ZOVEV_RPPS_RN_PARC = :FK_ZOVEV_RPPS_RN_PARC"));

    // Read-only lookups.
    adiciona(QStringLiteral("SqlDesfor"), QStringLiteral("DESFOR"),
             QStringLiteral("SELECT INSMF, NOME, MATRICULA, PK_DESFOR FROM DESFOR"));
    adiciona(QStringLiteral("SqlDescon"), QStringLiteral("DESCON"), sqlContas());
    adiciona(QStringLiteral("SqlDesDis"), QStringLiteral("DESDIS"), sqlDotacoes());
    adiciona(
        QStringLiteral("SqlZOVEV_Lei"), QStringLiteral("ZOVEV_LEI"),
        QStringLiteral(
            "SELECT PK_ZOVEV_LEI, 'LEI: ' || TRIM(LEADING '0' FROM TRIM(LEI_NUMERO)) || ' / ' || TRIM(LEI_ANO) AS NROLEI FROM ZOVEV_LEI"));

    // One lookup field: campo of dataset cds shows resultado from the row of consulta whose
    // chaveConsulta equals chave. For CdsRppsRNConta, the CONTA shown is that of the SqlDescon row
    // whose PK_DESCON equals FK_DESCON.
    struct Busca
    {
        const char* cds;
        const char* campo;
        const char* chave;
        const char* consulta;
        const char* chaveConsulta;
        const char* resultado;
    };
    static const Busca buscas[] = {
        {"CdsRppsRNConsult", "INSMF", "FK_DESFOR", "SqlDesfor", "PK_DESFOR", "INSMF"},
        {"CdsRppsRNConta", "CONTA", "FK_DESCON", "SqlDescon", "PK_DESCON", "CONTA"},
        {"CdsRppsRNDespesa", "DOTACAO", "FK_DESDIS", "SqlDesDis", "PK_DESDIS", "DOT_CODIGORESUMIDO"},
        {"CdsRppsRNPrevid", "MATRICULA", "FK_DESFOR", "SqlDesfor", "PK_DESFOR", "MATRICULA"},
        {"CdsRppsRNParc", "NROLEI", "FK_ZOVEV_LEI", "SqlZOVEV_Lei", "PK_ZOVEV_LEI", "NROLEI"},
    };
    for (const Busca& b : buscas) {
        // The entry is dereferenced without a test, so every cds named in buscas must have been
        // added above. The reference stays valid because the hash keeps its own shared pointer to
        // the chain.
        auto& c = *m_cadeias.value(QString::fromLatin1(b.cds).toUpper());
        TClientDataSet* consulta = &cds(QLatin1String(b.consulta));
        c.cds.addLookupField(QLatin1String(b.campo), {QLatin1String(b.chave)}, consulta, {QLatin1String(b.chaveConsulta)},
                             QLatin1String(b.resultado));
        // abre and releConsultas work from this list, so a lookup left out of it would be neither
        // opened nor read again with the dataset.
        c.consultas.append(consulta);
    }
}

TDMRN::~TDMRN()
{
    // Only the instance that DMRN points to clears it, so destroying another module leaves the
    // current one in place.
    if (DMRN == this)
        DMRN = nullptr;
}

TDMRN::Cadeia& TDMRN::adiciona(const QString& nome, const QString& tabela, const QString& sql)
{
    auto c = std::make_shared<Cadeia>(m_conexao, nome, tabela);
    c->query.setSQL(sql);
    ProviderOptions o;
    o.updateTable = tabela;
    c->cds.setProvider(&c->query, o);
    // The key is upper case to make the search case-insensitive, while m_ordem keeps the name as
    // given and the order of creation, which a QHash does not. Names must be distinct: inserting
    // one again replaces the chain, and references to the earlier one would dangle.
    m_cadeias.insert(nome.toUpper(), c);
    m_ordem.append(nome);
    return *c;
}

TClientDataSet& TDMRN::cds(const QString& nome)
{
    const auto it = m_cadeias.constFind(nome.toUpper());
    if (it == m_cadeias.constEnd())
        throw ErroBancoDados(QStringLiteral("Conjunto de dados não encontrado no módulo RN 12/2020: ") + nome);
    return (*it)->cds;
}

QString TDMRN::tabela(const QString& nome) const
{
    // An unknown name gives an empty text here, where cds() throws.
    const auto c = m_cadeias.value(nome.toUpper());
    return c ? c->tabela : QString();
}

void TDMRN::abre(TClientDataSet& ds)
{
    // The chain is found by the dataset's own name; a dataset that is not in the module has no
    // lookups and is simply opened.
    const auto c = m_cadeias.value(ds.name().toUpper());
    if (c)
        for (TClientDataSet* consulta : c->consultas)
            if (!consulta->active())
                consulta->open();
    if (!ds.active())
        ds.open();
}

void TDMRN::releConsultas(TClientDataSet& ds)
{
    const auto c = m_cadeias.value(ds.name().toUpper());
    if (!c)
        return;
    // SqlDesfor serves both CdsRppsRNConsult and CdsRppsRNPrevid, so reading it again for one also
    // renews what the other looks up.
    for (TClientDataSet* consulta : c->consultas) {
        consulta->close();
        consulta->open();
    }
}

void registraTDMRN()
{
    // DM is read when the function runs, not when it is registered, so the main data module has to
    // exist by the time the module is created.
    OrdemCriacao::instancia().registra(QStringLiteral("TDMRN"), [] {
        auto* m = new TDMRN(&DM->Conexao);
        DMRN = m;
        return m;
    });
}

} // namespace orvek::entry
