/*
 * Replaces tables of the current exercise's database with the rows of the previous exercise's, for
 * the items the user picked. A static catalogue describes each item's tables; Importa turns the
 * picked items into units, and executaUnidade empties and refills a unit's tables within one save.
 * copiaTabela moves the rows through the same dataset chains the screens use, then the code
 * generators are moved past the highest code. A refused table undoes its unit, lists its items as
 * not imported and lets the next unit run, whereas an exception ends the whole import. The global
 * error counters carry the result of the latest copy.
 */
#include "entry/pension/importarrpps.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/erros.h"
#include "app/shared/mensagens.h"
#include "platform/decimal.h"

#include <QHash>

#include <functional>
#include <tuple>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Used as an exclusion list: these columns are left out of the copy, so the imported rows arrive
// without their document.
const QStringList kDocumento{QStringLiteral("ARQDIGITAL"), QStringLiteral("TPARQDIGITAL"), QStringLiteral("ID_FX_ARQUIVO")};
// This and the next two lists give the order in which source rows are read, and therefore the
// order in which they are appended.
const QStringList kPorCodigo{QStringLiteral("CODIGO")};
const QStringList kPorEntidadeExercicio{QStringLiteral("EMPRESA"), QStringLiteral("EXERCICIO")};
const QStringList kPorLei{QStringLiteral("EMPRESA"), QStringLiteral("LEI_ANO"), QStringLiteral("LEI_NUMERO")};

// The columns that tie a payment to its due.
const QStringList kChaveDevido{QStringLiteral("EMPRESA"),           QStringLiteral("EXERCICIO"), QStringLiteral("MES"),
                               QStringLiteral("TIPO_CONTRIBUICAO"), QStringLiteral("SEQ"),       QStringLiteral("DB")};

const QString kDevido = QStringLiteral("ZOVEV_RPPS_DEVIDO");
const QString kPago = QStringLiteral("ZOVEV_RPPS_PAGO");

TabelaImportacao tab(const char* tabela, const char* cadeia, const QStringList& ordem, const QStringList& excluidas,
                     const char* rotulo)
{
    // Table and chain names are plain ASCII identifiers; the label goes through fromUtf8 because
    // it is shown to the user and may hold accents, as "Execução" does in the families below.
    return {QLatin1String(tabela), QLatin1String(cadeia), ordem, excluidas, QString::fromUtf8(rotulo)};
}

ItemImportacao item(const char* codigo, const char* nome, GrupoImportacao g, const char* arquivo,
                    QList<TabelaImportacao> tabelas)
{
    return {QLatin1String(codigo), QString::fromUtf8(nome), g, QLatin1String(arquivo), std::move(tabelas)};
}

// A family of the active debt: inscriptions, executions, write-offs, each failure named by
// the item and the table's own word.
QList<TabelaImportacao> familia(const char* codigo, const char* sufixo, const char* cadeia)
{
    const QString c = QLatin1String(codigo);
    // familia("09.01", "TRIB", "DivTrib") yields ZOVEV_INSCDIVTRIB with chain CdsInscDivTrib and
    // label "09.01 Inscricao", then the EXEC and BX tables. The order counts: Importa copies in it
    // and deletes in its reverse.
    QList<TabelaImportacao> f;
    for (const auto& [t, cds, rotulo] :
         {std::tuple{"INSC", "Insc", "Inscricao"}, std::tuple{"EXEC", "Exec", "Execução"}, std::tuple{"BX", "Bx", "Baixa"}})
        f.append({QStringLiteral("ZOVEV_") + QLatin1String(t) + QStringLiteral("DIV") + QLatin1String(sufixo),
                  QStringLiteral("Cds") + QLatin1String(cds) + QLatin1String(cadeia),
                  kPorCodigo,
                  {},
                  c + QLatin1Char(' ') + QString::fromUtf8(rotulo)});
    return f;
}

// The value of a source row by column.
struct Linha
{
    // Both members are references, so a Linha is valid only while the row and the index it was
    // built on exist. It is meant to be made per row and passed down, not stored.
    const QList<fb::Value>& valores;
    const QHash<QString, int>& indice;
    fb::Value value(const QString& coluna) const
    {
        // A column that was not selected reads as null instead of failing, so a filter must name
        // what it needs in its extra columns.
        const int i = indice.value(coluna, -1);
        return i < 0 ? fb::Value() : valores.at(i);
    }
};

