// What the run's bids buy: their items with quantities and estimated prices, the
// lots of bids judged by lot, the decisions of the last session on items, lots or
// the whole bid, and the items and lots of bids that ended without a contract.
#include "generation/escritores/licitacao.h"

#include "generation/escritores/comum.h"
#include "generation/framework/contratos.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"

#include <algorithm>
#include <memory>

using namespace licitacao;

namespace {

// The findings this group of writers can raise. RegistrarAchado receives this table together with
// one of its codes, so a code changed here must be changed at its call further down as well.
const QList<TAchadoEscritor>& AchadosItens()
{
    // Each row holds the code, a title, a one-letter kind and the advice shown with the finding.
    // The text that names the item, product or lot is not here; the caller builds it from its row.
    static const QList<TAchadoEscritor> tabela = {
        {QStringLiteral("ITEM_PROC_LICIT.00001"), QStringLiteral("Unidade de Medida do TCE"), QStringLiteral("A"),
         QStringLiteral("Para colocar a Unidade certa entre no Módulo Conta > Cadastro Auxiliares > 12 - Produtos > "
                        "Unidade de Medida de Produtos > Campo Unidade de Medida TCE e verifique!!!")},
        {QStringLiteral("ITEM_PROC_LICIT.00002"), QStringLiteral("Unidade de Medida no TCE"), QStringLiteral("A"),
         QStringLiteral("Atualizar em Configurações > Materiais.")},
        {QStringLiteral("ITEM_PROC_LICIT.00003"), QStringLiteral("Configuração na geração"), QStringLiteral("E"),
         QStringLiteral("Configurações da geração")},
        {QStringLiteral("PROC_LICIT_LOTE.00001"), QStringLiteral("Licitações por Lote"), QStringLiteral("A"),
         QStringLiteral("Este XML não precisará ser gerado. Caso tenha Licitação por Lote, verifique no Compras > "
                        "Licitações > Itens por Lote. Verifique se o lote foi informado nos Itens.")},
        {QStringLiteral("PROC_LICIT_LOTE.00002"), QStringLiteral("Descrição do Lote"), QStringLiteral("E"),
         QStringLiteral("Inclua o Lote nos itens em Compras > 04-Licitações > 04.03-Itens do Lote > Coluna Lote (Caso "
                        "não tenha lote cadastrado, será necessário cadastrar um antes)")},
    };
    return tabela;
}

// Dates go through the same formatter for the records and for the parent keys, so the two texts
// can be compared as they stand.
QString data(const QString& valor)
{
    return formatado(QStringLiteral("D"), valor, 10);
}

// A date as the record writes it, or nothing when there is none.
QString dataOuVazio(const QString& valor)
{
    return EmBranco(valor) ? QString() : data(valor);
}

// The bid's date: the notice date, or the publication of its notice under the
// option DtEdital when it has one.
QString dataLicitacao(TServicosEscrita& m)
{
    if (m.Rodada().dataEdital) {
        const QString edital = DataPublicacaoModelo07(m, m.Geral().Valor(QStringLiteral("NUMLIC")));
        if (!edital.isEmpty())
            return data(edital);
    }
    // Reached both when the option is off and when it is on but the notice has no publication
    // date, so DATAE is the fallback in either case.
    return data(texto(m, "DATAE"));
}

// Reads two aliases, NUMERO_LIC and ANOLICITACAO, that the queries here get through
// ColunasNumeroLicitacao. A query that leaves out colunasLicitacao cannot use this helper.
QString numeroDaLinha(const TServicosEscrita& m)
{
    return NumeroLicitacao(texto(m, "NUMERO_LIC"), texto(m, "ANOLICITACAO"));
}

// The modality code is chosen from ESPECIETCE and LICIT together and then formatted. The formatted
// text is what gets compared with the modality lists, written to the record and placed in the
// parent key.
QString modalidadeDaLinha(const TServicosEscrita& m)
{
    return ModalidadeFormatada(CodigoModalidade(texto(m, "ESPECIETCE"), texto(m, "LICIT")));
}

// The bid's court situation of the row (any, or its opening only), with the
// lookup's own finding when there is none.
QString situacaoDaLinha(TServicosEscrita& m, bool somenteAbertura = false)
{
    return SituacaoLicitacao(m, m.Geral().Valor(QStringLiteral("NUMLIC")), texto(m, "NUMERO_LIC"), somenteAbertura);
}

// The search returns nothing to the caller: its result is left in the file's context, in
// loteNumeroLote and plicLoteItem. Read those after this call and before the next row's search
// replaces them.
void loteDaLinha(TServicosEscrita& m)
{
    BuscaLoteLicitacao(m, m.Geral().Valor(QStringLiteral("NUMLIC")), texto(m, "PROCLIC"), texto(m, "LOTELIC"));
}

// What a lot or cancellation record says of its bid: number, modality, date, the
// bid's situation and the row's lot, each as the record writes it.
struct TCabecalho
{
    // All five are kept as text, because the same values are used twice: joined into a parent key,
    // and then written to the record, where situation and lot become integers.
    QString numero, modalidade, data, situacao, lote;
};

TCabecalho cabecalhoDaLinha(TServicosEscrita& m)
{
    TCabecalho c;
    // The lot search must come before loteNumeroLote is read on the next line. That field belongs
    // to the file, not to the row, so reading it first would give this bid the lot of the row
    // before.
    loteDaLinha(m);
    c.lote = m.Arquivo().loteNumeroLote;
    c.situacao = situacaoDaLinha(m);
    c.numero = numeroDaLinha(m);
    c.modalidade = modalidadeDaLinha(m);
    c.data = dataLicitacao(m);
    return c;
}

// Tells whether the parent key is worth checking. Date and lot are left out of the test, and a
// false answer skips the check only: the callers still write the record.
bool cabecalhoCompleto(const TCabecalho& c)
{
    return !EmBranco(c.numero) && !EmBranco(c.modalidade) && !EmBranco(c.situacao);
}

// Appends the record with its first four fields: number, modality, date, situation.
int novoRegistro(DataPacket& saida, const TCabecalho& c)
{
    // The index of the new row is returned so that the caller can fill in the fields that are its
    // own. Call this once per record, after any decision to skip the row.
    const int r = saida.appendRow();
    Definir(saida, r, "PLIC_Numero", c.numero);
    Definir(saida, r, "MLIC_Codigo", c.modalidade);
    Definir(saida, r, "PLIC_Data", c.data);
    Definir(saida, r, "PLIC_Situacao", InteiroDoCampo(c.situacao));
    return r;
}

// Joins the values of a parent key with a bar. They must come in the same order as the field
// names, separated by semicolons, that are passed to ValidarChaveXmlPai beside them.
QString chave(std::initializer_list<QString> valores)
{
    QStringList l;
    for (const QString& v : valores)
        l << v;
    return l.join(QLatin1Char('|'));
}

// Columns every bid file of this group reads from the bid under A.
QString colunasLicitacao(TServicosEscrita& m)
{
    // Two things depend on this list. The grouped queries repeat its columns in their GROUP BY, so
    // a column added here must be added there. The query of cancelled lots sorts by column
    // position, so adding or moving a column here shifts its ORDER BY.
    return QStringLiteral("A.NUMLIC, A.DB, A.PROCLIC, A.EMPRESA, ") + ColunasNumeroLicitacao(m, QStringLiteral("A"))
           + QStringLiteral(", A.ESPECIETCE, A.LICIT, A.DATAE");
}

// The decimal text as an integer count of 10^-casas (rounded half away from zero).
qint64 centesimos(const QString& valor, int casas)
{
    // Rounding is done on the decimal text, and removing the point then leaves the scaled integer:
    // with two places, 12.5 becomes 12.50 and then 1250. Despite the name, the scale is whatever
    // `casas` says. Blank text counts as zero, and so does text that toLongLong cannot convert.
    QString t = FormatarDecimalTexto(EmBranco(valor) ? QStringLiteral("0") : valor, casas);
    t.remove(QLatin1Char('.'));
    return t.toLongLong();
}

// a / b rounded half away from zero (b > 0).
qint64 dividirArredondando(qint64 a, qint64 b)
{
    // C++ division drops the fraction towards zero, so half the divisor is added to the magnitude
    // and the sign is put back afterwards. For -5 / 2 this gives -((5 + 1) / 2), which is -3;
    // adding the half to -5 directly would give -2.
    const qint64 metade = b / 2;
    return a >= 0 ? (a + metade) / b : -((-a + metade) / b);
}

// Turns a scaled integer back into decimal text, the reverse of centesimos: 33333 with four places
// is 3.3333.
QString textoEscala(qint64 n, int casas)
{
    qint64 potencia = 1;
    for (int i = 0; i < casas; ++i)
        potencia *= 10;
    // The sign is taken off first because the integer part alone can lose it: -5 with two places
    // has integer part 0, and must still come out as -0.05. The fraction is padded with zeros on
    // the left, or 5 hundredths would read as 0.5.
    const qint64 a = n < 0 ? -n : n;
    return (n < 0 ? QStringLiteral("-") : QString()) + QString::number(a / potencia) + QLatin1Char('.')
           + QStringLiteral("%1").arg(a % potencia, casas, 10, QLatin1Char('0'));
}

// Both conditions expect the bid under alias A. The COALESCE makes a bid with null DISCR7 plainly
// false instead of unknown, which matters where the condition is negated: NOT of an unknown would
// drop that bid from the results.
const QString JulgadaPorLote = QStringLiteral("UPPER(TRIM(COALESCE(A.DISCR7, ''))) CONTAINING 'GLOBAL'");
// Excludes the phases 0 to 3, which leaves the ones MotivoCancelamento has a text for, 4 to 7,
// among what remains. FaseEntre runs here during static initialisation, so it must not depend on a
// global object of another source file.
const QString FaseEncerrada = QStringLiteral("NOT ") + FaseEntre(QStringLiteral("A"), 0, 3);

} // namespace

