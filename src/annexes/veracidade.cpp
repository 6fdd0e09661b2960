/*
 * Builds the data and the page layout of the pension contributions statement. MontaVeracidade runs
 * two queries and returns two lists: `atuais`, with the requested exercise, the December before it
 * and, on request, the thirteenth month, and `anteriores`, with the exercises before the requested
 * one. LayoutVeracidade describes a main report grouped by entity and a sub-report for the earlier
 * exercises that ends with the signature. The two functions do not call each other; field names
 * such as VALOR_DEVIDO_UNICO tie them together, so a rename has to reach both the rows and the
 * column tables.
 */
#include "annexes/veracidade.h"

#include "annexes/layoutanexo.h"
#include "app/dataset/fdquery.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace orvek::anexos {

using namespace relatorio;

// Month 13 is the thirteenth salary, found at index 12. A month outside 1 to 13 gives an empty
// name instead of reading past the table. The names are plain ASCII, which is why fromLatin1 is
// enough here while the report captions go through fromUtf8.
QString MesVeracidade(int mes)
{
    static const char* const nomes[] = {"JANEIRO", "FEVEREIRO", "MARCO",   "ABRIL",    "MAIO",     "JUNHO",    "JULHO",
                                        "AGOSTO",  "SETEMBRO",  "OUTUBRO", "NOVEMBRO", "DEZEMBRO", "DEC.TERC."};
    return mes >= 1 && mes <= 13 ? QString::fromLatin1(nomes[mes - 1]) : QString();
}

QString TipoContribuicaoVeracidade(int tipo)
{
    switch (tipo) {
    case 1:
        return QStringLiteral("SEGURADO");
    case 2:
        return QStringLiteral("PATRONAL");
    case 3:
        return QStringLiteral("SUPLEMENTAR");
    // An unknown type leaves the column blank; the row itself is still listed.
    default:
        return {};
    }
}

namespace {

// For amounts that go straight into the balance, where a missing value has to act as zero.
Decimal ouZero(const fb::Value& v)
{
    return v.isNull() ? Decimal() : v.toDecimal();
}
// For amounts where absent and zero differ: the row keeps an empty optional, so an unpaid
// contribution is not shown as a payment of zero.
std::optional<Decimal> opcional(const fb::Value& v)
{
    return v.isNull() ? std::nullopt : std::optional(v.toDecimal());
}
// NULL becomes 0, which MesVeracidade and TipoContribuicaoVeracidade turn into an empty text.
int inteiro(const fb::Value& v)
{
    return v.isNull() ? 0 : int(v.toInt64());
}

// The same month, type and exercise of the entity (and the partition) of the contribution A.
QString mesmaContribuicao(const char* alias)
{
    // For "P" the text starts with P.EMPRESA = A.EMPRESA AND P.EXERCICIO = A.EXERCICIO. The
    // surrounding statement has to name the contribution table A. SEQ is not part of the text, so
    // a caller that needs it adds it. The alias goes into the SQL as it stands and therefore has
    // to be a constant of the code.
    const QString a = QString::fromLatin1(alias);
    return a + QStringLiteral(".EMPRESA = A.EMPRESA AND ") + a + QStringLiteral(".EXERCICIO = A.EXERCICIO AND ") + a
           + QStringLiteral(".MES = A.MES AND ") + a + QStringLiteral(".TIPO_CONTRIBUICAO = A.TIPO_CONTRIBUICAO");
}

} // namespace