// The values of the key columns as one text. An empty value matches an empty value: a key
// column added to the tables later is empty in the older rows of both, which must still pair.
QString chave(const std::function<fb::Value(const QString&)>& valor, const QStringList& colunas)
{
    QStringList partes;
    for (const QString& c : colunas) {
        const fb::Value v = valor(c);
        // Null is marked with \x01 to keep it apart from an empty text, and the separator keeps
        // ("1", "12") from equalling ("11", "2"). Values are compared by their text, so both sides
        // must render the same value alike.
        partes << (v.isNull() ? QStringLiteral("\x01") : v.toString());
    }
    return partes.join(QChar(0x1f));
}

QString aspas(const QString& ident)
{
    // Quoted names are case-sensitive in Firebird, so callers pass them in upper case, as the
    // catalogue stores them.
    return QLatin1Char('"') + ident + QLatin1Char('"');
}

QStringList entreAspas(const QStringList& nomes)
{
    QStringList r;
    for (const QString& n : nomes)
        r << aspas(n);
    return r;
}

} // namespace

const QList<ItemImportacao>& ItensImportacao()
{
    using G = GrupoImportacao;
    // Built on the first call and kept until the program ends, which lets units hold plain
    // pointers to its tables. The first call must come after the constants above are initialised,
    // so not from another static initialiser. The order of the entries is also the order of
    // import.
    static const QList<ItemImportacao> itens = {
        item("18.01", "Investimentos", G::Investimento, "RPPS_INVESTIMENTO",
             {tab("ZOVEV_INVEST", "CDSInvest", kPorCodigo, {}, "18.01")}),
        item("18.02", "Documento", G::Investimento, "RPPS_INVESTIMENTO_DOCUMENTO",
             {tab("ZOVEV_INVEST_DOC", "CDSInvestDoc", kPorCodigo, kDocumento, "18.02")}),
        item("18.03", "Movimentação", G::Investimento, "RPPS_INVESTIMENTO_MOVIMENTACAO",
             {tab("ZOVEV_INVEST_MOV", "CDSInvestMov", kPorCodigo, {}, "18.03")}),
        item("18.04", "Política Anual", G::Investimento, "RPPS_POLITICA_ANUAL_INVEST",
             {tab("ZOVEV_RPPS_POL", "CDSRPPSPol", kPorCodigo, kDocumento, "18.04")}),
        item("18.05", "Relatório de Avaliação", G::Investimento, "RPPS_REL_AVALIACAO_INVEST",
             {tab("ZOVEV_RPPS_AVAL", "CDSRPPSAval", kPorCodigo, kDocumento, "18.05")}),
        item("18.06", "Responsável pela Gestão", G::Investimento, "RPPS_RESPONSAVEL_INVESTIMENTO",
             {tab("ZOVEV_RPPS_RESP", "CDSRPPSResp", kPorCodigo, kDocumento, "18.06")}),
        item("18.07", "Reservas Constituídas", G::Investimento, "RPPS_RESERVAS_CONSTITUIDAS",
             {tab("ZOVEV_RPPS_RESERVA", "cdsrppsReserva", kPorCodigo, kDocumento, "18.07")}),
        item("18.08", "Despesas Administrativas", G::Investimento, "RPPS_DESPESAS_ADMINISTRATIVAS",
             {tab("ZOVEV_RPPS_DESPESAS_ADM", "CDSRPPSAdm", kPorEntidadeExercicio,
                  {QStringLiteral("MES"), QStringLiteral("TAXAADM"), QStringLiteral("NOMEARQ"), QStringLiteral("ARQDIGITAL"),
                   QStringLiteral("ID_FX_ARQUIVO")},
                  "18.08")}),
        item("18.09", "Investimento e Rentabilidade", G::Investimento, "RPPS_INVESTIMENTO_RENTABTOTAL",
             {tab("ZOVEV_RPPS_RENTABTOTAL", "CDSRPPSRentab", kPorEntidadeExercicio, {}, "18.09")}),
        item("18.10", "Valor Devido ao RPPS", G::Investimento, "RPPS_CONTRIB_PREVID_DEVIDO",
             {tab("ZOVEV_RPPS_DEVIDO", "CDSRPPSDevido", kPorEntidadeExercicio,
                  {QStringLiteral("DATAANULACAO"), QStringLiteral("MOTIVOANULACAO"), QStringLiteral("MESCONTABILIZACAO"),
                   QStringLiteral("FONINDUSO"), QStringLiteral("FONGRUPO"), QStringLiteral("FONCODIGO"),
                   QStringLiteral("FONRO"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"),
                   QStringLiteral("FONTE_STN"), QStringLiteral("COMPFR_STN")},
                  "18.10")}),
        item("18.11", "Valor Pago", G::Investimento, "RPPS_CONTRIB_PREVID_PAGO",
             {tab("ZOVEV_RPPS_PAGO", "CDSRPPSPago", kPorEntidadeExercicio, {}, "18.11")}),
        item("18.15", "Rentabilidade do Exercício Anterior", G::Investimento, "RPPS_INVESTIMENTO_RENTABILIDAD",
             {tab("ZOVEV_INVEST_RENTAB", "CdsInvestRentab", kPorCodigo, {}, "18.15")}),
        item("18.17", "Parcelamento ao RPPS", G::Investimento, "RPPS_PARCELAMENTO",
             {tab("ZOVEV_RPPS_PARC", "CdsRppsParc", kPorLei,
                  {QStringLiteral("VALORANULACAO"), QStringLiteral("LEI_NUMERO_PARC"), QStringLiteral("LEI_ANO_PARC"),
                   QStringLiteral("PARC_NUMERO_PARC"), QStringLiteral("DT_INSCRICAO"), QStringLiteral("CD_DEBITO"),
                   QStringLiteral("CD_CREDITO"), QStringLiteral("FONINDUSO"), QStringLiteral("FONGRUPO"),
                   QStringLiteral("FONCODIGO"), QStringLiteral("FONRO"), QStringLiteral("FONTE_STN"),
                   QStringLiteral("COMPFR_STN"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")},
                  "18.17")}),
        item("18.18", "Parcelamento Pagos ao RPPS", G::Investimento, "RPPS_PARCELAMENTO_MOVIMENTACAO",
             {tab("ZOVEV_RPPS_PARC_MOV", "CdsRppsParcMov", kPorLei, {}, "18.18")}),
        item("19.01", "Títulos Públicos", G::Titulos, "RPPS_TITULOS_PUBLICOS",
             {tab("ZOVEV_RPPS_TITULO", "cdsRPPSTitulo", kPorCodigo, {QStringLiteral("FK_DESFOR")}, "19.01")}),
        item("19.02", "Custo Diante", G::Titulos, "RPPS_TITULOS_PUBL_CUSTODIANTE",
             {tab("ZOVEV_RPPS_TITULO_CUSTO", "CdsRPPSTitulo_Custodiante", kPorCodigo, kDocumento, "19.02")}),
        item("19.03", "Documento", G::Titulos, "RPPS_TITULOS_PUBL_DOCUMENTO",
             {tab("ZOVEV_RPPS_TITULO_DOC", "cdsRPPSTitulo_Doc", kPorCodigo, kDocumento, "19.03")}),
        item("19.04", "Movimentação", G::Titulos, "RPPS_TITULOS_PUBL_MOVIMENTACAO",
             {tab("ZOVEV_RPPS_TITULO_MOV", "cdsRPPSTitulo_Mov", kPorCodigo, {QStringLiteral("FK_ZOVEV_RPPS_TITULO")}, "19.04")}),
        item("09.01", "Tributária", G::DividaAtiva, "INSCRICAO_DIV_ATIVA_TRIBUT", familia("09.01", "TRIB", "DivTrib")),
        item("09.02", "Não Tributária", G::DividaAtiva, "INSCRICAO_DIV_ATIVA_NAO_TRIBUT",
             familia("09.02", "NTRIB", "DivNTrib")),
    };
    return itens;
}

QString LegendaItemImportacao(const ItemImportacao& item)
{
    // Pads with dots up to the width but adds at least three, so a long text overruns its column
    // rather than touching the next one. "18.01 - Investimentos " has 22 characters and gets 29
    // dots to reach 51.
    auto pontos = [](const QString& s, int largura) -> QString {
        return s + QString(qMax(3, largura - int(s.size())), QLatin1Char('.'));
    };
    // Names the item's first table alone, so an active-debt family shows its inscription table. An
    // item must have at least one table.
    return pontos(item.codigo + QStringLiteral(" - ") + item.nome + QLatin1Char(' '), 51) + QStringLiteral(" ( ")
           + pontos(item.tabelas.first().tabela + QLatin1Char(' '), 57) + QLatin1Char(' ') + item.arquivo
           + QStringLiteral(".XML )");
}

// Kept as a list because the names follow no single rule: the two EXEC generators end in _ID. A
// table absent from it gets neither the duplicate-code check nor the generator adjustment.
const QList<QPair<QString, QString>>& GeradoresImportacao()
{
    // As the insert triggers of db/schema name them.
    static const QList<QPair<QString, QString>> g = {
        {QStringLiteral("ZOVEV_INVEST"), QStringLiteral("GEN_ZOVEV_INVEST")},
        {QStringLiteral("ZOVEV_INVEST_DOC"), QStringLiteral("GEN_ZOVEV_INVEST_DOC")},
        {QStringLiteral("ZOVEV_INVEST_MOV"), QStringLiteral("GEN_ZOVEV_INVEST_MOV")},
        {QStringLiteral("ZOVEV_RPPS_POL"), QStringLiteral("GEN_ZOVEV_RPPS_POL")},
        {QStringLiteral("ZOVEV_RPPS_AVAL"), QStringLiteral("GEN_ZOVEV_RPPS_AVAL")},
        {QStringLiteral("ZOVEV_RPPS_RESP"), QStringLiteral("GEN_ZOVEV_RPPS_RESP")},
        {QStringLiteral("ZOVEV_RPPS_RESERVA"), QStringLiteral("GEN_ZOVEV_RPPS_RESERVA")},
        {QStringLiteral("ZOVEV_RPPS_TITULO"), QStringLiteral("GEN_ZOVEV_RPPS_TITULO")},
        {QStringLiteral("ZOVEV_RPPS_TITULO_CUSTO"), QStringLiteral("GEN_ZOVEV_RPPS_TITULO_CUSTO")},
        {QStringLiteral("ZOVEV_RPPS_TITULO_DOC"), QStringLiteral("GEN_ZOVEV_RPPS_TITULO_DOC")},
        {QStringLiteral("ZOVEV_RPPS_TITULO_MOV"), QStringLiteral("GEN_ZOVEV_RPPS_TITULO_MOV")},
        {QStringLiteral("ZOVEV_INSCDIVTRIB"), QStringLiteral("GEN_ZOVEV_INSCDIVTRIB")},
        {QStringLiteral("ZOVEV_EXECDIVTRIB"), QStringLiteral("GEN_ZOVEV_EXECDIVTRIB_ID")},
        {QStringLiteral("ZOVEV_BXDIVTRIB"), QStringLiteral("GEN_ZOVEV_BXDIVTRIB")},
        {QStringLiteral("ZOVEV_INSCDIVNTRIB"), QStringLiteral("GEN_ZOVEV_INSCDIVNTRIB")},
        {QStringLiteral("ZOVEV_EXECDIVNTRIB"), QStringLiteral("GEN_ZOVEV_EXECDIVNTRIB_ID")},
        {QStringLiteral("ZOVEV_BXDIVNTRIB"), QStringLiteral("GEN_ZOVEV_BXDIVNTRIB")},
    };
    return g;
}

QString GeradorDaTabela(const QString& tabela)
{
    for (const auto& [t, g] : GeradoresImportacao())
        if (t.compare(tabela, Qt::CaseInsensitive) == 0)
            return g;
    return {};
}

QString MensagemFinalImportacao(const ResultadoImportacao& resultado)
{
    // Entries are parted by carriage returns, and a unit that joins dues and payments contributes
    // two lines.
    if (resultado.naoImportados.isEmpty())
        return QStringLiteral("Procedimento Realizado");
    return QStringLiteral("Procedimento Realizado, com Erros !\r\rItens Não Importados:\r")
           + resultado.naoImportados.join(QLatin1Char('\r'));
}

// One table copied within a unit. `prepara` runs when the copy starts (after the copies before
// it in the unit were applied): it names the source columns it needs besides the copied ones
// and gives the filter of the source rows.
using Filtro = std::function<bool(const Linha&)>;
struct TImportarRpps::Copia
{
    // Points into the static catalogue and is not owned.
    const TabelaImportacao* tabela = nullptr;
    // An empty prepara, or one that returns an empty filter, means that every source row is
    // copied.
    std::function<Filtro(QStringList& colunasExtras)> prepara;
};

struct TImportarRpps::Unidade
{
    QStringList itens;     // "código - nome" of the items it imports
    QStringList exclusoes; // tables emptied first, in this order
    QList<Copia> copias;
};

TImportarRpps::TImportarRpps(CadeiasTDM& cadeias, TFDConnection& conexao, TFDConnection& anterior)
    : m_cadeias(cadeias), m_conexao(conexao), m_anterior(anterior)
{
}

QStringList TImportarRpps::colunas(TFDConnection& conn, const QString& tabela)
{
    // The system catalogue stores unquoted names in upper case and pads them with blanks, hence
    // toUpper on the way in and the trimming on the way out. An unknown table gives an empty list,
    // not an error.
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_FIELDS RF "
                            "WHERE RF.RDB$RELATION_NAME = :TABELA ORDER BY RF.RDB$FIELD_POSITION"));
    q.setParam(QStringLiteral("TABELA"), fb::Value(tabela.toUpper()));
    q.open();
    QStringList r;
    for (const auto& linha : q.rows())
        r << linha.at(0).toString().trimmed().toUpper();
    return r;
}

ResultadoImportacao TImportarRpps::Importa(const PedidoImportacao& pedido)
{
    ResultadoImportacao resultado;
    // the previous exercise must open before anything is deleted
    m_anterior.attachment();

    const QList<ItemImportacao>& itens = ItensImportacao();
    // The returned references point into the catalogue itself, which the address comparisons in
    // the loop below rely on. Changing the code of 18.10 or 18.11 in the catalogue makes every
    // import throw here.
    auto porCodigo = [&itens](const char* codigo) -> const ItemImportacao& {
        for (const ItemImportacao& i : itens)
            if (i.codigo == QLatin1String(codigo))
                return i;
        throw ErroBancoDados(QStringLiteral("Item de importação desconhecido."));
    };
    auto nome = [](const ItemImportacao& i) -> QString { return i.codigo + QStringLiteral(" - ") + i.nome; };
    const ItemImportacao& devido = porCodigo("18.10");
    const ItemImportacao& pago = porCodigo("18.11");
    const bool comDevido = pedido.itens.contains(devido.codigo);
    const bool comPago = pedido.itens.contains(pago.codigo);

    // Dues: with "Pagos" unchecked, only those the previous payments did not cover in full.
    Copia copiaDevido{&devido.tabelas.first(), [this, &pedido](QStringList& extras) -> Filtro {
                          // With payments requested no filter is needed and every due is copied.
                          if (pedido.pagos)
                              return {};
                          const QStringList& k = kChaveDevido;
                          // The key columns and VALOR are read for the comparison even when they
                          // are not copied; DB, for one, is read here but left out of the new
                          // rows.
                          extras << k << QStringLiteral("VALOR");
                          TFDQuery q(&m_anterior);
                          QString sql = QStringLiteral("SELECT ") + entreAspas(k).join(QStringLiteral(", "))
                                        + QStringLiteral(", SUM(VALORPRINCIPAL) AS TOTAL FROM ZOVEV_RPPS_PAGO");
                          q.setSQL(sql + QStringLiteral(" GROUP BY ") + entreAspas(k).join(QStringLiteral(", ")));
                          q.open();
                          QHash<QString, Decimal> pagos;
                          for (const auto& linha : q.rows()) {
                              // A group whose amounts are all null has no total and is skipped;
                              // the lookup below then falls back to zero, as it does for a due
                              // with no payment.
                              if (!linha.last().isNull())
                                  pagos.insert(chave([&](const QString& col) { return linha.at(k.indexOf(col)); }, k),
                                               linha.last().toDecimal());
                          }
                          // The key list and the totals are captured by value, because the filter
                          // is used after this function has returned.
                          return [k, pagos](const Linha& l) {
                              const Decimal totalPago
                                  = pagos.value(chave([&](const QString& col) { return l.value(col); }, k), Decimal());
                              const fb::Value valor = l.value(QStringLiteral("VALOR"));
                              // Strictly less: a due of 100.00 with 100.00 paid is left out, and
                              // with 60.00 paid it is copied with its full 100.00, not the
                              // remaining 40.00. A null due with no payment compares 0 < 0 and is
                              // left out.
                              return totalPago < (valor.isNull() ? Decimal() : valor.toDecimal());
                          };
                      }};
    // Payments: only those whose due the current exercise holds (after the dues' copy).
    Copia copiaPago{&pago.tabelas.first(), [this](QStringList& extras) -> Filtro {
                        const QStringList& k = kChaveDevido;
                        extras << k;
                        // Queries the current database, not the previous one. In a joint unit this
                        // sees the dues just copied; when payments are imported alone, it sees
                        // those already there. Running it while the unit was being built would
                        // match against the old dues.
                        TFDQuery q(&m_conexao);
                        QString sql = QStringLiteral("SELECT DISTINCT ") + entreAspas(k).join(QStringLiteral(", "))
                                      + QStringLiteral(" FROM ZOVEV_RPPS_DEVIDO");
                        q.setSQL(sql);
                        q.open();
                        QSet<QString> devidos;
                        for (const auto& linha : q.rows())
                            devidos.insert(chave([&](const QString& col) { return linha.at(k.indexOf(col)); }, k));
                        return [k, devidos](const Linha& l) {
                            return devidos.contains(chave([&](const QString& col) { return l.value(col); }, k));
                        };
                    }};

    // Walks the catalogue rather than the request, so the order or repetition of the requested
    // codes has no effect and unknown codes are ignored.
    for (const ItemImportacao& i : itens) {
        if (!pedido.itens.contains(i.codigo))
            continue;
        Unidade u;
        u.itens << nome(i);
        if (&i == &devido) {
            // the payments leave with their dues, in the same transaction
            if (comPago) {
                // The payments are put first in the deletions and last in the copies, since their
                // filter depends on the dues. When 18.11 is not requested, the payments table is
                // left as it is.
                u.itens << nome(pago);
                u.exclusoes << kPago;
            }
            u.exclusoes << kDevido;
            u.copias << copiaDevido;
            if (comPago)
                u.copias << copiaPago;
        } else if (&i == &pago) {
            // Without this skip the payments would be emptied and copied a second time, in a unit
            // of their own.
            if (comDevido)
                continue; // imported with the dues
            u.exclusoes << kPago;
            u.copias << copiaPago;
        } else {
            // emptied in reverse order (an active-debt family from the write-offs up), copied in order
            for (auto t = i.tabelas.crbegin(); t != i.tabelas.crend(); ++t)
                u.exclusoes << t->tabela;
            for (const TabelaImportacao& t : i.tabelas)
                u.copias << Copia{&t, {}};
        }
        // A refused unit adds all its items to the list and the loop goes on. For a joint unit
        // both 18.10 and 18.11 are reported, even if just one table was refused.
        if (!executaUnidade(u))
            resultado.naoImportados << u.itens;
    }
    return resultado;
}

bool TImportarRpps::executaUnidade(const Unidade& u)
{
    auto fechaCadeias = [&] {
        for (const Copia& c : u.copias)
            m_cadeias.cds(c.tabela->cadeia).close();
    };
    // Set from inside the callback, so after the save it tells a refused copy from a completed one
    // and names the table to show.
    QString falha;
    // one unit in one save: a refused table brings the unit's deleted rows back
    const ResultadoGravacao r = Grava(m_conexao, {}, {.antes = [&](orvek::app::UnidadeTrabalho&) {
                                          for (const QString& t : u.exclusoes) {
                                              // the session's partition's rows (the dataset layer keeps the deletion to them)
                                              TFDQuery q(&m_conexao);
                                              // The name is joined into the text because SQL takes
                                              // no parameter for a table; it comes from the
                                              // catalogue, not from input.
                                              q.execSQL(QStringLiteral("DELETE FROM ") + t);
                                          }
                                          for (const Copia& c : u.copias)
                                              if (!copiaTabela(c)) {
                                                  // The first refused table ends the unit: later
                                                  // copies are not tried, and false makes the save
                                                  // undo the deletions as well.
                                                  falha = c.tabela->rotulo;
                                                  return false;
                                              }
                                          return true;
                                      }});
    // The chains are closed before the error travels on, so no screen is left with rows of an
    // import that did not happen. The generators are not touched on this path.
    if (r.excecao) {
        fechaCadeias();
        std::rethrow_exception(r.excecao);
    }
    if (!falha.isEmpty())
        MensagemOK(QStringLiteral("Erro ao Gravar o Registro ") + falha + QStringLiteral(" !"), MsgTipo::Personalizado);
    // the screens read the tables again when next shown
    fechaCadeias();
    // Runs after the save, when the tables hold their final rows, and also after a refusal, when
    // the highest code is that of the rows brought back.
    for (const Copia& c : u.copias)
        ajustaGerador(c.tabela->tabela);
    return falha.isEmpty();
}

bool TImportarRpps::copiaTabela(const Copia& c)
{
    const TabelaImportacao& t = *c.tabela;
    // This counter is global and may hold the errors of an earlier save, so it is reset before
    // anything here can fail.
    QtdErrosGravacao = 0;

    // The chain is read again, so that changes a screen left pending are dropped and never
    // written here; it is opened on the table's own columns, without rows.
    TClientDataSet& cds = m_cadeias.cds(t.cadeia);
    cds.close();
    {
        // The screens share this chain, so its SQL and command text are saved and put back both
        // after a successful open and on the error path. The WHERE 1 = 0 select supplies the field
        // definitions without fetching rows.
        TFDQuery* q = cds.provider();
        const QString sqlCadeia = q->sql();
        const QString comando = cds.commandText();
        cds.setCommandText(QStringLiteral("SELECT * FROM ") + t.tabela + QStringLiteral(" WHERE 1 = 0"));
        try {
            cds.open();
        } catch (...) {
            cds.setCommandText(comando);
            q->setSQL(sqlCadeia);
            throw;
        }
        cds.setCommandText(comando);
        q->setSQL(sqlCadeia);
    }

    // Every field of the chain, less the ones left empty: the partition and the surrogate keys
    // and links of the previous database's rows are never copied. Each is read from the
    // previous exercise's column of the same name; a previous table without one of them is an
    // error that ends the import.
    QStringList copiadas;
    // Only data fields whose relation is this table pass, which drops joined and calculated
    // fields. Names are upper-cased before the lookup in excluidas, so that list must be in upper
    // case.
    for (const DsField& f : cds.fields()) {
        const QString col = f.name.toUpper();
        if (f.kind == DsFieldKind::Data && f.relation.compare(t.tabela, Qt::CaseInsensitive) == 0 && !t.excluidas.contains(col)
            && col != QLatin1String("DB") && !col.startsWith(QLatin1String("PK_")) && !col.startsWith(QLatin1String("FK_")))
            copiadas << col;
    }

    QStringList extras;
    const Filtro filtro = c.prepara ? c.prepara(extras) : Filtro();
    QStringList lidas = copiadas;
    // A key column is often copied as well; adding it once keeps a single position per name in the
    // index built below.
    for (const QString& e : extras)
        if (!lidas.contains(e))
            lidas << e;

    TFDQuery origem(&m_anterior);
    QString sql
        = QStringLiteral("SELECT ") + entreAspas(lidas).join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + t.tabela;
    QStringList ordem = entreAspas(t.ordem);
    const QString pk = QStringLiteral("PK_") + t.tabela;
    // The column is looked up first because ordering by one that the previous database lacks would
    // fail the query.
    if (colunas(m_anterior, t.tabela).contains(pk))
        ordem << aspas(pk); // rows with the same order keep the order they were keyed in
    origem.setSQL(sql + QStringLiteral(" ORDER BY ") + ordem.join(QStringLiteral(", ")));
    origem.open();
    QHash<QString, int> indice;
    // Relies on the SELECT list having exactly the order of lidas: position i in a row is the
    // value of lidas.at(i).
    for (int i = 0; i < lidas.size(); ++i)
        indice.insert(lidas.at(i), i);

    // A code that a row of another partition keeps would be duplicated: the table is refused.
    QSet<QString> codigosOcupados;
    // Both conditions are needed: without a generator the codes are not shared across partitions
    // here, and without CODIGO in the copy no source code reaches the table.
    const bool controlaCodigo = !GeradorDaTabela(t.tabela).isEmpty() && copiadas.contains(QStringLiteral("CODIGO"));
    if (controlaCodigo) {
        TFDQuery q(&m_conexao);
        // Read after the unit's deletions. Taken earlier, it would include this partition's own
        // old codes and the import would collide with the rows it is replacing.
        q.setSQL(QStringLiteral("SELECT DISTINCT CODIGO FROM ") + t.tabela + QStringLiteral(" WHERE CODIGO IS NOT NULL"));
        q.setTodasParticoes(EntreParticoes::CodigoUnico); // the codes every partition keeps
        q.open();
        for (const auto& linha : q.rows())
            codigosOcupados.insert(linha.at(0).toString());
    }

    // Both counters are set so that code reading either one sees the refusal, and the false
    // returned goes back to executaUnidade to undo the unit.
    auto recusa = [this] {
        QtdErrosGravacao = 1;
        vErroApply = QtdErrosGravacao;
        return false;
    };
    for (const auto& valores : origem.rows()) {
        const Linha l{valores, indice};
        // The filter comes before the code check, so a row that will not be imported cannot cause
        // a refusal.
        if (filtro && !filtro(l))
            continue;
        // One clash refuses the whole table: if another partition holds code 7 and a source row
        // has 7, no row of this table is kept. A row without a code reads as "" and matches none,
        // as null codes were not collected.
        if (controlaCodigo && codigosOcupados.contains(l.value(QStringLiteral("CODIGO")).toStringOrEmpty()))
            return recusa();
        try {
            // Rows gather in the dataset and are written together after the loop. Errors other
            // than ErroBancoDados are not caught here and end the import.
            cds.append();
            for (const QString& col : copiadas)
                cds.setValue(col, l.value(col));
            cds.post();
        } catch (const ErroBancoDados&) {
            // a value the table does not take: the table is refused like a refused apply
            if (cds.state() == DsState::Insert)
                cds.cancel();
            return recusa();
        }
    }
    // With no source rows, or none past the filter, there is nothing to write and the copy
    // succeeds, leaving this partition's table empty.
    if (cds.hasChanges())
        QtdErrosGravacao = Grava(m_conexao, {&cds}, {.tolerancia = -1}).erros;
    vErroApply = QtdErrosGravacao;
    return QtdErrosGravacao == 0;
}

void TImportarRpps::ajustaGerador(const QString& tabela)
{
    const QString gerador = GeradorDaTabela(tabela);
    if (gerador.isEmpty())
        return;
    TFDQuery q(&m_conexao);
    q.setSQL(QStringLiteral("SELECT COALESCE(MAX(V.CODIGO),0) AS CODIGO FROM ") + tabela + QStringLiteral(" V"));
    q.setTodasParticoes(EntreParticoes::CodigoUnico); // one generator numbers every partition's rows
    q.open();
    // MAX without GROUP BY always returns one row and COALESCE turns an empty table into 0, so
    // first() has a value to read.
    const qint64 maior = q.rows().first().first().toInt64();
    // 0 means the version has not been read yet, so one query serves all tables. Version "4.0.1"
    // gives 4; a text that is not a number is raised to 1, which avoids asking again and selects
    // the older rule.
    if (m_versaoMotor == 0) {
        TFDQuery v(&m_conexao);
        v.setSQL(QStringLiteral("SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE"));
        v.open();
        m_versaoMotor = qMax(1, v.rows().first().first().toString().section(QLatin1Char('.'), 0, 0).toInt());
    }
    // Up to Firebird 3 RESTART WITH n makes n the current value; from 4 on, the next one.
    const qint64 reinicio = m_versaoMotor >= 4 ? maior + 1 : maior;
    TFDQuery ddl(&m_conexao);
    // DDL accepts no parameters, so the statement is assembled as text from the listed generator
    // name and a number.
    ddl.execSQL(QStringLiteral("ALTER SEQUENCE ") + gerador + QStringLiteral(" RESTART WITH ") + QString::number(reinicio));
}

} // namespace orvek::entry
