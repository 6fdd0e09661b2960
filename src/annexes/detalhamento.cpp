/*
 * Sums ledger lines into one row per account and detail key, with an opening balance and the
 * period's debits and credits. MontaDetalhamento takes the dates and the IE conditions from
 * PeriodoDoDetalhamento, then runs one grouped query for the opening and one for the period.
 * ChaveDetalhamento turns each group into a key whose layout depends on the account's tag, reading
 * the columns through Chave. Both queries add to the same map, so groups that differ just in
 * columns the key ignores end in one row. A column newly read by a key must also be selected and
 * grouped, or it never reaches the key.
 */
#include "annexes/detalhamento.h"

#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QMap>
#include <QStringList>

namespace orvek::anexos {

namespace {

// The ledger columns the keys read.
const char* const kColunasChave[] = {"BANCO",
                                     "AGENCIA",
                                     "CONTA_XML",
                                     "DVCONTA_XML",
                                     "CONTA_TIPO",
                                     "FONINDUSO",
                                     "FONGRUPO",
                                     "FONCODIGO",
                                     "FONRO",
                                     "VINGRUPO",
                                     "VINCODIGO",
                                     "CODLO",
                                     "CDFUNCAO",
                                     "CDSUBFUNCAO",
                                     "CDPROGRAMA",
                                     "CDPROJATIV",
                                     "CDCATEC",
                                     "NDOC",
                                     "ANO_DOC",
                                     "CODRE",
                                     "UG",
                                     "FORN_IDENT",
                                     "TIPO_MOV",
                                     "ORGAORECEBEDOR",
                                     "ORGAOCONCESSOR",
                                     "GRUPO_PAT",
                                     "CHAPA_PAT",
                                     "CONTRATO",
                                     "ANO_CONTRATO",
                                     "CONTRATO_XML",
                                     "CONTRATO_ADIT",
                                     "CONTRATO_ADIT_ANO",
                                     "CONTRATO_TIPO",
                                     "NUMCONV",
                                     "ANO_CONV",
                                     "CONVENIO_ADIT",
                                     "CONVENIO_ADIT_ANO",
                                     "DOC_FIN",
                                     "DOC_FIN_TIPO",
                                     "ORDPGSEQ",
                                     "EXERC_COMPET",
                                     "OBRA_NUMERO",
                                     "OBRA_ANO",
                                     "CODDIVIDA_FUNDADA",
                                     "NDOC_TIPO",
                                     "NUMEROATO",
                                     "MODALIDADE_BAIXA_DIVIDA_ATIVA"};

// Reads one ledger row and formats the pieces the keys are built from. It keeps a reference to the
// row, so the row must outlive it. The values come trimmed, so a column of blanks counts as
// missing and takes the default.
class Chave
{
public:
    Chave(const ColunasLedger& l) : m_l(l) {}
    QString v(const char* c) const { return m_l.value(QLatin1String(c)).trimmed(); }
    // the column, or the default when it is missing
    QString ou(const char* c, const char* padrao) const
    {
        const QString t = v(c);
        return t.isEmpty() ? QString::fromLatin1(padrao) : t;
    }
    // padded on the left with "0" to n characters, cut to its first n when longer
    static QString n(const QString& t, int tamanho, const char* padrao)
    {
        // The default is returned as given, without padding. With width 6 and default "0", "1234"
        // becomes "001234", "1234567" becomes "123456" and an empty text stays the single "0".
        if (t.isEmpty())
            return QString::fromLatin1(padrao);
        return t.left(tamanho).rightJustified(tamanho, u'0');
    }
    QString n(const char* c, int tamanho, const char* padrao) const { return n(v(c), tamanho, padrao); }