namespace licitacao {

// The total is worked out again from the rounded unit price, not copied from the estimate, so that
// quantity times unit price agrees with the total in the record. The two can differ: a quantity of
// 3000 estimated at 100.00 gives a unit price of 0.0333 and a total of 99.90.
TValoresItem ValoresItem(const QString& quantidade, const QString& estimativa)
{
    // In whole cents and ten-thousandths, so that no step depends on binary
    // fractions: 2.005 is 2.01, as the court reads the decimal text.
    const qint64 q = centesimos(quantidade, 2);
    // With a quantity of 3 and an estimate of 10.00, q is 300 and t0 is 1000. The unit price is
    // 1000 * 10000 / 300, rounded to 33333, that is 3.3333. The total is 300 * 33333 / 10000,
    // rounded to 1000, that is 10.00.
    const qint64 t0 = centesimos(estimativa, 2);
    // The factor of 10000 raises the quotient to ten-thousandths, since the hundredths of t0 and q
    // cancel out. A zero or negative quantity gives a unit price of zero, and with it a total of
    // zero, instead of a division by zero.
    const qint64 u = q > 0 ? dividirArredondando(t0 * 10000, q) : 0;
    TValoresItem v;
    v.quantidade = textoEscala(q, 2);
    v.unitario = textoEscala(u, 4);
    v.total = textoEscala(dividirArredondando(q * u, 10000), 2);
    return v;
}

QString ValorUnitarioAdesao(const QString& quantidade, const QString& total)
{
    // In ten-thousandths of both, as the item file's amounts.
    const qint64 q = centesimos(quantidade, 4);
    // Both amounts have the same scale, so it cancels in the division and the factor of 10000
    // alone sets the four places: 10 for a quantity of 4 is 100000 * 10000 / 40000, or 25000,
    // written 2.5000. A quantity that is not positive gives 0.0000.
    const qint64 t = centesimos(total, 4);
    return textoEscala(q > 0 ? dividirArredondando(t * 10000, q) : 0, 4);
}

namespace {

// The estimate of every bid of the partition, in thousandths, read once per file:
// CADPROLIC has no index on the bid we can count on, so a query per bid would read
// the items whole for each.
struct TEstimativasLicitacoes
{
    // Kept apart from the hash because an empty hash is also a valid result: without the flag, a
    // partition with no items would be queried again on every call.
    bool lidas = false;
    QHash<qint64, qint64> milesimos; // NUMLIC -> estimate
};

} // namespace

// An item's estimate in hundred-millionths taken to thousandths, half away from zero, or, with
// `quatroCasasAntes`, first to four places with a half to the even neighbour (0.00046 is 0.0005,
// so 0.001; 0.00045 is 0.0004, so 0.000).
qint64 MilesimosDaEstimativa(const QString& valor, bool quatroCasasAntes)
{
    if (!quatroCasasAntes)
        return centesimos(valor, 3);
    // Eight places keep the digits that the rounding to four has to look at. For 0.00446, n is
    // 446000, q is 44 and the rest 6000, so q becomes 45 and the result is 5 thousandths; the
    // direct rounding above gives 4 for the same value.
    const qint64 n = centesimos(valor, 8);
    const qint64 a = n < 0 ? -n : n;
    qint64 q = a / 10000;
    const qint64 resto = a % 10000;
    // A rest of exactly 5000 raises q only when q is odd, so q ends up even: 0.00055 has q 5 and
    // goes to 6, while 0.00445 has q 44 and stays there.
    if (resto > 5000 || (resto == 5000 && q % 2 == 1))
        ++q;
    // The second rounding, from ten-thousandths to thousandths, takes a half upwards on the
    // magnitude; the sign comes back on the next line.
    const qint64 m = (q + 5) / 10;
    return n < 0 ? -m : m;
}

// Returns the bid's estimate with three places. The first call for a file reads the estimates of
// all bids in one query and adds the rounded items up by bid; later calls look the bid up in the
// hash.
QString ValorEstimadoLicitacao(TServicosEscrita& m, const QVariant& numlic, bool soProdutosCadastrados, bool quatroCasasAntes)
{
    // The two stores have different names because the join with the registered products changes
    // which items are summed; under one name, whichever was read first would answer for both. The
    // rounding chosen by `quatroCasasAntes` is applied while the store is being filled.
    TEstimativasLicitacoes& e = m.ConsultaDoArquivo<TEstimativasLicitacoes>(
        soProdutosCadastrados ? QStringLiteral("EstimativasLicitacoesCadastradas") : QStringLiteral("EstimativasLicitacoes"));
    if (!e.lidas) {
        e.lidas = true;
        // Each item's estimate (its quantity times its average price, exact) is taken to 3
        // places before the bid's sum.
        const TResultadoConsulta r = m.Base().Consultar(
            QStringLiteral("SELECT I.NUMLIC, I.ITEM, COALESCE(SUM(I.QUAN1) * SUM(I.VAMED1), 0) FROM CADPROLIC I")
                // A product registered twice is one: the join does not repeat the item's rows.
                // CADEST has no index on the product, so its codes are read once and joined by
                // hash, not searched whole per item.
                + (soProdutosCadastrados ? QStringLiteral(" INNER JOIN (SELECT DISTINCT E.CADPRO, E.DB FROM CADEST E) E "
                                                          "ON E.CADPRO = I.CADPRO AND E.DB IS NOT DISTINCT FROM I.DB")
                                         : QString())
                + QStringLiteral(" WHERE I.NUMLIC IS NOT NULL") + m.Rodada().FiltraDB(QStringLiteral("I"))
                + QStringLiteral(" GROUP BY I.NUMLIC, I.ITEM"),
            {});
        // Items are rounded one by one before being added, so the sum can differ from rounding the
        // bid's total: two items of 0.0004 each give 0.000, though together they are 0.0008. The
        // first item of a bid starts from the zero the hash creates for it.
        for (const QList<QVariant>& linha : r.linhas)
            e.milesimos[linha.value(0).toLongLong()] += MilesimosDaEstimativa(TextoDoValor(linha.value(2)), quatroCasasAntes);
    }
    // A null NUMLIC, or a bid with no item in the query, gives 0.000 rather than an empty text.
    return textoEscala(numlic.isNull() ? 0 : e.milesimos.value(numlic.toLongLong()), 3);
}

// The text for the reason field of the two cancellation files, taken from the bid's COMP. A phase
// outside 4 to 7 gives an empty reason; the record is still written.
QString MotivoCancelamento(const QString& fase)
{
    switch (InteiroDoCampo(fase)) {
    case 4:
        return QStringLiteral("ANULADA");
    case 5:
        return QStringLiteral("DESERTA");
    case 6:
        return QStringLiteral("FRACASSADA");
    case 7:
        return QStringLiteral("REVOGADA");
    default:
        return QString();
    }
}

// SITUACAO_ABERTURA of the bid of each row of the file's query (NUMLIC, DB): the
// situation of its latest published document with an opening one, from the
// partition's documents read once.
void completarSituacaoAbertura(TServicosEscrita& m)
{
    // Call this while the file's query is being built. It does not touch the SQL: it wraps the
    // cursor, which is handed over by move, and adds one column to the rows as they are read.
    m.CompletarConsultaGeral([&m](std::unique_ptr<ICursorConsulta> cursor) {
        return CursorCompletado(std::move(cursor), {QStringLiteral("SITUACAO_ABERTURA")},
                                [&m](const QStringList& colunas, QList<QVariant>& linha) {
                                    // The added column is the last of the row, hence linha.last().
                                    // NUMLIC and DB are looked up by name, so the query may place
                                    // them anywhere but must select both.
                                    linha.last()
                                        = SituacaoAberturaPublicada(m, linha.at(ColunaDe(colunas, QStringLiteral("NUMLIC"))),
                                                                    linha.at(ColunaDe(colunas, QStringLiteral("DB"))));
                                    return true;
                                });
    });
}

QString SituacaoLicitacao(TServicosEscrita& m, const QVariant& numlic, const QString& numero, bool somenteAbertura)
{
    // The situation of the bid's latest document that has one (by date, then key),
    // not whichever document its query meets first; the file's documents read once.
    return SituacaoUltimoDocumentoLicitacao(m, numlic, numero, somenteAbertura).trimmed();
}

// Answers whether the bids of the last session settle the item, not simply whether a bid exists.
// It is false in one case: the item has bids in that session and none of them counts. The writer
// of item situations then reports an undecided item as failed.
bool ExisteLanceItem(TServicosEscrita& m, const QVariant& numlic, const QVariant& item)
{
    // Correlated with the alias L used by both queries below, so each bid is compared with the
    // last session of its own process. IS NOT DISTINCT FROM also matches a null DB with a null DB,
    // where an equals sign would find nothing.
    const QString ultimaSessao = QStringLiteral("(SELECT MAX(X.SESSAO) FROM CADLIC_SESSAO X WHERE X.NUMLIC = L.NUMLIC "
                                                "AND X.DB IS NOT DISTINCT FROM L.DB)");
    const TResultadoConsulta lances = m.Base().Consultar(
        QStringLiteral("SELECT FIRST 1 L.PK_CADPRO_LANCE FROM CADPRO_LANCE L WHERE L.NUMLIC = ? AND L.ITEMP = ? "
                       "AND L.SESSAO = ")
            + ultimaSessao + m.Rodada().FiltraDB(QStringLiteral("L")),
        {numlic, item});
    // With no bid at all in the last session there is nothing to judge, and the answer is true:
    // the caller leaves the item out instead of reporting it as failed.
    if (lances.linhas.isEmpty())
        return true;
    // A bid counts when it is a dispute round of a qualified supplier on a
    // proposal still standing.
    const TResultadoConsulta validos = m.Base().Consultar(
        QStringLiteral("SELECT FIRST 1 L.PK_CADPRO_LANCE FROM CADPRO_LANCE L "
                       "INNER JOIN PROLICS S ON S.NUMLIC = L.NUMLIC AND S.SESSAO = L.SESSAO AND S.CODIF = L.CODIF "
                       "AND S.DB IS NOT DISTINCT FROM L.DB "
                       "INNER JOIN DESFOR F ON F.CODIF = L.CODIF AND F.DB IS NOT DISTINCT FROM L.DB "
                       "INNER JOIN CADPRO_PROPOSTA P ON P.NUMLIC = L.NUMLIC AND P.SESSAO = L.SESSAO "
                       "AND P.CODIF = L.CODIF AND P.ITEMP = L.ITEMP AND P.DB IS NOT DISTINCT FROM L.DB "
                       "WHERE L.NUMLIC = ? AND L.ITEMP = ? AND L.SESSAO = ")
            + ultimaSessao
            + QStringLiteral(" AND L.RODADA > 0 AND P.SUBEM IS NOT NULL AND COALESCE(S.HABILITADO, 'S') = 'S' "
                             "AND COALESCE(P.STATUSFOR, 'H') = 'H' "
                             "AND NOT EXISTS (SELECT 1 FROM PROLICS N WHERE N.NUMLIC = L.NUMLIC AND N.SESSAO = L.SESSAO "
                             "AND N.CODIF = L.CODIF AND N.DB IS NOT DISTINCT FROM L.DB AND N.HABILITADO = 'N')")
            + m.Rodada().FiltraDB(QStringLiteral("L")),
        {numlic, item});
    // Nulls are read in the supplier's favour: a null HABILITADO counts as qualified and a null
    // STATUSFOR as a proposal still standing. One row of the supplier in that session with
    // HABILITADO 'N' is enough to reject its bids, even if another row accepts it.
    return !validos.linhas.isEmpty();
}

} // namespace licitacao

