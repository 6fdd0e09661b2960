/*
 * Reads the bank balances up to a date, splits them by funding source and describes the page that
 * prints them. AbreAnexoXXVIII fills two datasets, one row per account and one per account and
 * source. MontaFontesXXVIII then rebuilds the two working sets the sub-reports read, so it must
 * run after the opening and again whenever the first two change. LayoutAnexoXXVIII only builds the
 * page and can be called without data. The three share the source fields, the amount names and the
 * column widths, whose order ties SQL, keys and headings together.
 */
#include "annexes/anexobancos.h"

#include "annexes/layoutanexo.h"
#include "app/dataset/clientdataset.h"

#include <QHash>
#include <QSet>

#include <map>

namespace orvek::anexos {

using namespace relatorio;

namespace {

// The position is part of the meaning: index i is the i-th amount in the queries, the totals lists
// and page column 4 + i. Reordering the names here moves all of them at once, but not the captions
// written out in the layout.
const char* const kValores[] = {"DISPONIVEL", "APLICACAO", "CONCILIADO"};

// The account as it prints; the breakdown is keyed by the same text, so a long account number
// keeps its lines.
const char* const kChaveConta = "CAST(SUBSTRING(COALESCE(D.BANCO, '') FROM 1 FOR 3) AS VARCHAR(3)) AS BANCO, "
                                "CAST(SUBSTRING(COALESCE(D.AGENCIA, '00000') FROM 1 FOR 6) AS VARCHAR(6)) AS AGENCIA, "
                                "CAST(SUBSTRING(COALESCE(D.CONTA, D.CONTAC) FROM 1 FOR 16) AS VARCHAR(16)) AS CONTA, "
                                "CAST(SUBSTRING(D.RECUR FROM 1 FOR 16) AS VARCHAR(16)) AS DENOMINACAO";

// There is no lower date bound, so the sums are balances accumulated up to and including :DATA,
// not movements of one month. The text ends inside its WHERE clause, so whatever is appended has
// to begin with AND.
const char* const kLancamentos = " FROM ORDCAI O "
                                 "JOIN DESCON_DETALHE DD ON DD.PK_DESCON_DETALHE = O.FK_DESCON_DETALHE "
                                 "JOIN DESCON D ON D.PK_DESCON = DD.FK_DESCON "
                                 "WHERE O.DTLAN <= :DATA";

// With a null BALCO_ZEVA both tests yield unknown and the row drops out, which is why an entry
// without a code reaches neither column.
const char* const kDisponivel = " AND DD.BALCO_ZEVA NOT STARTING WITH '3114' AND DD.BALCO_ZEVA NOT STARTING WITH '3111'";
const char* const kAplicacao = " AND DD.BALCO_ZEVA STARTING WITH '3114'";
// Credit less debit, with a missing side read as zero: credit 1000.00 and debit 250.00 give
// 750.00.
const char* const kMovimento = "CAST(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0) AS NUMERIC(18, 2))";
// The cast gives the filler column the same type as the amount it stands beside in the other parts
// of a union.
const char* const kZero = "CAST(0 AS NUMERIC(18, 2))";

// Builds a lookup key from the current row of `ds`. A null source field becomes \x01, so it stays
// apart from an empty one, and the 0x1f separator keeps "1","23" from reading like "12","3". A
// null account, in contrast, counts as an empty one.
QString chaveFonte(const app::TClientDataSet& ds, bool comConta)
{
    QStringList partes;
    if (comConta)
        partes << ds.value(QStringLiteral("CONTA")).toStringOrEmpty();
    for (const QString& c : CamposFonteXXVIII()) {
        const fb::Value v = ds.value(c);
        partes << (v.isNull() ? QStringLiteral("\x01") : v.toStringOrEmpty());
    }
    return partes.join(QChar(0x1f));
}

app::DsField campoValor(const char* nome)
{
    app::DsField f;
    f.name = QString::fromLatin1(nome);
    f.type = fb::SqlType::Numeric;
    f.scale = 2;
    return f;
}

// Only a label takes the string as fixed text; for the other kinds it names the field to read.
// Height and font size are defaults that callers change afterwards on the returned element.
Elemento elemento(TipoElemento tipo, const QString& textoOuCampo, double x, double y, double largura, bool negrito = false,
                  Qt::Alignment a = Qt::AlignLeft)
{
    Elemento e;
    e.tipo = tipo;
    if (tipo == TipoElemento::Rotulo)
        e.texto = textoOuCampo;
    else
        e.campo = textoOuCampo;
    e.x = x;
    e.y = y;
    e.largura = largura;
    e.altura = 3.5;
    e.fonte.tamanho = 7;
    e.fonte.negrito = negrito;
    e.alinhamento = a | Qt::AlignVCenter;
    return e;
}

// Column positions (mm) of the account line; the source fields sit under bank, branch,
// account and name, the amounts under their own captions.
constexpr double kLarguras[] = {18, 22, 36, 58, 50, 50, 50.3};
// Left edge of a column as the sum of the widths before it: inicio(4) = 18 + 22 + 36 + 58 = 134,
// and inicio(7) = 284.3 is the whole width. `coluna` may not exceed 7, the number of widths.
double inicio(int coluna)
{
    double x = 0;
    for (int i = 0; i < coluna; ++i)
        x += kLarguras[i];
    return x;
}

// A line of the six source fields and the three amounts over `pipeline`.
QList<Elemento> linhaFonte(double y, bool negrito)
{
    QList<Elemento> r;
    // The six source fields share the space between 18 and 134 mm, 19.33 mm each. The 0.7 added to
    // x and the 1.4 taken from the width leave an equal margin on both sides.
    const double larguraFonte = (inicio(4) - 18) / 6;
    for (int i = 0; i < CamposFonteXXVIII().size(); ++i)
        r << elemento(TipoElemento::Campo, CamposFonteXXVIII().at(i), 18 + i * larguraFonte + 0.7, y, larguraFonte - 1.4,
                      negrito, Qt::AlignHCenter);
    for (int i = 0; i < 3; ++i) {
        Elemento v = elemento(TipoElemento::Campo, QString::fromLatin1(kValores[i]), inicio(4 + i) + 0.7, y,
                              kLarguras[4 + i] - 1.4, negrito, Qt::AlignRight);
        v.formato = QStringLiteral("#,0.00;-#,0.00");
        r << v;
    }
    return r;
}

} // namespace

// The order here sets the select list, the grouping and the print order. A further field would
// also need the numbered GROUP BY of the detail query, the divisions by 6 and the headings in
// LayoutAnexoXXVIII changed.
const QStringList& CamposFonteXXVIII()
{
    static const QStringList c = {QStringLiteral("FONINDUSO"), QStringLiteral("FONGRUPO"), QStringLiteral("FONCODIGO"),
                                  QStringLiteral("FONRO"),     QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")};
    return c;
}

// Writes both queries, then closes, parameterises and opens each dataset. An entity of 0 leaves
// the EMPRESA condition out of the text. The reconciled part looks for a detail with EXISTS
// instead of a join, so an account with several details doesn't multiply its bank balance.
void AbreAnexoXXVIII(app::TClientDataSet& contas, app::TClientDataSet& det, const PedidoAnexoXXVIII& p)
{
    const QString entidadeConta = p.entidade != 0 ? QStringLiteral(" AND D.EMPRESA = :EMPRESA") : QString();
    const QString chave = QString::fromLatin1(kChaveConta);
    // One branch of the account query: the real sum goes in column `coluna` and typed zeros in the
    // other two. With 0 it selects SUM(...) AS DISPONIVEL, then zero AS APLICACAO and zero AS
    // CONCILIADO.
    auto parte = [&](const char* classe, int coluna) -> QString {
        QString s = QStringLiteral("SELECT ") + chave;
        for (int i = 0; i < 3; ++i)
            s += QStringLiteral(", ")
                 + (i == coluna ? QStringLiteral("SUM(") + QLatin1String(kMovimento) + u')' : QString::fromLatin1(kZero))
                 + QStringLiteral(" AS ") + QLatin1String(kValores[i]);
        return s + QLatin1String(kLancamentos) + QLatin1String(classe) + entidadeConta
               + QStringLiteral(" GROUP BY 1, 2, 3, 4");
    };
    // the bank balance of the reconciliation, for accounts with at least one bank detail
    const QString conciliado
        = QStringLiteral("SELECT ") + chave + QStringLiteral(", ") + QLatin1String(kZero)
          + QStringLiteral(" AS DISPONIVEL, ") + QLatin1String(kZero)
          + QStringLiteral(" AS APLICACAO, CAST(SUM(COALESCE(C.SALDOBANCO, 0)) AS NUMERIC(18, 2)) AS CONCILIADO "
                           "FROM CONCILIA(:DATA) C JOIN DESCON D ON D.CONTA = C.CONTA AND D.DB IS NOT DISTINCT FROM C.DB "
                           "WHERE C.GRUPO = 5 AND EXISTS (SELECT 1 FROM DESCON_DETALHE X WHERE X.FK_DESCON = D.PK_DESCON "
                           "AND X.BALCO_ZEVA IS NOT NULL AND X.BALCO_ZEVA NOT STARTING WITH '3114' "
                           "AND X.BALCO_ZEVA NOT STARTING WITH '3111')")
          + entidadeConta + QStringLiteral(" GROUP BY 1, 2, 3, 4");
    // The outer SUM folds up to three rows of an account into one. Plain UNION loses no amount
    // here: each branch is already grouped and fills a different column, so two branches can only
    // give equal rows when all three amounts are zero.
    const QString sqlContas
        = QStringLiteral(
              "SELECT BANCO, AGENCIA, CONTA, DENOMINACAO, CAST(SUM(DISPONIVEL) AS NUMERIC(18, 2)) AS DISPONIVEL, "
              "CAST(SUM(APLICACAO) AS NUMERIC(18, 2)) AS APLICACAO, CAST(SUM(CONCILIADO) AS NUMERIC(18, 2)) AS CONCILIADO "
              "FROM (")
          + parte(kDisponivel, 0) + QStringLiteral(" UNION ") + parte(kAplicacao, 1) + QStringLiteral(" UNION ") + conciliado
          + QStringLiteral(") GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3");

    // per entry, its account and its detail's source; summed per account and source
    QString fontes = QStringLiteral("CAST(SUBSTRING(COALESCE(D.CONTA, D.CONTAC) FROM 1 FOR 16) AS VARCHAR(16)) AS CONTA");
    for (const QString& c : CamposFonteXXVIII())
        fontes += QStringLiteral(", DD.") + c;
    auto parteDet = [&](const char* classe, bool disponivel) -> QString {
        return QStringLiteral("SELECT ") + fontes + QStringLiteral(", ") + QLatin1String(disponivel ? kMovimento : kZero)
               + QStringLiteral(" AS DISPONIVEL, ") + QLatin1String(disponivel ? kZero : kMovimento)
               + QStringLiteral(" AS APLICACAO") + QLatin1String(kLancamentos) + QLatin1String(classe) + entidadeConta;
    };
    // This one needs UNION ALL, because its branches return single entries. Two entries of 100.00
    // on the same account and source are equal rows; UNION would keep one and the balance would
    // show 100.00 instead of 200.00.
    const QString sqlDet
        = QStringLiteral("SELECT CONTA, ") + CamposFonteXXVIII().join(QStringLiteral(", "))
          + QStringLiteral(
              ", CAST(SUM(DISPONIVEL) AS NUMERIC(18, 2)) AS DISPONIVEL, CAST(SUM(APLICACAO) AS NUMERIC(18, 2)) AS APLICACAO, ")
          + QLatin1String(kZero) + QStringLiteral(" AS CONCILIADO FROM (") + parteDet(kDisponivel, true)
          + QStringLiteral(" UNION ALL ") + parteDet(kAplicacao, false)
          + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7");

    for (const auto& [dados, sql] : {std::pair{&contas, &sqlContas}, std::pair{&det, &sqlDet}}) {
        app::TClientDataSet& ds = *dados;
        ds.close();
        ds.setCommandText(*sql);
        ds.setParam(QStringLiteral("DATA"), fb::Value(p.data));
        ds.setParam(QStringLiteral("EMPRESA"), fb::Value(p.entidade));
        ds.open();
    }
}

// `det` must be open, since the new sets copy their field definitions from it. Example: an account
// reconciled at 140.00 with 100.00 available in source A and 50.00 in B gives the lines A (100, 0,
// 140) and B (50, 0, 0), so adding up CONCILIADO counts the 140.00 once.
void MontaFontesXXVIII(app::TClientDataSet& contas, app::TClientDataSet& det, app::TClientDataSet& fr,
                       app::TClientDataSet& frTot)
{
    QList<app::DsField> camposFonte;
    for (const QString& c : CamposFonteXXVIII())
        camposFonte << det.fieldDef(c);
    QList<app::DsField> camposFR{det.fieldDef(QStringLiteral("CONTA"))};
    camposFR << camposFonte;
    QList<app::DsField> camposTot = camposFonte;
    for (const char* v : kValores) {
        camposFR << campoValor(v);
        camposTot << campoValor(v);
    }
    fr.close();
    fr.createDataSet(camposFR);
    frTot.close();
    frTot.createDataSet(camposTot);

    // `det` has no bank or branch column, so the account text is the only link between the two
    // datasets.
    QHash<QString, Decimal> conciliadoDaConta;
    for (int i = 0; i < contas.recordCount(); ++i) {
        contas.setRecNo(i);
        const QString conta = contas.value(QStringLiteral("CONTA")).toStringOrEmpty();
        if (!conciliadoDaConta.contains(conta))
            conciliadoDaConta.insert(conta, contas.value(QStringLiteral("CONCILIADO")).toDecimal());
    }

    // one line per account and source; the reconciled balance on the account's first line
    QHash<QString, int> linhaDaChave;
    // Accounts that already have a line, and with it their reconciled balance; later lines of the
    // same account start at zero.
    QSet<QString> contasVistas;
    for (int i = 0; i < det.recordCount(); ++i) {
        det.setRecNo(i);
        const QString conta = det.value(QStringLiteral("CONTA")).toStringOrEmpty();
        const QString chave = chaveFonte(det, true);
        auto it = linhaDaChave.constFind(chave);
        if (it == linhaDaChave.cend()) {
            fr.append();
            fr.setValue(QStringLiteral("CONTA"), det.value(QStringLiteral("CONTA")));
            for (const QString& c : CamposFonteXXVIII())
                fr.setValue(c, det.value(c));
            fr.setValue(QStringLiteral("DISPONIVEL"), fb::Value(Decimal()));
            fr.setValue(QStringLiteral("APLICACAO"), fb::Value(Decimal()));
            fr.setValue(QStringLiteral("CONCILIADO"),
                        fb::Value(contasVistas.contains(conta) ? Decimal() : conciliadoDaConta.value(conta)));
            fr.post();
            contasVistas.insert(conta);
            it = linhaDaChave.insert(chave, fr.recNo());
        } else {
            fr.setRecNo(*it);
        }
        fr.edit();
        // This runs for a new line too, which was posted with zero amounts. CONCILIADO takes part
        // without changing, because the detail query returns zero for it.
        for (const char* v : kValores) {
            const QString c = QString::fromLatin1(v);
            fr.setValue(c, fb::Value(fr.value(c).toDecimal() + det.value(c).toDecimal()));
        }
        fr.post();
    }
    fr.mergeChangeLog();

    // totals per source, in source order
    std::map<QStringList, QList<Decimal>> totais;
    // The sort key is text, so the original values are kept beside it; they go into frTot with
    // their own type, and a null stays null.
    std::map<QStringList, QList<fb::Value>> valores;
    for (int i = 0; i < fr.recordCount(); ++i) {
        fr.setRecNo(i);
        QStringList chave;
        QList<fb::Value> v;
        for (const QString& c : CamposFonteXXVIII()) {
            v << fr.value(c);
            chave << (v.last().isNull() ? QString() : v.last().toStringOrEmpty());
        }
        // An empty list marks a source seen for the first time. A null and an empty field share
        // one key here, and the first line's values stand for both.
        QList<Decimal>& t = totais[chave];
        if (t.isEmpty()) {
            t = {Decimal(), Decimal(), Decimal()};
            valores[chave] = v;
        }
        for (int k = 0; k < 3; ++k)
            t[k] = t[k] + fr.value(QString::fromLatin1(kValores[k])).toDecimal();
    }
    // The map walks its keys in text order, field by field, so "10" comes before "9".
    for (const auto& [chave, t] : totais) {
        frTot.append();
        const QList<fb::Value>& v = valores[chave];
        for (int k = 0; k < CamposFonteXXVIII().size(); ++k)
            frTot.setValue(CamposFonteXXVIII().at(k), v.at(k));
        for (int k = 0; k < 3; ++k)
            frTot.setValue(QString::fromLatin1(kValores[k]), fb::Value(t[k]));
        frTot.post();
    }
    frTot.mergeChangeLog();
    fr.first();
    frTot.first();
}

// Starts from the common annex frame and changes two of its bands, which it uses without a null
// check: the frame must bring a detail and a summary band.
LayoutRelatorio LayoutAnexoXXVIII()
{
    const QString valor = QStringLiteral("#,0.00;-#,0.00");
    const QString saldo = QStringLiteral("Saldo Final R$\nEm Conta Corrente\n");
    QList<ColunaAnexo> colunas{
        {QStringLiteral("Banco"), QStringLiteral("BANCO"), kLarguras[0], QStringLiteral("000"), Qt::AlignHCenter, false},
        {QStringLiteral("Agência"), QStringLiteral("AGENCIA"), kLarguras[1], {}, Qt::AlignHCenter, false},
        {QStringLiteral("Conta Corrente"), QStringLiteral("CONTA"), kLarguras[2], {}, Qt::AlignLeft, false},
        {QStringLiteral("Denominação"), QStringLiteral("DENOMINACAO"), kLarguras[3], {}, Qt::AlignLeft, false},
        {saldo + QStringLiteral("Disponível"), QStringLiteral("DISPONIVEL"), kLarguras[4], valor, Qt::AlignRight, false},
        {saldo + QStringLiteral("Aplicação Financeira"), QStringLiteral("APLICACAO"), kLarguras[5], valor, Qt::AlignRight,
         false},
        {saldo + QStringLiteral("Conciliado"), QStringLiteral("CONCILIADO"), kLarguras[6], valor, Qt::AlignRight, false}};
    LayoutRelatorio l
        = LayoutAnexo({QStringLiteral("XXVIII"), 28}, {QStringLiteral("Demonstrativo Analítico das Dadire Bancárias")},
                      colunas, QStringLiteral("anexoXXVIII"));

    // under each account, its sources (filtered to the account before it prints)
    auto sub = std::make_shared<LayoutRelatorio>();
    sub->pipeline = QStringLiteral("cdsFR");
    Banda subDetalhe{TipoBanda::Detalhe, QStringLiteral("ppDetailBandFR"), 4};
    subDetalhe.elementos = linhaFonte(0.3, false);
    sub->bandas << subDetalhe;
    Elemento subConta;
    subConta.tipo = TipoElemento::SubRelatorio;
    // The name is how the caller finds this sub-report to filter it for each account.
    subConta.nome = QString::fromLatin1(kSubContaXXVIII);
    subConta.y = 4.5;
    subConta.largura = inicio(7);
    subConta.sub = sub;
    l.banda(TipoBanda::Detalhe)->elementos << subConta;

    // summary: the account totals, then the totals per source closing with the date line and
    // the signatures
    Banda* s = l.banda(TipoBanda::Sumario);
    // The frame's closing elements are set aside here and come back at the end of the per-source
    // summary, so the date and signatures follow the last total.
    const QList<Elemento> fecho = s->elementos;
    s->elementos.clear();
    s->elementos << elemento(TipoElemento::Linha, QString(), 0, 0, inicio(7));
    s->elementos.last().altura = 0.4;
    s->elementos << elemento(TipoElemento::Rotulo, QStringLiteral("Totais: "), inicio(3), 1, kLarguras[3] - 1, true,
                             Qt::AlignRight);
    for (int i = 0; i < 3; ++i) {
        Elemento t = elemento(TipoElemento::Soma, QString::fromLatin1(kValores[i]), inicio(4 + i) + 0.7, 1,
                              kLarguras[4 + i] - 1.4, true, Qt::AlignRight);
        t.nome = QStringLiteral("ppTot") + QString::fromLatin1(kValores[i]);
        t.formato = valor;
        s->elementos << t;
    }
    s->altura = 6;

    auto tot = std::make_shared<LayoutRelatorio>();
    tot->pipeline = QStringLiteral("cdsFR_TOT");
    Banda titulo{TipoBanda::Titulo, QStringLiteral("ppTitleBandFR_TOT"), 10};
    titulo.elementos << elemento(TipoElemento::Rotulo, QStringLiteral("TOTALIZAÇÃO POR FONTE DE RECURSO"), 0, 1, inicio(7),
                                 true, Qt::AlignHCenter);
    titulo.elementos.last().fonte.tamanho = 8;
    const char* const rotulos[] = {"Ind. Uso", "Grupo", "Código", "RO", "Vínc. Grupo", "Vínc. Código"};
    const double larguraFonte = (inicio(4) - 18) / 6;
    // Same x and width formulas as linhaFonte, so each heading stands over its column; the labels
    // follow the order of CamposFonteXXVIII.
    for (int i = 0; i < 6; ++i)
        titulo.elementos << elemento(TipoElemento::Rotulo, QString::fromUtf8(rotulos[i]), 18 + i * larguraFonte + 0.7, 5.5,
                                     larguraFonte - 1.4, true, Qt::AlignHCenter);
    const char* const valores[] = {"Disponível", "Aplicação Financeira", "Conciliado"};
    for (int i = 0; i < 3; ++i)
        titulo.elementos << elemento(TipoElemento::Rotulo, QString::fromUtf8(valores[i]), inicio(4 + i) + 0.7, 5.5,
                                     kLarguras[4 + i] - 1.4, true, Qt::AlignRight);
    tot->bandas << titulo;
    Banda totDetalhe{TipoBanda::Detalhe, QStringLiteral("ppDetailBandFR_TOT"), 4};
    totDetalhe.elementos = linhaFonte(0.3, false);
    tot->bandas << totDetalhe;
    Banda totSumario{TipoBanda::Sumario, QStringLiteral("ppSummaryBandFR_TOT"), 6};
    totSumario.elementos << elemento(TipoElemento::Rotulo, QStringLiteral("Totais: "), inicio(3), 1, kLarguras[3] - 1, true,
                                     Qt::AlignRight);
    for (int i = 0; i < 3; ++i) {
        Elemento t
            = elemento(TipoElemento::Rotulo, QString(), inicio(4 + i) + 0.7, 1, kLarguras[4 + i] - 1.4, true, Qt::AlignRight);
        // Unlike the account totals, these are labels left empty here; their text has to be set by
        // name before printing.
        t.nome = QString::fromLatin1(kTotalFonteXXVIII) + QString::fromLatin1(kValores[i]);
        totSumario.elementos << t;
    }
    // Moves the closing elements below the totals row, by the same 6 mm that are added to the band
    // height.
    for (Elemento e : fecho) {
        e.y += 6;
        totSumario.elementos << e;
    }
    totSumario.altura = 6 + 40;
    totSumario.manterJunto = true;
    tot->bandas << totSumario;
    Elemento subTot;
    subTot.tipo = TipoElemento::SubRelatorio;
    subTot.nome = QStringLiteral("ppSubReport2");
    // Begins where the 6 mm of account totals end; a smaller value would print the source table
    // over them.
    subTot.y = 6;
    subTot.largura = inicio(7);
    subTot.sub = tot;
    s->elementos << subTot;
    return l;
}

} // namespace orvek::anexos
