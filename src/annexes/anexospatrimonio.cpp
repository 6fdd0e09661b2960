/*
 * Builds the queries and page layouts of two asset annexes, acquisitions (XXVI) and write-offs
 * (XXVII). Each opening function composes a SELECT around the same join text and hands it to abre,
 * which binds the span, the entity and the origin letters and opens the dataset. Each layout
 * function turns a column list into a report and adds a total to its summary band. The two halves
 * meet only in the field names: a column's field must be a name the matching SELECT returns, so
 * rename both together.
 */
#include "annexes/anexospatrimonio.h"

#include "app/dataset/clientdataset.h"
#include "components/everror.h"

namespace orvek::anexos {

using namespace relatorio;

namespace {

// The letters of ORIG_PAT with their own text; "C" (purchase) and every other value print as
// "COMPRA".
const char* const kFormas[][2] = {
    {"D", "DOAÇÃO"},    {"F", "FAB. PRÓPRIA"}, {"P", "PERMUTA"},    {"O", "COMODATO"},       {"S", "DESAPROPRIAÇÃO"},
    {"U", "USUCAPIÃO"}, {"L", "LOCAÇÃO"},      {"E", "EMPRÉSTIMO"}, {"M", "DESMEMBRAMENTO"}, {"I", "OUTRAS INCORPORAÇÕES"}};

// Both queries use the aliases A to D, so they must keep their meaning. The joins are inner ones:
// a movement without a match in one of the three joined tables drops out of the annex. IS NOT
// DISTINCT FROM lets two null DB values match, which = would not. The trailing blank parts this
// text from what the callers append.
const char* const kJuncaoBem = "FROM PT_MOVBEM A "
                               "JOIN PT_CADPAT B ON B.CODIGO_PAT = A.CODIGO_PAT_MOV AND B.DB IS NOT DISTINCT FROM A.DB "
                               "JOIN PT_CADPATS C ON C.CODIGO_SET = B.CODIGO_SET_ATU_PAT AND C.DB IS NOT DISTINCT FROM B.DB "
                               "JOIN PT_CADPATD D ON D.CODIGO_DES = C.CODIGO_DES_SET AND D.DB IS NOT DISTINCT FROM C.DB ";

// Concatenating a null gives null, so each half falls back to an empty string: 01 and 000123 give
// 01/000123, a missing first half gives /000123. Both SELECTs have it as their second column,
// which their ORDER BY names by position.
const char* const kRegistro = "CAST(COALESCE(B.CODIGO_GRU_PAT, '') || '/' || COALESCE(B.CHAPA_PAT, '') AS VARCHAR(40)) AS REG";

ColunaAnexo col(const char* titulo, const char* campo, double largura, const QString& formato = {},
                Qt::Alignment a = Qt::AlignLeft, bool memo = false)
{
    return ColunaAnexo{QString::fromUtf8(titulo), QString::fromLatin1(campo), largura, formato, a, memo};
}

void abre(app::TClientDataSet& cds, const QString& sql, const PedidoAnexoPeriodo& p, const QStringList& origens = {})
{
    // The member's dataset serves later prints too, so the earlier result is closed before the SQL
    // and parameters change.
    cds.close();
    cds.setCommandText(sql);
    cds.setParam(QStringLiteral("DE"), fb::Value(p.periodo.de));
    cds.setParam(QStringLiteral("ATE"), fb::Value(p.periodo.ate));
    // Set for entity 0 as well, although the queries then carry no :EMPRESA condition.
    cds.setParam(QStringLiteral("EMPRESA"), fb::Value(p.entidade));
    // The index makes the name, so it must be counted as AbreAnexoXXVI counts its markers: the
    // second letter goes to ORIGEM1.
    for (int i = 0; i < origens.size(); ++i)
        cds.setParam(QStringLiteral("ORIGEM") + QString::number(i), fb::Value(origens.at(i)));
    cds.open();
}

// The summary's total line over `campo`, above the date line and the signatures.
void totalNoSumario(LayoutRelatorio& l, const QString& rotulo, const QString& campo, const QString& formato, double x,
                    double largura)
{
    Banda* s = l.banda(TipoBanda::Sumario);
    // Everything moves down 6 to free a strip for the total, except a rule on the band's top edge,
    // which stays above it. The band grows by the same 6 at the end.
    for (Elemento& e : s->elementos)
        if (e.tipo != TipoElemento::Linha || e.y > 0)
            e.y += 6;
    Elemento r;
    r.texto = rotulo;
    // The label ends 1 before the total begins: with x at 186.7 it runs from 156.7 to 185.7.
    r.x = x - 30;
    r.y = 1;
    r.largura = 29;
    r.altura = 4;
    r.fonte.tamanho = 8;
    r.fonte.negrito = true;
    r.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    // Copied once the label is styled, so the sum shares its row, bold font and alignment.
    Elemento t = r;
    t.tipo = TipoElemento::Soma;
    t.nome = QStringLiteral("ppTotal") + campo;
    t.texto.clear();
    t.campo = campo;
    t.formato = formato;
    t.x = x;
    t.largura = largura;
    s->elementos << r << t;
    s->altura += 6;
}

// Columns with no field print their caption over an empty column.
void semCampoNoDetalhe(LayoutRelatorio& l)
{
    Banda* d = l.banda(TipoBanda::Detalhe);
    // Sum elements stay even without a field; any other element without one goes, ruled lines
    // included.
    d->elementos.removeIf([](const Elemento& e) { return e.tipo != TipoElemento::Soma && e.campo.isEmpty(); });
}

} // namespace

// Doubles as the list of letters AbreAnexoXXVI accepts, matched exactly, so a lower-case c is
// refused. Each letter but C has its own row in kFormas; one added here without a row would print
// as COMPRA.
const QStringList& OrigensAquisicao()
{
    static const QStringList o = {QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("F"), QStringLiteral("P"),
                                  QStringLiteral("O"), QStringLiteral("S"), QStringLiteral("U"), QStringLiteral("L"),
                                  QStringLiteral("E"), QStringLiteral("M"), QStringLiteral("I")};
    return o;
}

QString FormaAquisicao(const QString& origem)
{
    const QString o = origem.trimmed().toUpper();
    for (const auto& f : kFormas)
        if (o == QLatin1String(f[0]))
            return QString::fromUtf8(f[1]);
    return QStringLiteral("COMPRA");
}

// Checks the letters before any SQL is sent and puts markers, not the letters, into the IN list: C
// and D give :ORIGEM0, :ORIGEM1. Without letters the condition is left out, so assets with a null
// origin appear too. Ticking C does not bring them, since null matches no IN list, although they
// print as COMPRA.
void AbreAnexoXXVI(app::TClientDataSet& cds, const PedidoAnexoPeriodo& p, const QStringList& origens)
{
    QStringList marcas;
    for (int i = 0; i < origens.size(); ++i) {
        if (!OrigensAquisicao().contains(origens.at(i)))
            throw EEvError(QStringLiteral("Tipo de movimento inválido: \"%1\".").arg(origens.at(i)));
        marcas << QStringLiteral(":ORIGEM") + QString::number(i);
    }
    // The table's texts enter the SQL as quoted literals, so none may hold an apostrophe, and the
    // cast leaves them 30 characters.
    QString forma = QStringLiteral("CASE UPPER(B.ORIG_PAT)");
    for (const auto& f : kFormas)
        forma
            += QStringLiteral(" WHEN '") + QLatin1String(f[0]) + QStringLiteral("' THEN '") + QString::fromUtf8(f[1]) + u'\'';
    forma += QStringLiteral(" ELSE 'COMPRA' END");
    // an asset without a purchase commitment prints its movement's own value and number
    QString sql
        = QStringLiteral("SELECT DISTINCT CAST(") + forma + QStringLiteral(" AS VARCHAR(30)) AS FORMA, ")
          + QLatin1String(kRegistro)
          + QStringLiteral(", B.DISCR_PAT, A.DATA_MOV, COALESCE(E.VADEM_PTE, A.VALOR_MOV) AS VALOR_MOV, "
                           "COALESCE(E.NEMPG_PTE, B.NEMPG_PAT) AS NEMPG_PAT, B.PROCLIC_PAT ")
          + QLatin1String(kJuncaoBem)
          + QStringLiteral("LEFT JOIN PT_CADPAT_EMPEN E ON E.CODIGO_PAT_PTE = B.CODIGO_PAT AND E.DB IS NOT DISTINCT FROM B.DB "
                           "WHERE A.TIPO_MOV = 'A' AND A.DATA_MOV BETWEEN :DE AND :ATE");
    if (p.entidade != 0)
        sql += QStringLiteral(" AND D.EMPRESA_DES = :EMPRESA");
    if (!marcas.isEmpty())
        sql += QStringLiteral(" AND UPPER(B.ORIG_PAT) IN (") + marcas.join(QStringLiteral(", ")) + u')';
    // Date, REG and NEMPG_PAT, by position. With DISTINCT the sort keys have to be selected
    // columns, and a column inserted before them shifts these numbers.
    sql += QStringLiteral(" ORDER BY 4, 2, 6");
    abre(cds, sql, p, origens);
}

void AbreAnexoXXVII(app::TClientDataSet& cds, const PedidoAnexoPeriodo& p)
{
    // a write-off whose reason is missing still prints
    QString sql
        = QStringLiteral("SELECT R.DESCRICAO_BAI AS MOTIVO_BAIXA, ") + QLatin1String(kRegistro)
          + QStringLiteral(", B.DISCR_PAT, A.VALOR_MOV, A.DATA_MOV ") + QLatin1String(kJuncaoBem)
          + QStringLiteral("LEFT JOIN PT_CADBAI R ON R.CODIGO_BAI = A.CODIGO_BAI_MOV AND R.DB IS NOT DISTINCT FROM A.DB "
                           "WHERE A.TIPO_MOV = 'B' AND A.DATA_MOV BETWEEN :DE AND :ATE");
    if (p.entidade != 0)
        sql += QStringLiteral(" AND D.EMPRESA_DES = :EMPRESA");
    // Without DISTINCT the movement's key can close the sort, which fixes the order of write-offs
    // with equal date and REG.
    sql += QStringLiteral(" ORDER BY A.DATA_MOV, 2, A.PK_PT_MOVBEM");
    abre(cds, sql, p);
}

LayoutRelatorio LayoutAnexoXXVI()
{
    const QList<ColunaAnexo> colunas{col("Forma de Arquisição", "FORMA", 36),
                                     col("Registro Patrimonial", "REG", 30),
                                     col("Identificação", "DISCR_PAT", 100, {}, Qt::AlignLeft, true),
                                     col("Dt.Aquis.", "DATA_MOV", 20, QStringLiteral("dd/mm/yyyy"), Qt::AlignHCenter),
                                     col("Valor R$", "VALOR_MOV", 28, QStringLiteral("#,0.00;-#,0.00"), Qt::AlignRight),
                                     col("Nº NE", "NEMPG_PAT", 20, QStringLiteral("#000000"), Qt::AlignHCenter),
                                     col("Procedimento Licitatório", "PROCLIC_PAT", 50.3)};
    LayoutRelatorio l = LayoutAnexo(
        {QStringLiteral("XXVI"), 26},
        {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas a Bens Móveis e Imóveis Adquiridos")},
        colunas, QStringLiteral("anexoXXVI"));
    // Placed under the value column: the four columns before it take 36 + 30 + 100 + 20 = 186, and
    // an inset of 0.7 on both sides leaves 26.6 of its 28. A width changed in the list above must
    // change here too.
    totalNoSumario(l, QStringLiteral("TOTAL:"), QStringLiteral("VALOR_MOV"), QStringLiteral("###,###,###,##0.00"),
                   36 + 30 + 100 + 20 + 0.7, 28 - 1.4);
    return l;
}

LayoutRelatorio LayoutAnexoXXVII()
{
    const QString valor = QStringLiteral("$#,0.00;-$#,0.00");
    LayoutRelatorio l = LayoutAnexo(
        {QStringLiteral("XXVII"), 27},
        {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas a Bens Móveis e Imóveis Baixados")},
        {col("Motivo Baixa", "MOTIVO_BAIXA", 60, {}, Qt::AlignLeft, true), col("Registro Patrimonial", "REG", 30),
         col("Identificação", "DISCR_PAT", 105, {}, Qt::AlignLeft, true), col("Lotação", "", 25),
         col("Procedimento\nLicitatório", "", 30), col("Valor", "VALOR_MOV", 34.3, valor, Qt::AlignRight)},
        QStringLiteral("anexoXXVII"));
    semCampoNoDetalhe(l);
    // The same placing as in XXVI: the five columns before the value take 250, so the sum starts
    // at 250.7 and is 32.9 wide.
    totalNoSumario(l, QStringLiteral("Total:"), QStringLiteral("VALOR_MOV"), valor, 60 + 30 + 105 + 25 + 30 + 0.7, 34.3 - 1.4);
    return l;
}

} // namespace orvek::anexos