// ---- ITEM_PROC_LICIT ------------------------------------------------------------

const QList<PacketField>& LayoutItemProcLicit()
{
    // The fields that identify the bid come from CamposChave and are placed before these. The
    // names must match the ones given to Definir in the writer below.
    static const QList<PacketField> campos
        = Compor({licitacao::CamposChave(),
                  {
                      {QStringLiteral("PLICLOTE_NumeroLote"), PacketFieldType::Integer},
                      {QStringLiteral("IPLIC_NumeroItem"), PacketFieldType::Integer},
                      {QStringLiteral("ELDE_Codigo"), PacketFieldType::String, 2},
                      {QStringLiteral("SELDE_Codigo"), PacketFieldType::String, 2},
                      {QStringLiteral("DELDE_Codigo"), PacketFieldType::String, 2},
                      {QStringLiteral("TIPL_CODIGO"), PacketFieldType::String, 12},
                      {QStringLiteral("IPLIC_DescricaoItem"), PacketFieldType::String, 255},
                      CampoValor("IPLIC_Quantidade", 13),
                      {QStringLiteral("IPLIC_UnidadeMedida"), PacketFieldType::String, 2},
                      CampoValor("IPLIC_ValorUnitarioEstimado", 19),
                      CampoValor("IPLIC_ValEstimado"),
                      {QStringLiteral("IPLIC_QtdeGerenciadorParticip"), PacketFieldType::Integer},
                      {QStringLiteral("IPLIC_QtdeCarona"), PacketFieldType::Integer},
                      {QStringLiteral("IPLIC_ItemMicroEmpresa"), PacketFieldType::String, 1},
                      {QStringLiteral("UNDFRN_CODIGO"), PacketFieldType::Integer},
                  }});
    return campos;
}