// Each query fills its own list from its own block. Amounts that the joins repeat are reduced to
// one occurrence while the rows are read, so that a total of the due amounts counts a contribution
// once.
Veracidade MontaVeracidade(app::TFDConnection& conexao, const PedidoVeracidade& p)
{
    Veracidade r;
    // The December of this exercise is listed among the current rows under a label of its own.
    const int anterior = p.ano - 1;
    {
        // The limit on B.MESPAGTO stands in the ON clause of the outer join: a contribution whose
        // only payments come after the requested month keeps its row, with empty payment columns.
        // As a plain WHERE condition it would remove that contribution from the statement.
        app::TFDQuery q(&conexao);
        // VALOR_DEVIDO is what was still open before the payment's month. With 1000 due, 400 paid
        // in month 2 and 300 in month 3, the rows carry 1000 and 600. Without a payment the
        // comparison with B.MESPAGTO is unknown, the sum is NULL and COALESCE makes it 0, so the
        // whole value remains due.
        q.setSQL(
            QStringLiteral("SELECT E.TIPO, A.EMPRESA, A.EXERCICIO, A.MES, A.TIPO_CONTRIBUICAO, A.SEQ, A.VALOR_BASE_CALCULO, "
                           "A.VALOR - COALESCE((SELECT SUM(P.VALORPRINCIPAL) FROM ZOVEV_RPPS_PAGO P WHERE ")
            + mesmaContribuicao("P") + QStringLiteral(" AND P.SEQ = A.SEQ AND P.MESPAGTO < B.MESPAGTO")
            + QStringLiteral(
                "), 0) AS VALOR_DEVIDO, B.VALORPRINCIPAL, B.MESPAGTO, B.DATAPAGTO, "
                "COALESCE((SELECT SUM(COALESCE(U.VALOR_MULTA, 0) + COALESCE(U.VALOR_JUROS, 0)) FROM ZOVEV_RPPS_DEVIDO_ATUAL U WHERE ")
            + mesmaContribuicao("U") + QStringLiteral(" AND U.MES_ATUALIZACAO <= B.MESPAGTO")
            + QStringLiteral(
                "), 0) - COALESCE((SELECT SUM(COALESCE(P.VALORMULTA, 0) + COALESCE(P.VALORJUROS, 0)) FROM ZOVEV_RPPS_PAGO P WHERE ")
            + mesmaContribuicao("P") + QStringLiteral(" AND P.MESPAGTO < B.MESPAGTO")
            + QStringLiteral(
                "), 0) AS MULTAJUROS_DEVIDO, COALESCE(B.VALORMULTA, 0) + COALESCE(B.VALORJUROS, 0) AS MULTAJUROS_PAGO, "
                "E.NOME FROM ZOVEV_RPPS_DEVIDO A "
                "INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA AND E.DB = A.DB "
                "LEFT JOIN ZOVEV_RPPS_PAGO B ON ")
            + mesmaContribuicao("B")
            + QStringLiteral(
                " AND B.DB = A.DB AND B.SEQ = A.SEQ AND B.MESPAGTO <= :MES "
                "WHERE ((A.MES <= :MES AND A.EXERCICIO = :ANO) OR (A.MES = 12 AND A.EXERCICIO = :ANTERIOR) "
                "OR (A.MES = 13 AND :DECIMO = 'S')) "
                "AND ((B.MESPAGTO <= :MES AND EXTRACT(YEAR FROM B.DATAPAGTO) = :ANO) OR B.PK_ZOVEV_RPPS_PAGO IS NULL "
                "OR (B.MESPAGTO = 12 AND EXTRACT(YEAR FROM B.DATAPAGTO) = :ANTERIOR) OR (B.MESPAGTO = 13 AND :DECIMO = 'S'))")
            + QStringLiteral(" ORDER BY E.TIPO, A.EMPRESA, A.EXERCICIO, A.MES, A.TIPO_CONTRIBUICAO, B.DATAPAGTO, B.MESPAGTO"));
        q.setParam(QStringLiteral("MES"), fb::Value(p.mes));
        q.setParam(QStringLiteral("ANO"), fb::Value(p.ano));
        q.setParam(QStringLiteral("ANTERIOR"), fb::Value(anterior));
        // The statement compares this parameter with the letter S, so the flag travels as text.
        q.setParam(QStringLiteral("DECIMO"), fb::Value(p.decimo ? QStringLiteral("S") : QStringLiteral("N")));
        q.open();
        // the first line of each contribution, by its place in `atuais`
        QHash<QString, int> primeira;
        for (; !q.eof(); q.next()) {
            LinhaVeracidade l;
            l.TIPO = inteiro(q.value(QStringLiteral("TIPO")));
            l.EMPRESA = inteiro(q.value(QStringLiteral("EMPRESA")));
            l.EXERCICIO = inteiro(q.value(QStringLiteral("EXERCICIO")));
            l.MES = inteiro(q.value(QStringLiteral("MES")));
            l.TIPO_CONTRIBUICAO = inteiro(q.value(QStringLiteral("TIPO_CONTRIBUICAO")));
            l.SEQ = inteiro(q.value(QStringLiteral("SEQ")));
            // December of the previous exercise would otherwise read like December of the
            // requested one.
            l.MESEXTENSO = l.EXERCICIO == anterior && l.MES == 12 ? QStringLiteral("DEZ/ANO ANTERIOR") : MesVeracidade(l.MES);
            l.TIPOCONTRIB = TipoContribuicaoVeracidade(l.TIPO_CONTRIBUICAO);
            l.NOME_EMPRESA = q.value(QStringLiteral("NOME")).toStringOrEmpty().trimmed()
                             + QStringLiteral(" - CONTRIBUIÇÕES PREVIDENCIARIAS (RPPS)");
            l.VALOR_BASE_CALCULO = opcional(q.value(QStringLiteral("VALOR_BASE_CALCULO")));
            l.VALOR_DEVIDO = ouZero(q.value(QStringLiteral("VALOR_DEVIDO")));
            const fb::Value mesPagto = q.value(QStringLiteral("MESPAGTO"));
            // On a row without payment the month is NULL, and amount and date stay unset.
            if (!mesPagto.isNull() && mesPagto.toInt64() <= p.mes) {
                l.VALOR_PAGO = opcional(q.value(QStringLiteral("VALORPRINCIPAL")));
                if (!q.value(QStringLiteral("DATAPAGTO")).isNull())
                    l.DATAPAGTO = q.value(QStringLiteral("DATAPAGTO")).toDate();
            }
            l.MULTAJUROS_DEVIDO = ouZero(q.value(QStringLiteral("MULTAJUROS_DEVIDO")));
            l.MULTAJUROS_PAGO = ouZero(q.value(QStringLiteral("MULTAJUROS_PAGO")));
            const Decimal pago = l.VALOR_PAGO.value_or(Decimal());
            // Due 1000, paid 400, charges due 50 and charges paid 20 leave 1000 - 400 + 50 - 20 =
            // 630.
            l.SALDO = l.VALOR_DEVIDO - pago + l.MULTAJUROS_DEVIDO - l.MULTAJUROS_PAGO;

            // SEQ belongs to the key but not to the ORDER BY, so rows of two sequences may
            // alternate. Looking the key up in a hash finds the first line even when it is not the
            // row just before.
            const QString chave = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                      .arg(l.TIPO)
                                      .arg(l.EMPRESA)
                                      .arg(l.EXERCICIO)
                                      .arg(l.MES)
                                      .arg(l.TIPO_CONTRIBUICAO)
                                      .arg(l.SEQ);
            const auto it = primeira.constFind(chave);
            if (it != primeira.cend()) {
                // a later instalment: it lowers the first line's balance and owes nothing itself
                LinhaVeracidade& f = r.atuais[*it];
                // With 1000 due and payments of 400 and 300, the first line starts at 600 and ends
                // at 300.
                f.SALDO = f.SALDO - pago;
                // An overpaid contribution shows zero rather than a negative balance, so it does
                // not reduce the entity's total.
                if (f.SALDO.sign() < 0)
                    f.SALDO = Decimal();
                // The query gave this row the remaining 600 as due. Left in place, it would be
                // added to the 1000 of the first line in the entity's total.
                l.VALOR_DEVIDO = Decimal();
                l.MULTAJUROS_DEVIDO = Decimal();
                l.SALDO = Decimal();
            } else {
                // The size before the append is the index this row is about to get.
                primeira.insert(chave, int(r.atuais.size()));
            }
            r.atuais << l;
        }
        // the statement's order; the instalments of one contribution keep their payment order
        std::stable_sort(r.atuais.begin(), r.atuais.end(), [](const LinhaVeracidade& a, const LinhaVeracidade& b) {
            return std::tie(a.TIPO, a.EMPRESA, a.EXERCICIO, a.MES, a.TIPO_CONTRIBUICAO, a.SEQ)
                   < std::tie(b.TIPO, b.EMPRESA, b.EXERCICIO, b.MES, b.TIPO_CONTRIBUICAO, b.SEQ);
        });
    }
    {
        // Here the limit is the exercise alone: rows of earlier exercises come in whatever their
        // month, and neither the requested month nor the thirteenth-month option plays a part.
        app::TFDQuery q(&conexao);
        q.setSQL(QStringLiteral("SELECT A.PK_ZOVEV_RPPS_DEVIDO, E.TIPO, A.EMPRESA, A.EXERCICIO, A.MES, A.TIPO_CONTRIBUICAO, "
                                "A.VALOR, B.VALORPRINCIPAL, B.DATAPAGTO, "
                                "COALESCE(U.VALOR_MULTA, 0) + COALESCE(U.VALOR_JUROS, 0) AS MULTAJUROS_DEVIDO, "
                                "COALESCE(B.VALORMULTA, 0) + COALESCE(B.VALORJUROS, 0) AS MULTAJUROS_PAGO, E.NOME "
                                "FROM ZOVEV_RPPS_DEVIDO A INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA AND E.DB = A.DB "
                                "LEFT JOIN ZOVEV_RPPS_PAGO B ON ")
                 + mesmaContribuicao("B") + QStringLiteral(" AND B.DB = A.DB LEFT JOIN ZOVEV_RPPS_DEVIDO_ATUAL U ON ")
                 + mesmaContribuicao("U") + QStringLiteral(" AND U.DB = A.DB WHERE A.EXERCICIO < :ANO")
                 + QStringLiteral(" ORDER BY E.TIPO, A.EMPRESA, A.EXERCICIO, A.MES, A.TIPO_CONTRIBUICAO, A.PK_ZOVEV_RPPS_DEVIDO, "
                                  "B.DATAPAGTO"));
        q.setParam(QStringLiteral("ANO"), fb::Value(p.ano));
        q.open();
        // the joins repeat a contribution once per payment and update: its due amount counts once
        QSet<qint64> contadas;
        for (; !q.eof(); q.next()) {
            LinhaVeracidadeAnterior l;
            l.TIPO = inteiro(q.value(QStringLiteral("TIPO")));
            l.EMPRESA = inteiro(q.value(QStringLiteral("EMPRESA")));
            l.EXERCICIO = inteiro(q.value(QStringLiteral("EXERCICIO")));
            l.MES = inteiro(q.value(QStringLiteral("MES")));
            l.TIPO_CONTRIBUICAO = inteiro(q.value(QStringLiteral("TIPO_CONTRIBUICAO")));
            // The year is part of the label because this list mixes exercises, as in MARCO/2024.
            l.MESEXTENSO = MesVeracidade(l.MES) + u'/' + QString::number(l.EXERCICIO);
            l.TIPOCONTRIB = TipoContribuicaoVeracidade(l.TIPO_CONTRIBUICAO);
            l.NOME_EMPRESA = q.value(QStringLiteral("NOME")).toStringOrEmpty().trimmed();
            l.VALOR_DEVIDO = ouZero(q.value(QStringLiteral("VALOR")));
            const qint64 chave = q.value(QStringLiteral("PK_ZOVEV_RPPS_DEVIDO")).toInt64();
            // The first row of a key carries the amount and the following ones zero: 500 due with
            // two payments gives 500 and 0, which add up to 500. VALOR_DEVIDO keeps the full
            // amount on both rows. The sub-report's column shows VALOR_DEVIDO_UNICO.
            l.VALOR_DEVIDO_UNICO = contadas.contains(chave) ? Decimal() : l.VALOR_DEVIDO;
            contadas.insert(chave);
            // Stays empty for a contribution without a payment, and the balance then counts it as
            // zero.
            l.VALOR_PAGO = opcional(q.value(QStringLiteral("VALORPRINCIPAL")));
            if (!q.value(QStringLiteral("DATAPAGTO")).isNull())
                l.DATAPAGTO = q.value(QStringLiteral("DATAPAGTO")).toDate();
            l.MULTAJUROS_DEVIDO = ouZero(q.value(QStringLiteral("MULTAJUROS_DEVIDO")));
            l.MULTAJUROS_PAGO = ouZero(q.value(QStringLiteral("MULTAJUROS_PAGO")));
            l.SALDO = l.VALOR_DEVIDO - l.VALOR_PAGO.value_or(Decimal()) + l.MULTAJUROS_DEVIDO - l.MULTAJUROS_PAGO;
            r.anteriores << l;
        }
    }
    return r;
}