    // BANCO "1", AGENCIA "123", CONTA_XML "456" and DVCONTA_XML "7" give "1|123|456-7". The hyphen
    // appears only with a check value, and an empty account has no default, so the last part can
    // be empty.
    QString banco() const
    {
        QString conta = v("CONTA_XML");
        if (!v("DVCONTA_XML").isEmpty())
            conta += u'-' + v("DVCONTA_XML");
        return ou("BANCO", "0") + u'|' + ou("AGENCIA", "0") + u'|' + conta;
    }
    // Groups "1", "5" and "12" give "1|05|000012". Tags 70 to 72, 78 to 80, 82 and 83 use this
    // short form, without FONINDUSO and without the vinculo part; the others that need a source go
    // through fv().
    QString fonte3() const { return ou("FONGRUPO", "0") + u'|' + n("FONCODIGO", 2, "00") + u'|' + n("FONRO", 6, "000000"); }
    QString fonte() const { return ou("FONINDUSO", "0") + u'|' + fonte3(); }
    // Joined by a dot, so it counts as one part among the bars of a key.
    QString vinculo() const { return ou("VINGRUPO", "0") + u'.' + ou("VINCODIGO", "0"); }
    QString fv() const { return fonte() + u'|' + vinculo(); }
    // Takes characters 3-4 and 5-6 of CODLO, the second pair widened to three: "020512" gives
    // "05|012". A CODLO too short for a pair gets zeros there.
    QString unidade() const
    {
        const QString codlo = v("CODLO");
        return n(codlo.mid(2, 2), 2, "00") + u'|' + n(codlo.mid(4, 2), 3, "000");
    }
    // Five parts of fixed width 2, 3, 4, 4 and 12; a longer value loses its end, so two codes that
    // differ only past the width share a key.
    QString programatica() const
    {
        return n("CDFUNCAO", 2, "00") + u'|' + n("CDSUBFUNCAO", 3, "000") + u'|' + n("CDPROGRAMA", 4, "0000") + u'|'
               + n("CDPROJATIV", 4, "0000") + u'|' + n("CDCATEC", 12, "000000000000");
    }
    QString doc() const { return n("NDOC", 6, "000000") + u'/' + ou("ANO_DOC", "00000"); }
    // The month and year come from EXTRACT as plain numbers, so March 2024 arrives as "3" and
    // "2024" and leaves as "03|2024".
    QString mesAno() const { return v("MES_DATAE").rightJustified(2, u'0') + u'|' + v("ANO_DATAE").rightJustified(4, u'0'); }
    // Cuts the code to 14 characters, whereas tags 13 and 14 read CODRE whole.
    QString rec() const { return v("CODRE").isEmpty() ? QStringLiteral("0") : v("CODRE").left(14); }
    QString ug7() const { return n("UG", 7, "0000000"); }
    QString fornecedor() const { return ou("FORN_IDENT", "0"); }
    QString movimento() const { return ou("TIPO_MOV", "000"); }
    QString aditivo() const { return n("CONTRATO_ADIT", 11, "00000000000") + u'/' + n("CONTRATO_ADIT_ANO", 4, "0000"); }

private:
    const ColunasLedger& m_l;
};

// An empty part still gets its bar, so the parts after it keep their positions.
QString junta(std::initializer_list<QString> partes)
{
    return QStringList(partes).join(u'|');
}

} // namespace

// The tag picks the layout. The result is both the grouping key and the text shown as
// CONTACORRENTE, so a changed width, order or default changes which lines are summed together as
// well as what is printed. Tags sharing a case share a layout.
QString ChaveDetalhamento(int tag, const QString& balco, const ColunasLedger& linha, bool contratoD)
{
    const Chave k(linha);
    // Matters for tags 55 and 80 alone; a missing or non-numeric IE becomes 0 and so falls on the
    // side below 4.
    const int ie = linha.value(QStringLiteral("IE")).trimmed().toInt();
    switch (tag) {
    case 1:
        return k.banco();
    case 2:
    case 45:
        return junta({k.banco(), k.fv(), k.movimento()});
    case 3:
        return k.fornecedor();
    case 4:
    case 27:
        return junta({k.fornecedor(), k.fv()});
    case 5:
        return junta({k.fornecedor(), k.mesAno()});
    case 6:
        // The account's first two digits choose whose code leads the key: the receiving column for
        // "35", the granting column for "45", and UG for the rest. Here UG has six characters and
        // a lone "0" when missing, unlike the seven of ug7().
        if (balco.startsWith(QLatin1String("35")))
            return junta({k.n("ORGAORECEBEDOR", 6, "0"), k.fv()});
        if (balco.startsWith(QLatin1String("45")))
            return junta({k.n("ORGAOCONCESSOR", 6, "0"), k.fv()});
        return junta({k.n("UG", 6, "0"), k.fv()});
    case 7:
        return junta({k.n("ORGAORECEBEDOR", 6, "0"), k.fv()});
    case 8:
        return k.fv();
    case 9:
    case 42:
        return junta({k.rec(), k.fv()});
    case 10:
    case 11:
    case 30:
    case 40:
        return junta({k.unidade(), k.programatica(), k.fv()});
    case 12:
    case 19:
    case 33:
        return junta({k.unidade(), k.doc()});
    case 13:
        return k.ou("CODRE", "0");
    case 14:
        return junta({k.ou("CODRE", "0"), k.fv()});
    case 15:
    case 21:
        // The two columns are joined before padding: "12" and "345" give fifteen zeros followed by
        // "12345". When both are empty the key is just "0".
        return Chave::n(k.v("GRUPO_PAT") + k.v("CHAPA_PAT"), 20, "0");
    case 16: {
        // Both ways give 16 characters, eleven, a slash and four. Without contratoD only the first
        // four characters of CONTRATO are used: "0057" with ANO_CONTRATO "2023" gives
        // "00000000057/2023".
        const QString contrato
            = contratoD ? k.n("CONTRATO_XML", 16, "00000000000/0000")
                        : Chave::n(k.v("CONTRATO").left(4), 11, "00000000000") + u'/' + k.n("ANO_CONTRATO", 4, "0000");
        return junta({contrato, k.aditivo(), k.n("CONTRATO_TIPO", 2, "00")});
    }
    case 17:
        return junta({k.n("NUMCONV", 11, "00000000000") + u'/' + k.n("ANO_CONV", 4, "0000"),
                      k.n("CONVENIO_ADIT", 11, "00000000000") + u'/' + k.n("CONVENIO_ADIT_ANO", 4, "0000")});
    case 18: {
        // Fifteen characters of the number plus one of its type form a single 16-character part,
        // which the key carries twice.
        const QString doc = k.n("DOC_FIN", 15, "000000000000000") + k.n("DOC_FIN_TIPO", 1, "0");
        return junta({doc, doc, k.n("ORDPGSEQ", 11, "00000000000")});
    }
    case 20:
        return junta({k.unidade(), k.doc(), k.mesAno()});
    case 22:
        return junta({k.n("CDFUNCAO", 2, "00"), k.n("CDSUBFUNCAO", 3, "000"), k.n("CDPROGRAMA", 4, "0000"),
                      k.n("EXERC_COMPET", 4, "0000")});
    case 23:
        return junta({k.n("OBRA_NUMERO", 7, "0000000"), k.n("OBRA_ANO", 4, "0000")});
    case 24:
    case 25:
        // Tag 32 has the same parts with the document ahead of the unit; tags 82 and 72 differ in
        // the same way.
        return junta({k.unidade(), k.doc(), k.programatica(), k.fv(), k.fornecedor()});
    case 26:
        return junta({k.fornecedor(), k.mesAno(), k.n("CDFUNCAO", 2, "00"), k.n("CDSUBFUNCAO", 3, "000"),
                      k.n("CDCATEC", 12, "000000000000"), k.fv()});
    case 29:
        return k.ou("CODDIVIDA_FUNDADA", "0");
    case 32:
        return junta({k.doc(), k.unidade(), k.programatica(), k.fv(), k.fornecedor()});
    case 35:
        return junta({k.n("CDFUNCAO", 2, "00"), k.n("CDSUBFUNCAO", 3, "000"), k.n("CDCATEC", 12, "000000000000"),
                      k.n("EXERC_COMPET", 4, "0000")});
    case 36:
        return k.n("EXERC_COMPET", 4, "0000");
    case 37:
        return k.ug7();
    case 38:
    case 44:
        return junta({k.ug7(), k.rec()});
    case 39:
        return junta({k.ug7(), k.unidade(), k.doc()});
    case 41:
        return junta({k.rec(), k.ou("NDOC_TIPO", "00")});
    case 43:
    case 58:
    case 59:
        return k.rec();
    case 47:
        return junta({k.ug7(), k.fv()});
    case 48:
    case 49:
        return junta({k.unidade(), k.doc(), k.fv()});
    case 50:
        // Takes just the first of the two pairs that unidade() reads from CODLO.
        return junta({k.ug7(), Chave::n(k.v("CODLO").mid(2, 2), 2, "00"), k.n("CDPROGRAMA", 4, "0000"),
                      k.n("EXERC_COMPET", 4, "0000"), k.n("NUMEROATO", 5, "00000")});
    case 51:
    case 52:
    case 53:
    case 54:
        return junta({k.rec(), k.n("ANO_DOC", 4, "0000")});
    case 55:
        // Below 4, the fixed "102" and "0" stand in for movement and supplier, so such lines of
        // one bank account and source come together whatever their supplier.
        if (ie < 4)
            return junta({k.banco(), k.ou("CONTA_TIPO", "0"), k.fv(), QStringLiteral("102"), QStringLiteral("0")});
        return junta({k.banco(), k.ou("CONTA_TIPO", "0"), k.fv(), k.movimento(), k.fornecedor()});
    case 56:
        return junta({k.fv(), k.movimento(), k.fornecedor()});
    case 60:
    case 61:
        return junta({k.rec(), k.ou("MODALIDADE_BAIXA_DIVIDA_ATIVA", "4")});
    case 70:
    case 71:
    case 83:
        return junta({k.unidade(), k.programatica(), k.fonte3()});
    case 72:
        return junta({k.doc(), k.unidade(), k.programatica(), k.fonte3(), k.fornecedor()});
    case 82:
        return junta({k.unidade(), k.doc(), k.programatica(), k.fonte3(), k.fornecedor()});
    case 78:
    case 79:
        return junta({k.rec(), k.fonte3()});
    case 80:
        // With IE below 4 this tag has no layout of its own and ends in the "--" below, unlike tag
        // 55.
        if (ie >= 4)
            return junta({k.banco(), k.ou("CONTA_TIPO", "0"), k.fonte3(), k.movimento(), k.fornecedor()});
        break;
    default:
        break;
    }
    // The lines of an account whose tag has no layout all meet in one row, since the account is
    // also part of the map's key.
    return QStringLiteral("--");
}

// The opening query takes dates before inicio and the period query dates from inicio to fim, so
// moving inicio shifts both and no line is counted on both sides. Month must be 1 to 12 for the
// dates to be valid; February 2024 gives 1 to 29 February.
PeriodoDetalhamento PeriodoDoDetalhamento(const QString& tipoCarga, int mes, int ano)
{
    PeriodoDetalhamento p;
    p.inicio = QDate(ano, mes, 1);
    p.fim = p.inicio.addMonths(1).addDays(-1);
    // Cast so that IE is compared as a number; as text, '10' would come before '3'.
    const QString ie = QStringLiteral("CAST(C.IE AS INTEGER)");
    if (tipoCarga == QLatin1String("CARGA INICIAL")) {
        // IE '2' enters here only with this one event, while the planning load below takes every
        // line of IE '2'.
        p.kindsInicial = QStringLiteral("(C.IE IN ('0', '1') OR (C.IE = '2' AND C.EVENTO = '0.I.0001'))");
        p.kindsPeriodo = p.kindsInicial;
    } else if (tipoCarga == QStringLiteral("PEÇAS DE PLANEJAMENTO")) {
        p.kindsInicial = QStringLiteral("C.IE = '2'");
        p.kindsPeriodo = p.kindsInicial;
    } else {
        // Lines of IE 30 and up stay out of the opening balance in every month. For March the
        // period takes IE 3 to 29, for December 3 and up.
        p.kindsInicial = ie + QStringLiteral(" < 30");
        // the closing entries belong to December
        p.kindsPeriodo = ie + QStringLiteral(" > 2");
        if (mes != 12)
            p.kindsPeriodo += QStringLiteral(" AND ") + ie + QStringLiteral(" < 30");
        // 1 January's opening entries make the initial balance of January
        if (mes == 1)
            p.inicio = QDate(ano, 1, 2);
    }
    return p;
}

// Returns the rows ordered by account and then by key, including those whose sums come to zero. An
// account without a tag is excluded by the query.
QList<LinhaDetalhamento> MontaDetalhamento(app::TFDConnection& conexao, const PedidoDetalhamento& p)
{
    const PeriodoDetalhamento periodo = PeriodoDoDetalhamento(p.tipoCarga, p.mes, p.ano);
    QStringList colunas;
    // UG is left out here and added back below, so it is selected once. IE is no part of a key's
    // text but decides the layout of tags 55 and 80, so it has to be grouped as well.
    for (const char* c : kColunasChave)
        if (qstrcmp(c, "UG") != 0)
            colunas << QStringLiteral("C.") + QLatin1String(c);
    colunas << QStringLiteral("C.UG") << QStringLiteral("C.IE");
    // summed in the database by every column a key may read, keyed here
    const QString selecao
        = QStringLiteral("P.BALCO, P.TAG, P.TITCO, P.D_C, P.IDENTIFICADOR_SUP_FINAN, ") + colunas.join(QStringLiteral(", "));
    // The select list is reused as the GROUP BY list, so selecao must hold plain columns without
    // aliases. Month and year are written out again here because their select form carries one.
    const QString grupo = selecao + QStringLiteral(", EXTRACT(MONTH FROM C.DATAE), EXTRACT(YEAR FROM C.DATAE)");
    // Keyed by account and key together, as the same key text can occur under several accounts.
    QMap<QPair<QString, QString>, LinhaDetalhamento> linhas;
    auto parte = [&](bool inicial) {
        QString sql = QStringLiteral("SELECT ") + selecao
                      + QStringLiteral(", EXTRACT(MONTH FROM C.DATAE) AS MES_DATAE, EXTRACT(YEAR FROM C.DATAE) AS ANO_DATAE, "
                                       "SUM(C.DEBIT) AS DEBITO, SUM(C.CREDI) AS CREDITO "
                                       "FROM CONDIA_TCE C JOIN CONPLA_TCE P ON P.BALCO = C.BALCO AND P.DB = C.DB WHERE ")
                      + (inicial ? QStringLiteral("C.DATAE < :INICIO AND ") + periodo.kindsInicial
                                 : QStringLiteral("C.DATAE BETWEEN :INICIO AND :FIM AND ") + periodo.kindsPeriodo)
                      + QStringLiteral(" AND C.UG = :UG AND P.TAG IS NOT NULL AND TRIM(P.TAG) <> '' "
                                       "AND P.BALCO BETWEEN :CONTADE AND :CONTAATE GROUP BY ")
                      + grupo;
        QHash<QString, fb::Value> parametros{{QStringLiteral("INICIO"), fb::Value(periodo.inicio)},
                                             {QStringLiteral("FIM"), fb::Value(periodo.fim)},
                                             {QStringLiteral("UG"), fb::Value(p.entidade)},
                                             {QStringLiteral("CONTADE"), fb::Value(p.contaDe)},
                                             {QStringLiteral("CONTAATE"), fb::Value(p.contaAte)}};
        // Read forward and summed as it comes: what stays in memory is the print's rows, not
        // the year's lines.
        conexao.emTrabalho([&](app::UnidadeTrabalho& u) {
            app::Comando q = u.comando(sql);
            // The opening query has no :FIM, so the binding follows the parameters the statement
            // really has. The names are upper-cased to match the table above.
            for (const QString& n : q.parametros())
                q.liga(n, parametros.value(n.toUpper()));
            q.executa();
            // Column positions are looked up once before reading; their order is that of
            // kColunasChave, which the row loop relies on to pair the two by index.
            QList<int> chaves;
            for (const char* c : kColunasChave)
                chaves << q.indiceColuna(QLatin1String(c));
            const int ie = q.indiceColuna(QStringLiteral("IE")), mesData = q.indiceColuna(QStringLiteral("MES_DATAE")),
                      anoData = q.indiceColuna(QStringLiteral("ANO_DATAE")),
                      colBalco = q.indiceColuna(QStringLiteral("BALCO")), colTag = q.indiceColuna(QStringLiteral("TAG")),
                      colTitco = q.indiceColuna(QStringLiteral("TITCO")), colDC = q.indiceColuna(QStringLiteral("D_C")),
                      colSup = q.indiceColuna(QStringLiteral("IDENTIFICADOR_SUP_FINAN")),
                      colDeb = q.indiceColuna(QStringLiteral("DEBITO")), colCre = q.indiceColuna(QStringLiteral("CREDITO"));
            // One row object serves the whole loop. Every entry is overwritten for each record, so
            // nothing from the previous one remains.
            ColunasLedger l;
            while (q.proxima()) {
                for (int i = 0; i < chaves.size(); ++i)
                    l.insert(QLatin1String(kColunasChave[i]), q.valor(chaves.at(i)).toStringOrEmpty());
                l.insert(QStringLiteral("IE"), q.valor(ie).toStringOrEmpty());
                l.insert(QStringLiteral("MES_DATAE"), q.valor(mesData).toStringOrEmpty());
                l.insert(QStringLiteral("ANO_DATAE"), q.valor(anoData).toStringOrEmpty());
                const QString balco = q.valor(colBalco).toStringOrEmpty().trimmed();
                // A tag that is not a number becomes 0, which has no layout and gives the key
                // "--".
                const int tag = q.valor(colTag).toStringOrEmpty().trimmed().toInt();
                const QString chave = ChaveDetalhamento(tag, balco, l, p.contratoD);
                // Creates the row at its first use, from either query, and finds it again later. A
                // key seen only in the period therefore keeps its initial opening balance.
                LinhaDetalhamento& d = linhas[{balco, chave}];
                d.BALCO = balco;
                d.TAG = tag;
                d.TITCO = q.valor(colTitco).toStringOrEmpty();
                d.D_C = q.valor(colDC).toStringOrEmpty();
                d.IDENTIFICADOR_SUP_FINAN = q.valor(colSup).toStringOrEmpty();
                d.CONTACORRENTE = chave;
                const fb::Value& deb = q.valor(colDeb);
                const fb::Value& cre = q.valor(colCre);
                const Decimal debito = deb.isNull() ? Decimal() : deb.toDecimal();
                const Decimal credito = cre.isNull() ? Decimal() : cre.toDecimal();
                if (inicial) {
                    // The opening is a signed net, debits minus credits: 200 against 500 gives
                    // -300, whatever D_C says. The period's two sums stay apart below. Adding is
                    // essential, because several database groups can share one key.
                    d.INICIAL += debito - credito;
                } else {
                    d.DEBITO += debito;
                    d.CREDITO += credito;
                }
            }
        });
    };
    parte(true);
    parte(false);
    return linhas.values();
}

} // namespace orvek::anexos