// Writes one record per item of the run's bids. The query groups the item's rows, mapear turns
// each group into a record and checks its parents, and a counter shared by the hooks lets the end
// of the file tell whether anything was written.
TEscritorTabela EscritorItemProcLicit(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("ITEM_PROC_LICIT"), LayoutItemProcLicit());
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // SITUACAO_ABERTURA, which mapear reads, is not among the columns of the SQL below;
            // this call supplies it.
            completarSituacaoAbertura(m);
            // The estimate multiplies two sums and is not a sum of products: two rows of an item
            // with quantities 2 and 3 and averages 10 and 0 give 5 * 10 = 50. A missing
            // subdivision becomes '00', and '00' takes unit '99' whatever unit the product is
            // registered with. An item whose product is not in CADEST yields no row.
            return QStringLiteral("SELECT T.* FROM (SELECT ") + colunasLicitacao(m)
                   + QStringLiteral(
                       ", A.HOUVE_RETIF, A.DTRETIF, A.REGISTROPRECO, A.QTDEMAXADESOES, "
                       "I.LOTELIC, I.ITEM, E.DISC1, I.ELEMENTO, I.DESDOBRO, "
                       "COALESCE(I.SUBDESDOBRO, '00') AS SUBDESDOBRO, "
                       "CASE WHEN COALESCE(I.SUBDESDOBRO, '00') = '00' THEN '99' ELSE U.ZOVEV_COD END "
                       "AS UNIDADE, I.MICROEMPRESA, E.CADPRO, E.CADPROTCE, E.UNIDTCEFORNEC, "
                       "SUM(I.QUAN1) AS QUANTIDADE, "
                       "COALESCE(SUM(I.QUAN1) * SUM(I.VAMED1), 0) AS ESTIMATIVA "
                       "FROM CADPROLIC I "
                       "INNER JOIN CADLIC A ON A.NUMLIC = I.NUMLIC AND A.DB IS NOT DISTINCT FROM I.DB "
                       // A product or unit registered twice with the same data is one: the
                       // item's quantities are summed once.
                       "INNER JOIN (SELECT DISTINCT E0.CADPRO, E0.DB, E0.DISC1, E0.UNID1, E0.CADPROTCE, "
                       "E0.UNIDTCEFORNEC FROM CADEST E0) E ON E.CADPRO = I.CADPRO AND E.DB IS NOT DISTINCT FROM I.DB "
                       "LEFT JOIN (SELECT DISTINCT U0.SIGLA, U0.DB, U0.ZOVEV_COD FROM CADUNIMEDIDA U0) U "
                       "ON U.SIGLA = E.UNID1 AND U.DB IS NOT DISTINCT FROM I.DB "
                       "WHERE ")
                   + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), p) + rod.FiltraDB(QStringLiteral("I"))
                   + QStringLiteral(" GROUP BY A.NUMLIC, A.DB, A.PROCLIC, A.EMPRESA, A.ESPECIETCE_NRO, A.NUMPRO, "
                                    "A.ESPECIETCE, A.LICIT, A.DATAE, A.HOUVE_RETIF, A.DTRETIF, A.REGISTROPRECO, "
                                    "A.QTDEMAXADESOES, I.LOTELIC, I.ITEM, E.DISC1, I.ELEMENTO, I.DESDOBRO, I.SUBDESDOBRO, "
                                    "U.ZOVEV_COD, I.MICROEMPRESA, E.CADPRO, E.CADPROTCE, E.UNIDTCEFORNEC) T "
                                    "ORDER BY T.PROCLIC, T.NUMLIC, T.ITEM");
        });
    // Held by shared_ptr because the hooks outlive this function and must all see the same number;
    // a captured copy would give each its own.
    auto registros = std::make_shared<int>(0);
    // Reset at each opening, so that a writer used again does not carry over the count of the file
    // before.
    e.aoAbrir = [registros](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita&) { *registros = 0; };
    // The options are copied out because `parametros` is a reference, and mapear runs after this
    // function has returned.
    const TParametrosLicitacao::TModalidadesItem listas = parametros.modalidadesItem;
    const bool unidadeNoAchado = parametros.unidadeFornecedorNoAchado;
    const bool unidadeEmBrancoNove = parametros.unidadeEmBrancoNove;
    e.mapear = [registros, listas, unidadeNoAchado, unidadeEmBrancoNove](const TContextoRodada& rod, TContextoArquivo& arq,
                                                                         TServicosEscrita& m, DataPacket& saida) {
        // The search below is skipped for an item without a lot, unless the policy asks for it.
        // Without this reset, such an item would keep the lot the row before left in the file's
        // context.
        arq.loteNumeroLote = QStringLiteral("0");
        if (!EmBranco(texto(m, "LOTELIC")) || rod.Politica().loteEmBrancoZero)
            loteDaLinha(m);
        const QString lote = arq.loteNumeroLote;
        QString situacao = texto(m, "SITUACAO_ABERTURA");
        // A bid with no published opening document counts as situation 1.
        if (situacao.isEmpty())
            situacao = QStringLiteral("1");

        QString unidade = texto(m, "UNIDADE").trimmed();
        // A blank unit raises the finding in any case, but becomes 09 only under the option;
        // otherwise the field is written blank. A filled one is padded to two digits, so 5 becomes
        // 05.
        if (unidade.isEmpty()) {
            if (unidadeEmBrancoNove)
                unidade = QStringLiteral("09");
            RegistrarAchado(m, AchadosItens(), QStringLiteral("ITEM_PROC_LICIT.00001"),
                            QStringLiteral("Unidade de Medida do TCE não informado para o item ") + texto(m, "DISC1")
                                + QStringLiteral(" (Será colocado a Unidade 09-Unidade no campo)"),
                            0);
        } else
            unidade = ZerosAEsquerda(unidade, 2);

        const QString numero = numeroDaLinha(m);
        const QString modalidade = modalidadeDaLinha(m);
        QString dataLic = dataLicitacao(m);
        // A rectified bid is identified by situation 2 and the rectification date, which may be
        // empty. This must come before the record is filled and the parent key is built, since
        // both use the changed values.
        if (texto(m, "HOUVE_RETIF") == QLatin1String("S")) {
            situacao = QStringLiteral("2");
            dataLic = dataOuVazio(texto(m, "DTRETIF"));
        }

        const int r = saida.appendRow();
        // The three lists are tested separately, so a modality may be in several of them or in
        // none. The fields of a list it is not in are left unset.
        if (ModalidadeNaLista(modalidade, listas.tipo)) {
            const QString guardada = texto(m, "UNIDTCEFORNEC");
            const QString digitos = ApenasDigitos(guardada);
            // The finding does not stop the value: a stored 12A is reported and 12 is still
            // written. The stored text is added to the message only under the option.
            if (digitos != guardada)
                RegistrarAchado(
                    m, AchadosItens(), QStringLiteral("ITEM_PROC_LICIT.00002"),
                    QStringLiteral("Unidade de Medida do TCE deve ser somente numérico para o produto ") + texto(m, "CADPRO")
                        + (unidadeNoAchado ? QStringLiteral("\rCódigo atualmente relacionado: ") + guardada : QString()),
                    0);
            Definir(saida, r, "TIPL_CODIGO", texto(m, "CADPROTCE"));
            // With no digit at all the field stays unset; converting the empty text would write
            // unit 0.
            if (!digitos.isEmpty())
                Definir(saida, r, "UNDFRN_CODIGO", digitos.toInt());
        }
        if (ModalidadeNaLista(modalidade, listas.elemento)) {
            Definir(saida, r, "ELDE_Codigo", texto(m, "ELEMENTO"));
            Definir(saida, r, "SELDE_Codigo", texto(m, "DESDOBRO"));
            Definir(saida, r, "DELDE_Codigo", texto(m, "SUBDESDOBRO"));
        }
        if (ModalidadeNaLista(modalidade, listas.unidade)) {
            Definir(saida, r, "IPLIC_DescricaoItem", texto(m, "DISC1"));
            Definir(saida, r, "IPLIC_UnidadeMedida", unidade);
        }
        // The small-business mark belongs to the item only when it is outside any lot; for lots,
        // the mark goes in the lot file. A blank mark is written as N.
        if (lote == QLatin1String("0")) {
            const QString micro = texto(m, "MICROEMPRESA").trimmed();
            Definir(saida, r, "IPLIC_ItemMicroEmpresa", micro.isEmpty() ? QStringLiteral("N") : micro);
        }

        const QString quantidade = texto(m, "QUANTIDADE");
        // The three amounts come from one call so that they agree with one another. Writing the
        // query's ESTIMATIVA directly could break quantity times unit price equals total.
        const TValoresItem v = ValoresItem(quantidade, texto(m, "ESTIMATIVA"));
        Definir(saida, r, "PLIC_Numero", numero);
        Definir(saida, r, "MLIC_Codigo", modalidade);
        Definir(saida, r, "PLIC_Data", dataLic);
        Definir(saida, r, "PLIC_Situacao", InteiroDoCampo(situacao));
        Definir(saida, r, "PLICLOTE_NumeroLote", InteiroDoCampo(lote));
        Definir(saida, r, "IPLIC_NumeroItem", InteiroDoCampo(texto(m, "ITEM")));
        Definir(saida, r, "IPLIC_Quantidade", formatado(QStringLiteral("V"), v.quantidade, 2));
        Definir(saida, r, "IPLIC_ValorUnitarioEstimado", formatado(QStringLiteral("V"), v.unitario, 4));
        Definir(saida, r, "IPLIC_ValEstimado", formatado(QStringLiteral("V"), v.total, 2));

        // Price registration: the managing organ and its participants, and the
        // adhesions the minute allows (whole units of the item's quantity).
        if (texto(m, "REGISTROPRECO") == QLatin1String("S")) {
            const QString maximo = texto(m, "QTDEMAXADESOES").trimmed();
            // A blank maximum counts as 5 adhesions. Text that is not a number converts to 0,
            // which leaves n at 0.
            const qint64 adesoes = maximo.isEmpty() ? 5 : maximo.toLongLong();
            // Whole units: the fraction of a unit is not offered to adhesions.
            const qint64 n = centesimos(quantidade, 2) / 100 * adesoes;
            // With a quantity of 10.75 and a blank maximum, 1075 / 100 drops the fraction to 10,
            // and 10 * 5 gives 50 for adhesions and 51 here.
            Definir(saida, r, "IPLIC_QtdeGerenciadorParticip", static_cast<int>(n + 1));
            Definir(saida, r, "IPLIC_QtdeCarona", static_cast<int>(n));
        }

        // The record is already in the packet by now, so this check does not decide whether it is
        // written. It is skipped when a part of the key is blank. The number is compared by its
        // first 16 characters.
        if (!EmBranco(numero) && !EmBranco(modalidade) && !EmBranco(situacao))
            m.ValidarChaveXmlPai(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"),
                                 QStringLiteral("PLIC_Numero;MLIC_Codigo;PLIC_Data;PLIC_Situacao"),
                                 chave({numero.left(16), modalidade, dataLic, QString::number(InteiroDoCampo(situacao))}));
        // Lot 0 means no lot and has no record in the lot file, so there is no parent to look for.
        if (ApenasDigitos(lote).toLongLong() != 0)
            m.ValidarChaveXmlPai(QStringLiteral("PROC_LICIT_LOTE"), QStringLiteral("PLICLOTE_NumeroLote"), lote);
        ++*registros;
    };
    // Without the option the writer is returned with no closing hook, and an empty file raises no
    // finding.
    if (!parametros.itemSemRegistrosAchado)
        return e;
    e.aoTerminar = [registros](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        // The count is of records written, not of bids selected, so a run whose bids have no items
        // also gets this advice.
        if (*registros == 0)
            RegistrarAchado(m, AchadosItens(), QStringLiteral("ITEM_PROC_LICIT.00003"),
                            QStringLiteral("Quando o arquivo ITEM_PROC_LICIT.XML é gerado com 0 registros, mas possui "
                                           "informações para gerar: \rCertifique que ao indicar a licitação para a geração, a "
                                           "opção Processada esteja: (N - Não)."),
                            0);
    };
    return e;
}