namespace {

// Positions and sizes are in millimetres, the font size in points. Called with an empty text, it
// makes a placeholder; the callers that do so give it a name by which it can be found and filled.
Elemento rotulo(const QString& t, double x, double y, double l, double a, double pt, bool negrito,
                Qt::Alignment al = Qt::AlignLeft | Qt::AlignVCenter)
{
    Elemento e;
    e.texto = t;
    e.x = x;
    e.y = y;
    e.largura = l;
    e.altura = a;
    e.fonte.tamanho = pt;
    e.fonte.negrito = negrito;
    e.alinhamento = al;
    return e;
}

Elemento campo(const QString& c, double x, double y, double l, double a, const QString& formato = {},
               Qt::Alignment al = Qt::AlignLeft | Qt::AlignVCenter)
{
    // Built on rotulo to share geometry and font; the type then turns it into a data field.
    // Callers that need bold set it on the returned element.
    Elemento e = rotulo({}, x, y, l, a, 7, false, al);
    e.tipo = TipoElemento::Campo;
    e.campo = c;
    e.formato = formato;
    return e;
}

// One report column. `valor` means right alignment, the money format and a place in the totals
// row; `data` means centring and the date format. If both were set, `valor` would win, since it is
// tested first.
struct Coluna
{
    const char* titulo;
    const char* campo;
    double largura;
    bool valor;
    bool data;
};

} // namespace

