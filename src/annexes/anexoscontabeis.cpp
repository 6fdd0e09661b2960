/*
 * Builds the page layout and the SQL text of nine monthly accounting annexes, and marks which
 * trial balance rows count towards the totals. A caller looks up an annex by its roman numeral
 * with MembroContabilDe, gets the bands from the entry's layout function and the query from
 * ConsultaContabil. The two halves meet only by name: the aliases a query selects must match the
 * field names its layout prints. Annexes II and III need one more step between query and print, in
 * which MarcaTotaisBalancete fills the TOT* columns that the query creates as zeros and the layout
 * sums. kValoresBalancete drives all three of those places, so a money column is added or renamed
 * there first.
 */
#include "annexes/anexoscontabeis.h"

#include "app/dataset/clientdataset.h"

#include <QSet>

namespace orvek::anexos {

using namespace relatorio;

namespace {

const Qt::Alignment kEsq = Qt::AlignLeft;
const Qt::Alignment kDir = Qt::AlignRight;
const Qt::Alignment kCen = Qt::AlignHCenter;

QString valor()
{
    // The second section gives negative values a leading minus. Commas and dots stand for the
    // group and decimal marks, not for the printed characters: 13200.5 comes out as 13.200,50.
    return QStringLiteral("#,0.00;-#,0.00");
}
QString data()
{
    return QStringLiteral("dd/mm/yyyy");
}

// Titles are decoded as UTF-8 because they carry accents, while field names are plain column
// aliases and go through Latin-1. The field must be spelled exactly as the alias in the annex's
// query.
ColunaAnexo col(const char* titulo, const char* campo, double largura, const QString& formato, Qt::Alignment a,
                bool memo = false)
{
    return ColunaAnexo{QString::fromUtf8(titulo), QString::fromLatin1(campo), largura, formato, a, memo};
}

// The width left between two side margins of 6.35 mm. On a page 297 mm wide that is 297 - 12.7 =
// 284.3, which is also what the column widths of every layout here add up to, so widening one
// column means narrowing another.
double larguraUtil(const LayoutRelatorio& l)
{
    return l.tamanhoPaginaMm().width() - 2 * 6.35;
}

// A bold caption in the summary (or a footer) with the sums of some columns under it.
void linhaDeSomas(Banda& banda, const QString& rotulo, const QList<ColunaAnexo>& colunas, const QStringList& somados,
                  const QString& prefixoCampo, const QString& formato, EscopoSoma escopo, double y)
{
    // x is the left edge of the current column and grows by the full width of every column, summed
    // or not. That keeps each sum under its own column, whatever lies between them.
    double x = 0;
    bool rotuloPosto = false;
    for (const ColunaAnexo& c : colunas) {
        const int i = somados.indexOf(c.campo);
        if (i >= 0) {
            // The caption is placed once, right-aligned in the space to the left of the first
            // summed column. In annex IV that column starts at 22 + 80 = 102, so the caption is
            // 100.6 wide. If the first column of all were summed, x would be 0 and the minimum
            // width of 1 would apply.
            if (!rotuloPosto) {
                Elemento r;
                r.texto = rotulo;
                r.x = 0.7;
                r.y = y;
                r.largura = qMax(1.0, x - 1.4);
                r.altura = 4;
                r.fonte.tamanho = 7;
                r.fonte.negrito = true;
                r.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
                banda.elementos << r;
                rotuloPosto = true;
            }
            Elemento s;
            s.tipo = TipoElemento::Soma;
            // The name depends on the band as well as the scope, so the footer's sums and the
            // summary's sums over the same field get different names within one layout. The trial
            // balance footer uses the report scope too, which makes its "Pagina" sums running
            // totals and not totals of one page.
            s.nome = QStringLiteral("ppSoma")
                     + (escopo == EscopoSoma::Relatorio && banda.tipo == TipoBanda::Sumario ? QStringLiteral("Total")
                                                                                            : QStringLiteral("Pagina"))
                     + c.campo;
            // The prefix lets a sum read another field than the one printed above it: with "TOT",
            // the column DEBITOMES is summed from TOTDEBITOMES. With an empty prefix the printed
            // column itself is summed.
            s.campo = prefixoCampo + c.campo;
            s.escopo = escopo;
            s.formato = formato;
            s.x = x + 0.7;
            s.y = y;
            s.largura = c.largura - 1.4;
            s.altura = 4;
            s.fonte.tamanho = 7;
            s.fonte.negrito = true;
            s.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
            banda.elementos << s;
        }
        x += c.largura;
    }
}

// Moves the summary's own elements down to make room for a line of totals over them.
void abreEspacoNoSumario(LayoutRelatorio& l, double altura)
{
    // The layout must already have a summary band, since the pointer is used unchecked. Call this
    // before adding the totals line: elements already in the band move down, and a totals line
    // added earlier would move with them. A rule at the very top (y of 0) stays where it is and so
    // ends up above the totals.
    Banda* s = l.banda(TipoBanda::Sumario);
    for (Elemento& e : s->elementos)
        if (e.tipo != TipoElemento::Linha || e.y > 0)
            e.y += altura;
    s->altura += altura;
}

// --- II and III ----------------------------------------------------------------------------

QList<ColunaAnexo> colunasBalancete(const char* sistema)
{
    // The account column is built by hand because its title is joined at run time with the name of
    // the system, while col() takes a literal. The eight money columns use the names listed in
    // kValoresBalancete. The widths are 92.3 + 8 * 24 = 284.3.
    return {
        ColunaAnexo{QStringLiteral("Dadire Analíticas e \nSintéticas do Sistema\n") + QString::fromUtf8(sistema),
                    QStringLiteral("CONTA"),
                    92.3,
                    {},
                    kEsq,
                    true},
        col("Saldo do Mês Anterior (R$)\nDevedor", "SALDOINICIALDEBITO", 24, valor(), kDir),
        col("Saldo do Mês Anterior (R$)\nCredor", "SALDOINICIALCREDITO", 24, valor(), kDir),
        col("Movimento a Débito (R$)\nNo Mês", "DEBITOMES", 24, valor(), kDir),
        col("Movimento a Débito (R$)\nAté o Mês", "DEBITOATE", 24, valor(), kDir),
        col("Movimento a Crédito (R$)\nNo Mês", "CREDITOMES", 24, valor(), kDir),
        col("Movimento a Crédito (R$)\nAté o Mês", "CREDITOATE", 24, valor(), kDir),
        col("Saldo para o Mês Seguinte (R$)\nDevedor", "SALDOFINALDEBITO", 24, valor(), kDir),
        col("Saldo para o Mês Seguinte (R$)\nCredor", "SALDOFINALCREDITO", 24, valor(), kDir),
    };
}

// Starts from the common annex layout and rearranges it for the trial balances: date and page
// number go to the header, the footer becomes a rule with running totals, and the summary gets the
// grand total. Both lines sum the TOT* fields, because the listing holds parent accounts next to
// their children and a plain sum of the money columns would count the same amount several times.
LayoutRelatorio layoutBalancete(const NomesAnexo& nomes, const char* titulo, const char* sistema)
{
    const QList<ColunaAnexo> colunas = colunasBalancete(sistema);
    LayoutRelatorio l = LayoutAnexo(nomes, {QString::fromUtf8(titulo)}, colunas, QStringLiteral("anexo") + nomes.romano);
    QStringList somados;
    for (const char* v : kValoresBalancete)
        somados << QString::fromLatin1(v);
    const QString formato = QStringLiteral("###,###,###,##0.00");

    // these two show the print date and the page count in the header, the running totals
    // ("SOMA:") at the foot of every page
    Banda* cab = l.banda(TipoBanda::CabecalhoPagina);
    Banda* rod = l.banda(TipoBanda::RodapePagina);
    // The elements are copied by value into the header before the footer is cleared, because
    // clearing destroys the originals. Other footer elements are not carried over. Setting y to 0
    // puts the copies on the header's top line, and their horizontal position is kept.
    for (const Elemento& e : std::as_const(rod->elementos))
        if (e.tipo == TipoElemento::DataHora || e.tipo == TipoElemento::NumeroPagina) {
            Elemento c = e;
            c.y = 0;
            cab->elementos << c;
        }
    rod->elementos.clear();
    Elemento linha;
    linha.tipo = TipoElemento::Linha;
    linha.largura = larguraUtil(l);
    linha.altura = 0.4;
    rod->elementos << linha;
    // Placed at 0.8 so that the sums start below the rule, which is 0.4 high.
    linhaDeSomas(*rod, QStringLiteral("SOMA:"), colunas, somados, QStringLiteral("TOT"), formato, EscopoSoma::Relatorio, 0.8);

    // The order matters: room is opened first, then the totals are written into it. A line at y 1
    // with height 4 ends at 5, inside the 6 that were opened.
    abreEspacoNoSumario(l, 6);
    linhaDeSomas(*l.banda(TipoBanda::Sumario), QStringLiteral("TOTAL GERAL:"), colunas, somados, QStringLiteral("TOT"),
                 formato, EscopoSoma::Relatorio, 1);
    return l;
}

LayoutRelatorio layoutII()
{
    return layoutBalancete({QStringLiteral("II"), 2}, "Balancete de Verificação do Sistema Financeiro", "Financeiro");
}

LayoutRelatorio layoutIII()
{
    return layoutBalancete({QStringLiteral("III"), 3}, "Balancete de Verificação do Sistema Orçamentário", "Orçamentário");
}

// --- IV, V and VI ----------------------------------------------------------------------------

LayoutRelatorio layoutRepasses(const NomesAnexo& nomes, const char* titulo, const char* campoData, bool total)
{
    // Shared by annexes IV and V, which differ in the date field and in whether a total is
    // printed. The date name comes from the caller because the two queries read it from different
    // tables: DATAE for transfers granted, DTLAN for transfers received.
    const QList<ColunaAnexo> colunas{
        col("Data", campoData, 22, data(), kCen), col("Entidade Beneficiária", "ENTIDADE", 80, {}, kEsq, true),
        col("Valor", "VALOR", 30, valor(), kDir), col("Finalidade", "FINALIDADE", 70, {}, kEsq, true),
        col("Fundamento Legal", "FUNDAMENTO", 82.3, {}, kEsq, true)};
    LayoutRelatorio l = LayoutAnexo(nomes, {QString::fromUtf8(titulo)}, colunas, QStringLiteral("anexo") + nomes.romano);
    if (total) {
        abreEspacoNoSumario(l, 6);
        // The rows here are separate transfers and not a tree of accounts, so VALOR is summed
        // directly, with no prefix and no marking step beforehand.
        linhaDeSomas(*l.banda(TipoBanda::Sumario), QStringLiteral("Total: "), colunas, {QStringLiteral("VALOR")}, {},
                     valor(), EscopoSoma::Relatorio, 1);
    }
    return l;
}

LayoutRelatorio layoutIV()
{
    return layoutRepasses({QStringLiteral("IV"), 4},
                          "Demonstrativo Analítico das Ocorrências Mensais Relativas aos Repasses Concedidos", "DATAE", true);
}

LayoutRelatorio layoutV()
{
    return layoutRepasses({QStringLiteral("V"), 5}, "Demonstrativo Analítico dos Repasses Recebidos", "DTLAN", false);
}

LayoutRelatorio layoutVI()
{
    const NomesAnexo nomes{QStringLiteral("VI"), 6};
    // The amounts keep the sign they have in the accounting tables, unlike the trial balances,
    // which split them into debtor and creditor columns. A credit balance therefore prints as
    // negative, both in its row and in the totals line.
    const QList<ColunaAnexo> colunas{col("Identificação Individualizada", "IDENTIFICACAO", 124.3, {}, kEsq, true),
                                     col("Saldo Mês Anterior (R$)", "SALDO_INICIAL", 40, valor(), kDir),
                                     col("Retenções no Mês (R$)", "RETENCOES", 40, valor(), kDir),
                                     col("Recolhimento no Mês (R$)", "RECOLHIMENTOS", 40, valor(), kDir),
                                     col("Saldo até o Mês (R$)", "SALDO_FINAL", 40, valor(), kDir)};
    LayoutRelatorio l = LayoutAnexo(
        nomes,
        {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas a Receitas e Despesas Extra-Orçamentárias")},
        colunas, QStringLiteral("anexoVI"));
    abreEspacoNoSumario(l, 6);
    linhaDeSomas(*l.banda(TipoBanda::Sumario), QStringLiteral("TOTAIS: "), colunas,
                 {QStringLiteral("SALDO_INICIAL"), QStringLiteral("RETENCOES"), QStringLiteral("RECOLHIMENTOS"),
                  QStringLiteral("SALDO_FINAL")},
                 {}, QStringLiteral("###,###,##0.00"), EscopoSoma::Relatorio, 1);
    return l;
}

// --- IX and X -------------------------------------------------------------------------------

LayoutRelatorio layoutIX()
{
    // The pattern "#000000" pads commitment numbers to six digits, so 45 prints as 000045. PRAZO
    // has no date format because its value reaches the query as text.
    return LayoutAnexo(
        {QStringLiteral("IX"), 9},
        {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas a Adiantamentos Concedidos")},
        {col("Nº Empenho", "NEMPG", 25, QStringLiteral("#000000"), kCen), col("Data", "DATA_EMPENHO", 22, data(), kCen),
         col("Beneficiário", "BENEFICIARIO", 112.3, {}, kEsq, true), col("Elemento Despesa", "ELEMENTO_DESPESA", 35, {}, kCen),
         col("Valor R$", "VALOR", 30, valor(), kDir), col("Data Recebimento", "DATA_RECEBIMENTO", 25, data(), kCen),
         col("Prazo Prestação de Dadire", "PRAZO", 35, {}, kCen)},
        QStringLiteral("anexoIX"));
}

LayoutRelatorio layoutX()
{
    const NomesAnexo nomes{QStringLiteral("X"), 10};
    LayoutRelatorio l = LayoutAnexo(
        nomes, {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas a Diárias Concedidas")},
        {col("Nº Empenho", "NEMPG", 22, QStringLiteral("#000000"), kCen), col("Data", "DATA_EMPENHO", 20, data(), kCen),
         col("Valor R$", "VALOR", 26, valor(), kDir), col("Beneficiário", "BENEFICIARIO", 55, {}, kEsq, true),
         col("Localidade/Destino", "DESTINO", 40, {}, kEsq, true), col("Motivo Viagem", "MOTIVO", 63.3, {}, kEsq, true),
         col("Período Viagem", "DATASAIDA", 40, data(), kCen),
         col("Qtde. Diárias", "DIARIAS", 18, QStringLiteral("#,0.0"), kDir)},
        QStringLiteral("anexoX"));
    // the trip's period: departure "à" return in one column
    Banda* d = l.banda(TipoBanda::Detalhe);
    // Splits the single "Período Viagem" column in three: departure, the word "à" and return. The
    // 5 in the middle is taken off first and the rest is halved, so a width of 40 would give 17.5
    // + 5 + 17.5 and the column keeps its outer edges. DATARETORNO thus has no column entry of its
    // own, though the query must still supply it.
    for (int i = 0; i < d->elementos.size(); ++i) {
        Elemento& saida = d->elementos[i];
        if (saida.campo != QLatin1String("DATASAIDA"))
            continue;
        const double x = saida.x;
        const double largura = saida.largura;
        saida.largura = (largura - 5) / 2;
        Elemento a;
        a.texto = QStringLiteral("à");
        a.x = x + saida.largura;
        a.y = saida.y;
        a.largura = 5;
        a.altura = saida.altura;
        a.fonte = saida.fonte;
        a.alinhamento = Qt::AlignHCenter | Qt::AlignVCenter;
        // Copied after the departure element has been narrowed, so both dates have the same width,
        // font and height. Everything needed from saida has to be read before the insertions
        // below, because inserting into the list may move its elements and leave that reference
        // dangling. For the same reason the loop ends right after them.
        Elemento retorno = saida;
        retorno.nome = QStringLiteral("ppDATARETORNOX");
        retorno.campo = QStringLiteral("DATARETORNO");
        retorno.x = a.x + 5;
        d->elementos.insert(i + 1, a);
        d->elementos.insert(i + 2, retorno);
        break;
    }
    return l;
}

// --- XXI and XXII ---------------------------------------------------------------------------

LayoutRelatorio layoutXXI()
{
    return LayoutAnexo(
        {QStringLiteral("XXI"), 21},
        {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas a Alterações de Convênios")},
        {col("Tipo Alteração/N.º", "TIPO", 35, {}, kEsq, true),
         col("Nº Convênio", "NUMCONV", 22, QStringLiteral("#000000"), kCen),
         col("Identificação do Convênio", "IDENT", 50, {}, kEsq, true), col("Motivo", "MOTIVO", 109.3, {}, kEsq, true),
         col("Vigência", "VIGENCIA", 20, data(), kCen), col("Valor R$", "VALOR", 28, valor(), kDir),
         col("N.º NE", "NEMPG", 20, QStringLiteral("#000000"), kCen)},
        QStringLiteral("anexoXXI"));
}

LayoutRelatorio layoutXXII()
{
    // Granted and received amounts have a column each. The query fills one of them and sets the
    // other to zero, so one row never carries both movements.
    return LayoutAnexo(
        {QStringLiteral("XXII"), 22},
        {QStringLiteral(
            "Demonstrativo Analítico das Ocorrências Mensais Relativas a Transfêrencias de Convênios - Recebidas e Concedidas")},
        {col("N.º Convênio", "NUMCONV", 30, QStringLiteral("#000000"), kCen),
         col("Identificação do Convênio", "NOME", 110.3, {}, kEsq, true),
         col("Valor Transferência Concedida R$", "VALOR_CONCEDIDO", 50, valor(), kDir),
         col("Valor Transferência Recebida R$", "VALOR_RECEBIDO", 50, valor(), kDir), col("Data", "DATAE", 44, data(), kCen)},
        QStringLiteral("anexoXXII"));
}

// The numeral is the lookup key and must be the same text that ConsultaContabil compares with. The
// flag is false for II to VI, whose errors reach the screen unchanged, and true for IX to XXII,
// whose messages are wrapped with the annex number. A new annex needs an entry here, a layout
// function and a query branch.
const MembroContabil kMembros[] = {
    {{QStringLiteral("II"), 2}, false, layoutII},     {{QStringLiteral("III"), 3}, false, layoutIII},
    {{QStringLiteral("IV"), 4}, false, layoutIV},     {{QStringLiteral("V"), 5}, false, layoutV},
    {{QStringLiteral("VI"), 6}, false, layoutVI},     {{QStringLiteral("IX"), 9}, true, layoutIX},
    {{QStringLiteral("X"), 10}, true, layoutX},       {{QStringLiteral("XXI"), 21}, true, layoutXXI},
    {{QStringLiteral("XXII"), 22}, true, layoutXXII},
};

// The month and the exercise of a date column.
QString doMes(const QString& coluna)
{
    // The condition starts with a space but without AND, so the text before it must end in WHERE
    // or AND. Both parameters are always present in it.
    return QStringLiteral(" EXTRACT(MONTH FROM ") + coluna + QStringLiteral(") = :MES AND EXTRACT(YEAR FROM ") + coluna
           + QStringLiteral(") = :ANO");
}

QString daEntidade(const PedidoContabil& p, const QString& coluna)
{
    // This one does start with AND, so it can only follow another condition. For entity 0 the
    // result is empty and the finished SQL then has no :EMPRESA parameter at all.
    return p.entidade != 0 ? QStringLiteral(" AND ") + coluna + QStringLiteral(" = :EMPRESA") : QString();
}

// Annexes II and III: one row per account of the month with its year-to-date movement.
QString consultaBalancete(const PedidoContabil& p, bool orcamentario)
{
    // Splits a signed balance into two columns that are never negative: a positive sum is a debtor
    // balance, a negative one is a creditor balance with its sign removed. A sum of -175000 gives
    // 0 as debtor and 175000 as creditor. The sign is tested after summing, so in a consolidated
    // listing entities with +100 and -30 in one account give a debtor balance of 70, not 100
    // against 30.
    auto lado = [](const char* coluna, bool devedor) -> QString {
        const QString soma = QStringLiteral("SUM(A.") + QLatin1String(coluna) + u')';
        return devedor ? QStringLiteral("ROUND(CASE WHEN ") + soma + QStringLiteral(" > 0 THEN ") + soma
                             + QStringLiteral(" ELSE 0 END, 2)")
                       : QStringLiteral("ROUND(CASE WHEN ") + soma + QStringLiteral(" < 0 THEN -") + soma
                             + QStringLiteral(" ELSE 0 END, 2)");
    };
    // DEBITOATE and CREDITOATE come from a subquery with one row per account, which the join
    // repeats for every month row of that account. MAX takes that value once, where SUM would
    // multiply it by the number of entities. The monthly columns do come one per row and are
    // summed.
    QString sql
        = QStringLiteral(
              "SELECT B.BALCO, B.TITCO, B.D_C, CAST(B.BALCO || ' - ' || COALESCE(B.TITCO, '') AS VARCHAR(120)) AS CONTA, ")
          + lado("SALDO_INICIAL", true) + QStringLiteral(" AS SALDOINICIALDEBITO, ") + lado("SALDO_INICIAL", false)
          + QStringLiteral(
              " AS SALDOINICIALCREDITO, ROUND(SUM(A.DEBIT), 2) AS DEBITOMES, ROUND(MAX(T.DEBITOATE), 2) AS DEBITOATE, "
              "ROUND(SUM(A.CREDI), 2) AS CREDITOMES, ROUND(MAX(T.CREDITOATE), 2) AS CREDITOATE, ")
          + lado("SALDO_FINAL", true) + QStringLiteral(" AS SALDOFINALDEBITO, ") + lado("SALDO_FINAL", false)
          + QStringLiteral(" AS SALDOFINALCREDITO");
    // Creates the TOT* columns in the result set so that MarcaTotaisBalancete has fields to write
    // to. They start at zero, so a row that is not marked adds nothing.
    for (const char* v : kValoresBalancete)
        sql += QStringLiteral(", CAST(0 AS NUMERIC(18, 2)) AS TOT") + QLatin1String(v);
    // the year to date from the first month (the opening, month 0, is no movement)
    sql += QStringLiteral(
               " FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
               "LEFT JOIN (SELECT S.BALCO, SUM(S.DEBIT) AS DEBITOATE, SUM(S.CREDI) AS CREDITOATE FROM CONPLA_TCE_MES S "
               "WHERE S.MES BETWEEN 1 AND :MES")
           + daEntidade(p, QStringLiteral("S.UG"))
           + QStringLiteral(" GROUP BY S.BALCO) T ON T.BALCO = A.BALCO "
                            "WHERE A.MES = :MES")
           + daEntidade(p, QStringLiteral("A.UG"));
    // The analytic option has no effect on annex III. Annex II without it has no group filter and
    // lists the accounts of every group. With it, the indicator stored with the month wins over
    // the one in the chart of accounts, which is used only when the month has none.
    if (orcamentario)
        sql += QStringLiteral(" AND B.GRUPO = 'O'");
    else if (p.analiticas)
        sql += QStringLiteral(" AND B.GRUPO = 'P' AND COALESCE(A.ISF, B.IDENTIFICADOR_SUP_FINAN) = 'F'");
    // Title and nature are part of the grouping, so an account registered under two titles yields
    // two rows with the same amounts. MarcaTotaisBalancete relies on the account code to count
    // such a class once.
    sql += QStringLiteral(" GROUP BY B.BALCO, B.TITCO, B.D_C ORDER BY B.BALCO, B.TITCO, B.D_C");
    return sql;
}

} // namespace

// The result points into the constant table, so it stays valid for the whole run and the caller
// must not delete it. The numeral has to match exactly, including upper case.
const MembroContabil* MembroContabilDe(const QString& romano)
{
    for (const MembroContabil& m : kMembros)
        if (m.nomes.romano == romano)
            return &m;
    return nullptr;
}

// Returns only the text; binding the parameters is left to the caller. A numeral without a branch
// gives an empty string. The numerals handled are the same as in kMembros.
QString ConsultaContabil(const QString& romano, const PedidoContabil& p)
{
    if (romano == QLatin1String("II"))
        return consultaBalancete(p, false);
    if (romano == QLatin1String("III"))
        return consultaBalancete(p, true);
    // Grouping by PKEMP keeps two commitments to the same beneficiary on the same day as two
    // lines, although PKEMP itself is not selected. The legal basis is cut to 255 characters and
    // reduced with MIN because it is not part of the grouping.
    if (romano == QLatin1String("IV"))
        return QStringLiteral("SELECT A.DATAE, F.NOME AS ENTIDADE, SUM(A.VADEM) AS VALOR, C.TITCO AS FINALIDADE, "
                              "MIN(SUBSTRING(A.PRODU FROM 1 FOR 255)) AS FUNDAMENTO "
                              "FROM DESPES A INNER JOIN DESDIS B ON B.PK_DESDIS = A.FK_DESDIS "
                              "INNER JOIN TABEMPRESA E ON E.EMPRESA = B.EMPRESA AND E.DB = B.DB "
                              "LEFT JOIN CONPLA C ON C.PK_CONPLA = B.FK_CONPLA "
                              "LEFT JOIN DESFOR F ON F.PK_DESFOR = A.FK_DESFOR WHERE")
               + doMes(QStringLiteral("A.DATAE")) + QStringLiteral(" AND B.EXTRA = 'S' AND B.BALCO LIKE '3237%'")
               + daEntidade(p, QStringLiteral("B.EMPRESA"))
               + QStringLiteral(" GROUP BY A.DATAE, F.NOME, C.TITCO, A.PKEMP ORDER BY A.DATAE, A.PKEMP");
    // Here the history text is in the grouping, so entries of one day, entity and history add up
    // to a single line, while different histories stay apart.
    if (romano == QLatin1String("V"))
        return QStringLiteral(
                   "SELECT A.DTLAN, E.NOME AS ENTIDADE, SUM(A.VAREC) AS VALOR, C.TITCO AS FINALIDADE, A.HISTO AS FUNDAMENTO "
                   "FROM RECEIT A INNER JOIN RECDIS B ON B.FICHA = A.FICHA AND B.DB = A.DB "
                   "LEFT JOIN TRANSFENTIDADE X ON X.PK_TRANSFENTIDADE = A.FK_TRANSFENTIDADE "
                   "LEFT JOIN TABEMPRESA E ON E.EMPRESA = X.ENTIDADEDESTINO AND E.DB = A.DB "
                   "LEFT JOIN CONPLA C ON C.PK_CONPLA = B.FK_CONPLA WHERE")
               + doMes(QStringLiteral("A.DTLAN")) + QStringLiteral(" AND B.EXTRA = 'S' AND B.BALCO LIKE '3237%'")
               + daEntidade(p, QStringLiteral("B.EMPRESA"))
               + QStringLiteral(" GROUP BY A.DTLAN, E.NOME, C.TITCO, A.HISTO ORDER BY A.DTLAN, E.NOME");
    // Credits are shown as withholdings and debits as payments, so a signed balance of -5000 with
    // 300 withheld and 0 paid closes at -5300. The separate ')' closes the account subquery before
    // the entity condition is added; without it that condition would land inside the subquery.
    if (romano == QLatin1String("VI"))
        // one line per account: the consolidated print adds the entities' balances together
        return QStringLiteral(
                   "SELECT CAST(B.BALCO || ' - ' || COALESCE(B.TITCO, '') AS VARCHAR(120)) AS IDENTIFICACAO, "
                   "SUM(A.SALDO_INICIAL) AS SALDO_INICIAL, SUM(A.CREDI) AS RETENCOES, SUM(A.DEBIT) AS RECOLHIMENTOS, "
                   "SUM(A.SALDO_FINAL) AS SALDO_FINAL "
                   "FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
                   "WHERE A.MES = :MES AND A.BALCO IN (SELECT X.BALCO_TCE FROM EXTRA X WHERE X.BALCO_TCE IS NOT NULL")
               + u')' + daEntidade(p, QStringLiteral("A.UG")) + QStringLiteral(" GROUP BY B.BALCO, B.TITCO ORDER BY B.BALCO");
    // The COALESCE calls let commitments without an element or a sub-element through: comparing
    // NULL with '14' would give an unknown result and drop the row. The date of receipt is the
    // commitment date under a second alias.
    if (romano == QLatin1String("IX"))
        return QStringLiteral("SELECT C.NEMPG, C.DATAE AS DATA_EMPENHO, F.NOME AS BENEFICIARIO, C.CATEC AS ELEMENTO_DESPESA, "
                              "C.VADEM AS VALOR, C.DATAE AS DATA_RECEBIMENTO, CAST(:PRAZO AS VARCHAR(10)) AS PRAZO "
                              "FROM ADIANTAMENTO B INNER JOIN DESPES C ON C.PKEMP = B.PKEMP AND C.DB = B.DB "
                              "INNER JOIN DESDIS D ON D.PK_DESDIS = C.FK_DESDIS "
                              "LEFT JOIN DESFOR F ON F.CODIF = C.CODIF AND F.DB = C.DB WHERE")
               + doMes(QStringLiteral("C.DATAE"))
               + QStringLiteral(" AND C.TPEM = 'AD' AND COALESCE(C.ELEMENTO, '') <> '14' "
                                "AND NOT (COALESCE(C.ELEMENTO, '') = '36' AND COALESCE(C.DESDOBRO, '') = '46')")
               + daEntidade(p, QStringLiteral("D.EMPRESA")) + QStringLiteral(" ORDER BY C.NEMPG");
    if (romano == QLatin1String("X")) {
        // These two tails are reused after several different select lists. Both refer to the outer
        // request A, so every subquery looks only at the trips or expenses of the request being
        // listed.
        const QString viagem = QStringLiteral(" FROM ADIANT_SOLIC_VIAGEM V WHERE V.IDSOLIC = A.IDSOLIC");
        const QString despesa = QStringLiteral(" FROM ADIANT_SOLIC_DESPESA S WHERE S.IDSOLIC = A.IDSOLIC");
        // a request paid by several liquidations prints once
        return QStringLiteral("SELECT DISTINCT D.EMPRESA, B.NEMPG, B.DATAE AS DATA_EMPENHO, "
                              "COALESCE((SELECT SUM(S.VLRLIBER)")
               + despesa + QStringLiteral("), 0) AS VALOR, F.NOME AS BENEFICIARIO, (SELECT FIRST 1 V.DESTINO") + viagem
               + QStringLiteral(
                   " ORDER BY V.DTCHEGADA DESC, V.HRCHEGADA DESC) AS DESTINO, SUBSTRING(A.FINALIDADE FROM 1 FOR 255) AS MOTIVO, "
                   "(SELECT FIRST 1 V.DTSAIDA")
               + viagem + QStringLiteral(" ORDER BY V.DTSAIDA, V.HRSAIDA) AS DATASAIDA, (SELECT MAX(V.DTCHEGADA)") + viagem
               + QStringLiteral(") AS DATARETORNO, (SELECT SUM(S.QUANT)") + despesa
               + QStringLiteral(") AS DIARIAS FROM ADIANT_SOLICITACAO A "
                                "INNER JOIN VIEWLIQ L ON L.IDSOLIC = A.IDSOLIC AND L.DB = A.DB "
                                "INNER JOIN DESPES B ON B.PK_DESPES = L.FK_DESPES "
                                "INNER JOIN DESDIS D ON D.PK_DESDIS = B.FK_DESDIS "
                                "LEFT JOIN DESFOR F ON F.CODIF = B.CODIF AND F.DB = B.DB WHERE")
               + doMes(QStringLiteral("B.DATAE")) + QStringLiteral(" AND B.CATEC LIKE '%3.3.90.14%'")
               + daEntidade(p, QStringLiteral("D.EMPRESA")) + QStringLiteral(" ORDER BY 1, 2");
    }
    // The commitment number is the one with the lowest key among those of the agreement. It stays
    // null when the agreement has none, and the amendment is still listed.
    if (romano == QLatin1String("XXI"))
        return QStringLiteral(
                   "SELECT CAST('Aditamento n.º ' || COALESCE(A.TERMO, '') AS VARCHAR(40)) AS TIPO, B.NUMCONV, B.NOME AS IDENT, "
                   "SUBSTRING(A.DESCRICAO FROM 1 FOR 255) AS MOTIVO, A.DTLAN AS VIGENCIA, A.VALOR, "
                   "(SELECT FIRST 1 E.NEMPG FROM DESPES E WHERE E.CONVENIO = A.CONVENIO AND E.DB = A.DB "
                   "ORDER BY E.PK_DESPES) AS NEMPG "
                   "FROM CADCONVADITAMENTO A INNER JOIN CADCONV B ON B.PK_CADCONV = A.FK_CADCONV WHERE")
               + doMes(QStringLiteral("A.DTLAN")) + daEntidade(p, QStringLiteral("B.EMPRESA"))
               + QStringLiteral(" ORDER BY A.DTLAN, B.NUMCONV, A.TERMO");
    // Money granted comes from expenses and money received from revenue, so each half casts a zero
    // for the column it cannot fill. UNION ALL takes its column names from the first half, which
    // is why the order uses positions: date, agreement number, then the granted amount descending,
    // so a granted line precedes a received one of the same day.
    if (romano == QLatin1String("XXII"))
        return QStringLiteral("SELECT B.NUMCONV, B.NOME, ROUND(SUM(A.VADEM), 2) AS VALOR_CONCEDIDO, "
                              "CAST(0 AS NUMERIC(18, 2)) AS VALOR_RECEBIDO, A.DATAE "
                              "FROM DESPES A INNER JOIN CADCONV B ON B.PK_CADCONV = A.FK_CADCONV WHERE")
               + doMes(QStringLiteral("A.DATAE")) + daEntidade(p, QStringLiteral("B.EMPRESA"))
               + QStringLiteral(
                   " GROUP BY B.NUMCONV, B.NOME, A.DATAE "
                   "UNION ALL "
                   "SELECT B.NUMCONV, B.NOME, CAST(0 AS NUMERIC(18, 2)), ROUND(SUM(A.VAREC), 2), A.DTLAN "
                   "FROM RECEIT A INNER JOIN CADCONV B ON B.PK_CADCONV = A.FK_CADCONV WHERE A.CONVENIO IS NOT NULL AND")
               + doMes(QStringLiteral("A.DTLAN")) + daEntidade(p, QStringLiteral("B.EMPRESA"))
               + QStringLiteral(" GROUP BY B.NUMCONV, B.NOME, A.DTLAN ORDER BY 5, 1, 3 DESC");
    return {};
}

// Run it after the query is open and before the report reads the sums. Values are copied and not
// accumulated, so a second run with the same option gives the same result. Unmarked rows are left
// untouched and keep the zero from the query.
void MarcaTotaisBalancete(app::TClientDataSet& cds, bool analiticas)
{
    static const QSet<QString> classes{QStringLiteral("10000"), QStringLiteral("20000"), QStringLiteral("30000"),
                                       QStringLiteral("40000"), QStringLiteral("50000"), QStringLiteral("60000"),
                                       QStringLiteral("70000"), QStringLiteral("80000")};
    QSet<QString> somadas;
    for (int i = 0; i < cds.recordCount(); ++i) {
        cds.setRecNo(i);
        // Five digits are enough to recognise a class row: "10000000000" becomes "10000", which is
        // in the set, while "11111010100" becomes "11111", which is not. Codes starting with 9 are
        // left out in both modes, since "90000" is not in the set and the analytic rule excludes
        // that digit.
        const QString balco = cds.value(QStringLiteral("BALCO")).toStringOrEmpty().trimmed().left(5);
        const bool classe = classes.contains(balco);
        // a class row listed twice (two titles of one account) adds once
        const bool soma = analiticas ? !classe && balco.left(1) != u'9' : classe && !somadas.contains(balco);
        if (!soma)
            continue;
        if (classe)
            somadas.insert(balco);
        cds.edit();
        for (const char* v : kValoresBalancete) {
            const QString c = QString::fromLatin1(v);
            const fb::Value x = cds.value(c);
            // A null amount is not copied, so its total column stays at zero.
            if (!x.isNull())
                cds.setValue(QStringLiteral("TOT") + c, x);
        }
        cds.post();
    }
    // The marks become part of the loaded data and do not remain as pending edits. The cursor then
    // goes back to the first row, since the loop left it on the last one.
    cds.mergeChangeLog();
    if (cds.recordCount() > 0)
        cds.first();
}

} // namespace orvek::anexos