// ---- ITEM_PROC_LICIT_SITUACAO ---------------------------------------------------

const QList<PacketField>& LayoutItemProcLicitSituacao()
{
    static const QList<PacketField> campos = Compor({licitacao::CamposChave(),
                                                     {
                                                         {QStringLiteral("PLICLOTE_NumeroLote"), PacketFieldType::Integer},
                                                         {QStringLiteral("IPLIC_NumeroItem"), PacketFieldType::Integer},
                                                         {QStringLiteral("MFRAC_Codigo"), PacketFieldType::Integer},
                                                         {QStringLiteral("IPLICS_Motivo"), PacketFieldType::String, 255},
                                                         {QStringLiteral("PLIC_SituacaoPLS"), PacketFieldType::Integer},
                                                         CampoData("PLIC_DataSituacaoPLS"),
                                                         {QStringLiteral("IPLICS_NomeArqPDF"), PacketFieldType::String, 23},
                                                     }});
    return campos;
}

// Writes the outcome of each item: deserted, failed or, where the options allow it, accepted or
// undecided. The layout may be replaced through `parametros`, which is why the later situation is
// written only if its fields exist.
TEscritorTabela EscritorItemProcLicitSituacao(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("ITEM_PROC_LICIT_SITUACAO"), parametros.layoutItemSituacao.isEmpty()
                                                                                          ? LayoutItemProcLicitSituacao()
                                                                                          : parametros.layoutItemSituacao);
    // The decisions on a whole bid or lot are recognised by having no item. Under the option, -1
    // counts as no item as well as null.
    const QString semItem = parametros.itemSituacaoMenosUmSemItem ? QStringLiteral("COALESCE(S.ITEM, -1) = -1")
                                                                  : QStringLiteral("S.ITEM IS NULL");
    definirConsulta(
        e, [semItem](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The decisions of the bid's last session: on the whole bid or on a lot
            // (bids judged by lot), on an item (the others); one row per item concerned.
            const QString base
                = QStringLiteral("SELECT %1 AS TIPO, ") + colunasLicitacao(m)
                  + QStringLiteral(", A.HOUVE_RETIF, A.DTRETIF, A.HOUVE_HOM, A.DTHOM, I.LOTELIC, I.ITEM, "
                                   "CASE S.ACEITO WHEN 'D' THEN 1 WHEN 'F' THEN 2 WHEN 'A' THEN 3 ELSE 9 END AS MFRAC_CODIGO "
                                   "FROM CADPROLIC I "
                                   "INNER JOIN CADLIC A ON A.NUMLIC = I.NUMLIC AND A.DB IS NOT DISTINCT FROM I.DB "
                                   "INNER JOIN CADLIC_SESSAO X ON X.NUMLIC = A.NUMLIC AND X.DB IS NOT DISTINCT FROM A.DB "
                                   "AND X.SESSAO = (SELECT MAX(X2.SESSAO) FROM CADLIC_SESSAO X2 WHERE X2.NUMLIC = A.NUMLIC "
                                   "AND X2.DB IS NOT DISTINCT FROM A.DB) "
                                   "INNER JOIN CADPRO_STATUS S ON S.NUMLIC = A.NUMLIC AND S.SESSAO = X.SESSAO "
                                   "AND S.DB IS NOT DISTINCT FROM A.DB %2 WHERE %3 AND ");
            QStringList partes;
            // Each entry gives the type, an extra join condition and a filter. A decision on the
            // whole bid has no extra condition, so it is repeated for all of the bid's items; one
            // on a lot reaches the items of that lot; one on an item reaches that item. The
            // filters exclude one another, so a single decision is never taken by two branches.
            const QStringList selecoes[] = {
                {QStringLiteral("'GLOBAL'"), QString(),
                 JulgadaPorLote + QStringLiteral(" AND ") + semItem
                     + QStringLiteral(" AND COALESCE(TRIM(S.LOTELIC), '') = ''")},
                {QStringLiteral("'LOTE'"), QStringLiteral("AND TRIM(S.LOTELIC) = CAST(I.LOTELIC AS VARCHAR(20))"),
                 JulgadaPorLote + QStringLiteral(" AND ") + semItem
                     + QStringLiteral(" AND COALESCE(TRIM(S.LOTELIC), '') <> ''")},
                {QStringLiteral("'ITEM'"), QStringLiteral("AND S.ITEM = I.ITEM"),
                 QStringLiteral("NOT (") + JulgadaPorLote + QStringLiteral(")")},
            };
            // The three texts are put in by one arg call, and the run's condition is joined on
            // afterwards, so a percent sign in it is not taken for a placeholder. It is built
            // again for each branch, with p passed each time, so that the values bound match the
            // number of times its text appears.
            for (const QStringList& s : selecoes)
                partes << base.arg(s[0], s[1], s[2]) + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), p)
                              + rod.FiltraDB(QStringLiteral("I"));
            completarSituacaoAbertura(m);
            // UNION, unlike UNION ALL, merges equal rows, so an item held in several CADPROLIC
            // rows of the same lot is reported once per decision.
            return QStringLiteral("SELECT U.* FROM (") + partes.join(QStringLiteral(" UNION "))
                   + QStringLiteral(") U ORDER BY U.PROCLIC, U.NUMLIC, U.LOTELIC, U.ITEM, U.TIPO");
        });
    const bool comAceitos = parametros.itemSituacaoComAceitos;
    const bool comIndecisos = parametros.itemSituacaoComIndecisos;
    const bool lotePelaBusca = parametros.itemSituacaoLotePelaBusca;
    e.mapear = [comAceitos, comIndecisos, lotePelaBusca](const TContextoRodada& rod, TContextoArquivo& arq,
                                                         TServicosEscrita& m, DataPacket& saida) {
        const QString loteLinha = texto(m, "LOTELIC").trimmed();
        bool porLote = !loteLinha.isEmpty() && loteLinha != QLatin1String("0");
        QString lote = porLote ? loteLinha : QStringLiteral("0");
        // Under the option, the search replaces both answers taken from the row: the lot number,
        // and whether the item belongs to a lot at all. Keep the two together, since porLote
        // decides below whether the bids are consulted.
        if (lotePelaBusca) {
            loteDaLinha(m);
            porLote = arq.plicLoteItem == QLatin1String("1");
            lote = arq.loteNumeroLote;
        }

        int decisao = InteiroDoCampo(texto(m, "MFRAC_CODIGO"));
        // Only the deserted and failed items, when the layout knows no other decision.
        if (!comAceitos && decisao != 1 && decisao != 2)
            return;
        // What is left here is the 9 the query gives to any other ACEITO, null included. The test
        // above has already dropped it when accepted items are not wanted, so undecided items need
        // both options on.
        if (decisao < 1 || decisao > 3) {
            if (!comIndecisos)
                return;
            // An undecided item is reported only when its bids in the session do
            // not settle it.
            if (!porLote
                && ExisteLanceItem(m, m.Geral().Valor(QStringLiteral("NUMLIC")), m.Geral().Valor(QStringLiteral("ITEM"))))
                return;
            // An undecided item goes out as failed. Items in a lot get here without their bids
            // being consulted; the others, only when ExisteLanceItem found bids but none that
            // counts.
            decisao = 2;
        }

        QString situacao = texto(m, "SITUACAO_ABERTURA");
        if (situacao.isEmpty())
            situacao = QStringLiteral("1");
        QString dataLic = dataLicitacao(m);
        // Zero and an empty date stand for no later situation, and are what the record gets when
        // the bid was neither rectified nor homologated.
        int situacaoPosterior = 0;
        QString dataPosterior;
        if (texto(m, "HOUVE_RETIF") == QLatin1String("S")) {
            situacao = QStringLiteral("2");
            dataLic = dataOuVazio(texto(m, "DTRETIF"));
            situacaoPosterior = 6;
            dataPosterior = dataLic;
        }
        // This must follow the rectification: a bid with both ends with later situation 5 and the
        // homologation date, while its opening situation stays 2 with the rectification date.
        if (texto(m, "HOUVE_HOM") == QLatin1String("S")) {
            situacaoPosterior = 5;
            dataPosterior = dataOuVazio(texto(m, "DTHOM"));
            // The publication date takes the place of DTHOM only if there is one, the same rule
            // dataLicitacao follows for the notice.
            if (rod.dataEdital) {
                const QString homologacao = DataPublicacaoModelo13(m, m.Geral().Valor(QStringLiteral("NUMLIC")));
                if (!homologacao.isEmpty())
                    dataPosterior = data(homologacao);
            }
        }

        // The row is added after the last return above, so a skipped item leaves no empty record
        // behind.
        const int r = saida.appendRow();
        Definir(saida, r, "PLIC_Numero", numeroDaLinha(m));
        Definir(saida, r, "MLIC_Codigo", modalidadeDaLinha(m));
        Definir(saida, r, "PLIC_Data", dataLic);
        Definir(saida, r, "PLIC_Situacao", InteiroDoCampo(situacao));
        Definir(saida, r, "PLICLOTE_NumeroLote", InteiroDoCampo(lote));
        Definir(saida, r, "IPLIC_NumeroItem", InteiroDoCampo(texto(m, "ITEM")));
        Definir(saida, r, "MFRAC_Codigo", decisao);
        // The later situation, where the layout has it.
        DefinirSeHouver(saida, r, "PLIC_SituacaoPLS", situacaoPosterior);
        DefinirSeHouver(saida, r, "PLIC_DataSituacaoPLS", dataPosterior);
    };
    return e;
}