LayoutRelatorio LayoutVeracidade()
{
    const QString valor = QStringLiteral("###,###,###,##0.00");
    const QString data = QStringLiteral("dd/mm/yyyy");
    OpcoesLayoutAnexo o;
    o.linhaAnexo = false;
    // The common annex layout supplies the page and the header; the code below then adjusts the
    // header and replaces the contents of the detail and summary bands.
    LayoutRelatorio l = LayoutAnexo({QStringLiteral("Veracidade"), 0},
                                    {QStringLiteral("DECLARAÇÃO DE VERACIDADE ( CONTRIBUIÇÕES PREVIDENCIÁRIAS )")}, {},
                                    QStringLiteral("cdsVeracidadeNew"), o);
    l.nome = QStringLiteral("RelVeracidade");
    // The page width less 6.35 on each side. On a landscape A4 sheet this is 297 - 12.7 = 284.3,
    // and the widths in both column tables add up to exactly that, so widening one column means
    // narrowing another.
    const double largura = l.tamanhoPaginaMm().width() - 2 * 6.35;

    // the header: the entity, the title, the CNPJ and the statement with the exercise
    Banda* cab = l.banda(TipoBanda::CabecalhoPagina);
    // Takes over the position of the removed MesAno0 label, below which this report's own lines
    // begin; it stays 0 if there is no such label.
    double y = 0;
    // Runs backwards so that removing an element does not shift the ones still to be visited.
    for (int i = cab->elementos.size() - 1; i >= 0; --i)
        if (cab->elementos[i].nome == QLatin1String("MesAno0")) {
            y = cab->elementos[i].y;
            cab->elementos.removeAt(i);
        }
    // the entity's address under its name, the rest moved down
    for (Elemento& e : cab->elementos)
        if (e.y > 1)
            e.y += 4.5;
    // Added after the shift, so the address itself keeps its place at 5.5.
    Elemento endereco
        = campo(QStringLiteral("ENDERECO_ENTIDADE"), 0, 5.5, largura, 4, {}, Qt::AlignHCenter | Qt::AlignVCenter);
    // The address comes from the header's pipeline, not from cdsVeracidadeNew, which feeds the
    // detail rows.
    endereco.pipeline = QString::fromLatin1(kPipelineCabecalho);
    cab->elementos << endereco;
    // Follows the shift of the other header elements; without it the next line would start 4.5 too
    // high.
    y += 4.5;
    Elemento cnpj = rotulo({}, 0, y, largura, 4.5, 9, true);
    cnpj.nome = QStringLiteral("ppCNPJVeracidade");
    cab->elementos << cnpj;
    y += 5.5;
    // The sentence is broken by hand into three labels, with extra spaces for the indent and an
    // even right edge. Changed wording has to be fitted to the width line by line.
    const char* const declaracao[] = {
        "                    Em Atendimento às exigências de envio de documentos / informações ao Sistema Aplic, atesto a "
        "veracidade das informações encaminhadas nas tabelas ",
        "RPPS_CONTRIB_PREVID_DEVIDO e RPPS_CONTRIB_PREVID_PAGO,  aos quais demonstram a seguinte  situação   de   contribuições  "
        "previdenciárias de órgãos",
        "vinculados ao RPPS no exercício de:"};
    // Each line takes 4 mm, so y ends just below the last one.
    for (const char* linha : declaracao) {
        cab->elementos << rotulo(QString::fromUtf8(linha), 0, y, largura, 4, 8, false);
        y += 4;
    }
    // Goes back one line, to y - 4, so that the exercise stands after "no exercício de:". The 48
    // depends on the length of that text.
    Elemento exercicio = rotulo({}, 48, y - 4, 20, 4, 8, true);
    exercicio.nome = QStringLiteral("ppExercicioVeracidade");
    cab->elementos << exercicio;
    // Computed last, once y has passed all the lines: from a label at y0, the CNPJ sits at y0 +
    // 4.5, the text starts at y0 + 10 and ends at y0 + 22, and the band is y0 + 23.5 high.
    cab->altura = y + 1.5;

    const Coluna colunas[] = {{"Mês de\nCompetência", "MESEXTENSO", 35, false, false},
                              {"Tipo de\nContribuição", "TIPOCONTRIB", 30, false, false},
                              {"Base de\nCálculo", "VALOR_BASE_CALCULO", 30, true, false},
                              {"Valor\nDevido", "VALOR_DEVIDO", 30, true, false},
                              {"Valor\nPago", "VALOR_PAGO", 30, true, false},
                              {"Data dos\nPagamentos", "DATAPAGTO", 27.3, false, true},
                              {"Multa/Juros\nDevido", "MULTAJUROS_DEVIDO", 34, true, false},
                              {"Multa/Juros\nPago", "MULTAJUROS_PAGO", 34, true, false},
                              {"Saldo\nDevedor", "SALDO", 34, true, false}};
    Banda* d = l.banda(TipoBanda::Detalhe);
    d->elementos.clear();
    // This group has no height and no elements: it separates the rows by ORDEMRELATORIO without
    // printing anything of its own.
    Grupo ordem;
    ordem.nome = QStringLiteral("ppGroupOrdem");
    ordem.campo = QStringLiteral("ORDEMRELATORIO");
    ordem.cabecalho.altura = 0;
    ordem.rodape.altura = 0;
    Grupo entidade;
    entidade.nome = QStringLiteral("ppGroupEmpresa");
    entidade.campo = QStringLiteral("EMPRESA");
    // Room for the entity name, from 0.5 to 5, and the column boxes, from 5.5 to 13.5.
    entidade.cabecalho.altura = 14;
    entidade.cabecalho.elementos << campo(QStringLiteral("NOME_EMPRESA"), 0, 0.5, largura, 4.5);
    entidade.cabecalho.elementos.last().fonte.negrito = true;
    entidade.rodape.altura = 6;
    double x = 0;
    // One pass builds header box, title, detail field and total of a column from the same x and
    // width, which keeps them aligned.
    for (const Coluna& c : colunas) {
        Elemento moldura;
        moldura.tipo = TipoElemento::Moldura;
        moldura.x = x;
        moldura.y = 5.5;
        moldura.largura = c.largura;
        moldura.altura = 8;
        Elemento t = rotulo(QString::fromUtf8(c.titulo), x + 0.5, 6, c.largura - 1, 7, 7, true, Qt::AlignHCenter);
        // The titles contain a line break, so they are memos instead of single-line labels.
        t.tipo = TipoElemento::Memo;
        entidade.cabecalho.elementos << moldura << t;
        const Qt::Alignment al = c.valor ? Qt::AlignRight | Qt::AlignVCenter
                                         : (c.data ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        // The field is inset by 0.7 on both sides, hence the width less 1.4.
        d->elementos << campo(QString::fromLatin1(c.campo), x + 0.7, 0.5, c.largura - 1.4, 3.5,
                              c.valor ? valor : (c.data ? data : QString()), al);
        if (c.valor) {
            Elemento s = campo(QString::fromLatin1(c.campo), x + 0.7, 1, c.largura - 1.4, 4, valor, al);
            s.tipo = TipoElemento::Soma;
            // The sum is tied to the entity group by name, so entidade.nome has to be set before
            // this loop.
            s.escopo = EscopoSoma::Grupo;
            s.grupo = entidade.nome;
            s.fonte.negrito = true;
            entidade.rodape.elementos << s;
        }
        x += c.largura;
    }
    // Its 65 mm are the first two columns, 35 + 30, so the right-aligned caption ends where the
    // first total begins.
    entidade.rodape.elementos << rotulo(QStringLiteral("TOTAL GERAL: "), 0, 1, 65, 4, 7, true,
                                        Qt::AlignRight | Qt::AlignVCenter);
    // The list takes copies, so both groups have to be complete at this point.
    l.grupos << ordem << entidade;

    // the summary: the earlier exercises, the closing statement and the signatory
    Banda* s = l.banda(TipoBanda::Sumario);
    s->elementos.clear();
    // Shared ownership lets the element keep the nested layout alive after this function returns.
    auto sub = std::make_shared<LayoutRelatorio>();
    sub->pipeline = QStringLiteral("CdsVeracidade2");
    // The 15 mm hold the sentence, from 1 to 6, and the column boxes, from 7 to 14.
    Banda titulo{TipoBanda::Titulo, QStringLiteral("ppTituloAnteriores"), 15};
    titulo.elementos << rotulo(
        QStringLiteral("Informo ainda, a seguinte situação relativa a débitos ao RPPS de exercícios anteriores e "
                       "não parcelados."),
        0, 1, largura, 5, 8, false);
    const Coluna anteriores[] = {{"Órgão devedor", "NOME_EMPRESA", 84.3, false, false},
                                 {"Mês de Competência", "MESEXTENSO", 40, false, false},
                                 {"Tipo de Contribuição", "TIPOCONTRIB", 40, false, false},
                                 {"Valor Devido", "VALOR_DEVIDO_UNICO", 40, true, false},
                                 {"Valor Pago", "VALOR_PAGO", 40, true, false},
                                 {"Data do Pagamento", "DATAPAGTO", 40, false, true}};
    Banda det{TipoBanda::Detalhe, QStringLiteral("ppDetalheAnteriores"), 4.5};
    Banda tot{TipoBanda::Sumario, QStringLiteral("ppTotalAnteriores"), 6};
    // x is reused and has to go back to the left edge before the second table.
    x = 0;
    for (const Coluna& c : anteriores) {
        Elemento moldura;
        moldura.tipo = TipoElemento::Moldura;
        moldura.x = x;
        moldura.y = 7;
        moldura.largura = c.largura;
        moldura.altura = 7;
        titulo.elementos << moldura
                         << rotulo(QString::fromUtf8(c.titulo), x + 0.5, 7.5, c.largura - 1, 6, 7, true, Qt::AlignCenter);
        const Qt::Alignment al = c.valor ? Qt::AlignRight | Qt::AlignVCenter
                                         : (c.data ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        det.elementos << campo(QString::fromLatin1(c.campo), x + 0.7, 0.5, c.largura - 1.4, 3.5,
                               c.valor ? valor : (c.data ? data : QString()), al);
        if (c.valor) {
            // the sub-report's totals are written by the print
            Elemento t = rotulo({}, x + 0.7, 1, c.largura - 1.4, 4, 7, true, al);
            // The name is built from the field, as in ppTotAnteriorVALOR_PAGO, so renaming a field
            // in the column table also renames its total label.
            t.nome = QStringLiteral("ppTotAnterior") + QString::fromLatin1(c.campo);
            tot.elementos << t;
        }
        x += c.largura;
    }
    // Ends at 160, short of the first total, which begins at 84.3 + 40 + 40 + 0.7 = 165.
    tot.elementos << rotulo(QStringLiteral("TOTAL GERAL:"), 0, 1, 160, 4, 7, true, Qt::AlignRight | Qt::AlignVCenter);
    // the closing statement and the signatory follow the earlier exercises
    Banda* fecho = &tot;
    const double base = 8;
    // Lets the closing elements be placed from a zero of their own, 8 mm down the band and clear
    // of the totals row.
    auto poe = [&](Elemento e) {
        e.y += base;
        fecho->elementos << e;
    };
    poe(rotulo(QStringLiteral("Por ser verdade, firmo a presente declaração."), 0, 4, largura, 5, 9, false));
    // Empty here and named, like the three signatory labels below.
    Elemento local = rotulo({}, 0, 12, largura, 5, 9, false);
    local.nome = QStringLiteral("ppLocalDataVeracidade");
    poe(local);
    poe(rotulo(QStringLiteral("Atenciosamente,"), 0, 19, largura, 5, 9, false));
    Elemento linha;
    linha.tipo = TipoElemento::Linha;
    // Centres the 100 mm signature line: 284.3 / 2 - 50 = 92.15.
    linha.x = largura / 2 - 50;
    linha.y = 36;
    linha.largura = 100;
    linha.altura = 0.4;
    poe(linha);
    const char* const assinatura[] = {"ppNomeVeracidade", "ppCPFVeracidade", "ppGestaoVeracidade"};
    // The labels sit at 37, 41.5 and 46 under the line, and only the name, the first one, is bold.
    for (int i = 0; i < 3; ++i) {
        Elemento e = rotulo({}, largura / 2 - 60, 37 + i * 4.5, 120, 4.5, 9, i == 0, Qt::AlignHCenter | Qt::AlignVCenter);
        e.nome = QString::fromLatin1(assinatura[i]);
        poe(e);
    }
    // Replaces the 6 given at creation. The last label ends at 8 + 46 + 4.5 = 58.5, within the 60
    // set here; a further line would need a larger value.
    tot.altura = base + 52;
    // The bands are copied into the sub-report, so later changes to titulo, det or tot would have
    // no effect on it.
    sub->bandas << titulo << det << tot;
    Elemento subRel;
    subRel.tipo = TipoElemento::SubRelatorio;
    subRel.nome = QStringLiteral("ppSubAnteriores");
    subRel.largura = largura;
    // A nominal height; the content and its heights are those of the bands inside `sub`.
    subRel.altura = 1;
    subRel.sub = sub;
    s->elementos << subRel;
    s->altura = 1;
    return l;
}

} // namespace orvek::anexos