// ---- CANCELAMENTO_ITEM_PROC_LICIT -----------------------------------------------

const QList<PacketField>& LayoutCancelamentoItemProcLicit()
{
    // Item and lot are both part of the key, in the order the parent check of the writer below
    // uses.
    static const QList<PacketField> campos = Compor({licitacao::CamposChave(),
                                                     {
                                                         {QStringLiteral("IPLIC_NumeroItem"), PacketFieldType::Integer},
                                                         {QStringLiteral("PLICLOTE_NumeroLote"), PacketFieldType::Integer},
                                                         CampoData("CILIC_Data"),
                                                         {QStringLiteral("CILIC_Motivo"), PacketFieldType::String, 255},
                                                     }});
    return campos;
}

// Writes one record per item of the bids whose phase is past the open ones. The item must already
// be in ITEM_PROC_LICIT, which is what the parent check verifies.
TEscritorTabela EscritorCancelamentoItemProcLicit(const TContextoRodada& rodada)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("CANCELAMENTO_ITEM_PROC_LICIT"), LayoutCancelamentoItemProcLicit());
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // Grouping by item gives one record even when the item has several rows; if those are
            // in different lots, MIN picks the lowest. COMP is selected because the reason is
            // derived from it.
            return QStringLiteral("SELECT ") + colunasLicitacao(m)
                   + QStringLiteral(", A.COMP, I.ITEM, MIN(I.LOTELIC) AS LOTELIC FROM CADPROLIC I "
                                    "INNER JOIN CADLIC A ON A.NUMLIC = I.NUMLIC AND A.DB IS NOT DISTINCT FROM I.DB WHERE ")
                   + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), p) + QStringLiteral(" AND ") + FaseEncerrada
                   + rod.FiltraDB(QStringLiteral("I"))
                   + QStringLiteral(" GROUP BY A.NUMLIC, A.DB, A.PROCLIC, A.EMPRESA, A.ESPECIETCE_NRO, A.NUMPRO, "
                                    "A.ESPECIETCE, A.LICIT, A.DATAE, A.COMP, I.ITEM ORDER BY A.PROCLIC, A.NUMLIC, I.ITEM");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // Takes number, date, situation and lot from the shared header, so the situation here
        // comes from the bid's latest document, with no SITUACAO_ABERTURA column needed in the
        // query.
        const TCabecalho c = cabecalhoDaLinha(m);
        const int item = InteiroDoCampo(texto(m, "ITEM"));
        // The situation and lot are formatted as integers before being joined, because the parent
        // holds them as integer fields; a lot stored as 01 would otherwise not match 1.
        if (cabecalhoCompleto(c))
            m.ValidarChaveXmlPai(
                QStringLiteral("ITEM_PROC_LICIT"),
                QStringLiteral("PLIC_Numero;MLIC_Codigo;PLIC_Data;PLIC_Situacao;IPLIC_NumeroItem;PLICLOTE_NumeroLote"),
                chave({c.numero.left(16), c.modalidade, c.data, formatado(QStringLiteral("I"), c.situacao, 0),
                       QString::number(item), formatado(QStringLiteral("I"), c.lote, 0)}));
        const int r = novoRegistro(saida, c);
        Definir(saida, r, "IPLIC_NumeroItem", item);
        Definir(saida, r, "PLICLOTE_NumeroLote", InteiroDoCampo(c.lote));
        // The cancellation carries the bid's own date; the query selects no separate one.
        Definir(saida, r, "CILIC_Data", c.data);
        Definir(saida, r, "CILIC_Motivo", MotivoCancelamento(texto(m, "COMP")));
    };
    return e;
}

// ---- PROC_LICIT_LOTE and CANCELAMENTO_PROC_LICIT_LOTE ---------------------------

const QList<PacketField>& LayoutProcLicitLote()
{
    static const QList<PacketField> campos
        = Compor({licitacao::CamposChave(),
                  {
                      {QStringLiteral("PLICLOTE_NumeroLote"), PacketFieldType::Integer},
                      {QStringLiteral("PLICLOTE_DescricaoLote"), PacketFieldType::String, 255},
                      CampoValor("PLICLOTE_QuantidadeItem", 13),
                      CampoValor("PLICLOTE_ValEstimado"),
                      {QStringLiteral("PLICLOTE_LoteMicroEmpresa"), PacketFieldType::String, 1},
                  }});
    return campos;
}

// Writes one record per lot of the bids judged by lot, with its item count and estimate. As in the
// item file, a counter shared by the hooks lets the end of the file report that there were none.
TEscritorTabela EscritorProcLicitLote(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("PROC_LICIT_LOTE"), LayoutProcLicitLote());
    // The lot's rows joined to its items: one row with no item for a lot without any.
    const QString contagem
        = parametros.loteSemItensContaUm ? QStringLiteral("COUNT(*)") : QStringLiteral("COUNT(F.PK_CADPROLIC)");
    definirConsulta(
        e, [contagem](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // Each item's estimate is its quantity times its average price to five
            // places; the lot sums them and counts its item rows. The items of the run's
            // bids are read once and joined to their lots, with one empty item for a lot
            // without any (the lots and items counted together): a lot looking up its
            // items would read the bids' items whole per lot where CADPROLIC has no index
            // on the bid.
            const QString itensDaRodada = QStringLiteral("FROM CADPROLIC F1 INNER JOIN CADLIC A1 ON A1.NUMLIC = F1.NUMLIC "
                                                         "AND A1.DB IS NOT DISTINCT FROM F1.DB WHERE ");
            // The first half of the derived table: the items of the run's bids, read once. Its
            // condition binds values in p before the outer query's does, which matches the order
            // of the two texts in the final SQL.
            QString itens = QStringLiteral("(SELECT F1.NUMLIC, F1.DB, F1.LOTELIC, F1.PK_CADPROLIC, F1.QUAN1, F1.VAMED1 ")
                            + itensDaRodada + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A1"), p);
            // The second half adds one empty row per lot without items. Lots enter with PAR 0 and
            // items with PAR 1: a lot with two items has 0, 1, 1 and is dropped by HAVING
            // MAX(K.PAR) = 0, while a lot alone has just 0 and stays.
            itens += QStringLiteral(" UNION ALL SELECT K.NUMLIC, K.DB, K.LOTELIC, NULL, NULL, NULL FROM ("
                                    "SELECT C1.NUMLIC, C1.DB, C1.LOTELIC, 0 AS PAR FROM CADLOTELIC C1 "
                                    "INNER JOIN CADLIC A1 ON A1.NUMLIC = C1.NUMLIC AND A1.DB IS NOT DISTINCT FROM C1.DB "
                                    "WHERE C1.LOTELIC IS NOT NULL AND ")
                     + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A1"), p)
                     + QStringLiteral(" UNION ALL SELECT F1.NUMLIC, F1.DB, F1.LOTELIC, 1 ") + itensDaRodada
                     + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A1"), p)
                     + QStringLiteral(") K GROUP BY K.NUMLIC, K.DB, K.LOTELIC HAVING MAX(K.PAR) = 0)");
            // Thanks to the empty row, the inner join keeps lots without items. For such a lot
            // COUNT(*) gives 1 and COUNT(F.PK_CADPROLIC) gives 0, since the key is null, and the
            // COALESCEs make its estimate 0 instead of null.
            return QStringLiteral("SELECT ") + colunasLicitacao(m) + QStringLiteral(", C.LOTELIC, C.DESCR, C.MICROEMPRESA, ")
                   + contagem
                   + QStringLiteral(" AS QTD_ITENS, "
                                    "SUM(CAST(COALESCE(F.QUAN1, 0) * COALESCE(F.VAMED1, 0) AS NUMERIC(18, 5))) AS ESTIMADO "
                                    "FROM CADLIC A "
                                    "INNER JOIN CADLOTELIC C ON C.NUMLIC = A.NUMLIC AND C.DB IS NOT DISTINCT FROM A.DB "
                                    "AND C.LOTELIC IS NOT NULL "
                                    "INNER JOIN ")
                   + itens
                   + QStringLiteral(" F ON F.NUMLIC = A.NUMLIC AND F.LOTELIC = C.LOTELIC "
                                    "AND F.DB IS NOT DISTINCT FROM A.DB WHERE ")
                   + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), p) + QStringLiteral(" AND ") + JulgadaPorLote
                   + QStringLiteral(" GROUP BY A.NUMLIC, A.DB, A.PROCLIC, A.EMPRESA, A.ESPECIETCE_NRO, A.NUMPRO, "
                                    "A.ESPECIETCE, A.LICIT, A.DATAE, C.LOTELIC, C.DESCR, C.MICROEMPRESA "
                                    "ORDER BY A.PROCLIC, A.NUMLIC, C.LOTELIC");
        });
    auto registros = std::make_shared<int>(0);
    e.aoAbrir = [registros](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita&) { *registros = 0; };
    e.mapear = [registros](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        ++*registros;
        const TCabecalho c = cabecalhoDaLinha(m);
        // A lot with no description is reported and still written, with the field blank.
        if (EmBranco(texto(m, "DESCR")))
            RegistrarAchado(m, AchadosItens(), QStringLiteral("PROC_LICIT_LOTE.00002"),
                            QStringLiteral("Descrição do Lote da Licitação Nº.: ") + texto(m, "PROCLIC")
                                + QStringLiteral(" não Informado e é necessário."),
                            0);
        // The key leaves out the situation, unlike the other parent checks here: number, modality
        // and date are enough to find the opening. The guard still requires a situation.
        if (cabecalhoCompleto(c))
            m.ValidarChaveXmlPai(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"),
                                 QStringLiteral("PLIC_Numero;MLIC_Codigo;PLIC_Data"),
                                 chave({c.numero.left(16), c.modalidade, c.data}));
        const int r = novoRegistro(saida, c);
        Definir(saida, r, "PLICLOTE_NumeroLote", InteiroDoCampo(c.lote));
        Definir(saida, r, "PLICLOTE_DescricaoLote", texto(m, "DESCR"));
        Definir(saida, r, "PLICLOTE_QuantidadeItem", formatado(QStringLiteral("V"), texto(m, "QTD_ITENS"), 2));
        Definir(saida, r, "PLICLOTE_ValEstimado", formatado(QStringLiteral("V"), texto(m, "ESTIMADO"), 2));
        Definir(saida, r, "PLICLOTE_LoteMicroEmpresa", texto(m, "MICROEMPRESA"));
    };
    e.aoTerminar = [registros](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        // Reaching the end with no lot is reported as information for the user; the advice in the
        // table says the file is then not needed.
        if (*registros == 0)
            RegistrarAchado(m, AchadosItens(), QStringLiteral("PROC_LICIT_LOTE.00001"),
                            QStringLiteral("Não há Licitações por Lote."), 0);
    };
    return e;
}

const QList<PacketField>& LayoutCancelamentoProcLicitLote()
{
    static const QList<PacketField> campos = Compor({licitacao::CamposChave(),
                                                     {
                                                         {QStringLiteral("PLICLOTE_NumeroLote"), PacketFieldType::Integer},
                                                         CampoData("CLLIC_Data"),
                                                         {QStringLiteral("CLLIC_Motivo"), PacketFieldType::String, 255},
                                                     }});
    return campos;
}

// The counterpart of the item cancellations for bids judged by lot: one record per lot of a bid
// whose phase is past the open ones, with the lot file as parent.
TEscritorTabela EscritorCancelamentoProcLicitLote(const TContextoRodada& rodada)
{
    TEscritorTabela e = EscritorLicitacao(QStringLiteral("CANCELAMENTO_PROC_LICIT_LOTE"), LayoutCancelamentoProcLicitLote());
    definirConsulta(
        e, [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // DISTINCT merges repeated lot rows. The order is by position: 3 is PROCLIC, 1 is
            // NUMLIC, and 11 is the lot as long as ColunasNumeroLicitacao yields two columns. Any
            // change to the selected columns must be followed here.
            return QStringLiteral("SELECT DISTINCT ") + colunasLicitacao(m)
                   + QStringLiteral(", A.COMP, C.LOTELIC FROM CADLIC A "
                                    "INNER JOIN CADLOTELIC C ON C.NUMLIC = A.NUMLIC AND C.DB IS NOT DISTINCT FROM A.DB "
                                    "AND C.LOTELIC IS NOT NULL WHERE ")
                   + CondicaoLicitacoesDaRodada(rod, QStringLiteral("A"), p) + QStringLiteral(" AND ") + FaseEncerrada
                   + QStringLiteral(" AND ") + JulgadaPorLote + QStringLiteral(" ORDER BY 3, 1, 11");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const TCabecalho c = cabecalhoDaLinha(m);
        // Unlike the lot file's own check, this key includes the situation and the lot, so a lot
        // written earlier under another situation of the bid does not match.
        if (cabecalhoCompleto(c))
            m.ValidarChaveXmlPai(QStringLiteral("PROC_LICIT_LOTE"),
                                 QStringLiteral("PLIC_Numero;MLIC_Codigo;PLIC_Data;PLIC_Situacao;PLICLOTE_NumeroLote"),
                                 chave({c.numero.left(16), c.modalidade, c.data, formatado(QStringLiteral("I"), c.situacao, 0),
                                        formatado(QStringLiteral("I"), c.lote, 0)}));
        const int r = novoRegistro(saida, c);
        Definir(saida, r, "PLICLOTE_NumeroLote", InteiroDoCampo(c.lote));
        // Date and reason follow the item cancellations: the bid's date, and the text for COMP,
        // empty for a phase with none.
        Definir(saida, r, "CLLIC_Data", c.data);
        Definir(saida, r, "CLLIC_Motivo", MotivoCancelamento(texto(m, "COMP")));
    };
    return e;
}
