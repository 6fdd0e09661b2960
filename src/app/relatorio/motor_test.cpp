/*
 * Runs the report engine on layouts built in code and in-memory datasets, then checks pages, texts
 * or the error raised. The layout names its pipeline, definePipeline() ties a dataset to that
 * name, and prepara() or exporta() then lays out the pages. Results are read in two ways: acha()
 * searches the drawing operations for a page and a height, and textosPdf() reads the text back
 * from the finished PDF. Heights are in millimetres from the paper's top edge, so the first body
 * row under layoutBase() is at 20. Many expected numbers come from layoutBase() and enche(), so a
 * change in either moves them.
 */
#include "app/relatorio/motor.h"

#include "app/dataset/clientdataset.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPdfDocument>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_motor {

using namespace orvek::relatorio;
using orvek::app::DsField;
using orvek::app::TClientDataSet;

namespace {

// Only VarChar gets a size; 200 leaves room for the long memo text used further down. The scale is
// the number of decimal places, so VALOR's 2 goes with the Decimal(..., 2) that enche() stores.
DsField campoDef(const char* nome, fb::SqlType tipo, int escala = 0)
{
    DsField f;
    f.name = QString::fromLatin1(nome);
    f.type = tipo;
    f.scale = escala;
    f.size = tipo == fb::SqlType::VarChar ? 200 : 0;
    return f;
}

// Position and size are in millimetres, counted from the band that holds the element: the memo
// placed at x 90 is later found at 100, after the 10 mm margin.
Elemento el(TipoElemento tipo, const QString& nome, double x, double y, double l, double a)
{
    Elemento e;
    e.tipo = tipo;
    e.nome = nome;
    e.x = x;
    e.y = y;
    e.largura = l;
    e.altura = a;
    return e;
}

// A data field at the top of its band, one 5 mm row high and without a name, since no test looks
// it up by name.
Elemento campo(const QString& c, double x, double l, const QString& formato = {})
{
    Elemento e = el(TipoElemento::Campo, QString(), x, 0, l, 5);
    e.campo = c;
    e.formato = formato;
    return e;
}

// The scope decides over which rows the sum runs: the page, the group or the whole report. Only
// the group scope gets a `grupo`, which repeats the Grupo's nome. The format prints 1391 as
// "1.391,00", the form the tests search for.
Elemento soma(const QString& c, EscopoSoma escopo, double x, const QString& grupo = {})
{
    Elemento e = el(TipoElemento::Soma, QString(), x, 0, 40, 5);
    e.campo = c;
    e.escopo = escopo;
    e.grupo = grupo;
    e.formato = QStringLiteral("#,0.00");
    return e;
}

// A4 portrait, margins 10 mm: a 10 mm page header, a 5 mm page footer, so the body runs from
// 20 mm to 282 mm (262 mm, 52 rows of 5 mm).
LayoutRelatorio layoutBase()
{
    LayoutRelatorio l;
    l.pagina.margens = QMarginsF(10, 10, 10, 10);
    l.pipeline = QStringLiteral("dados");
    Banda cab{TipoBanda::CabecalhoPagina, QStringLiteral("cabecalho"), 10};
    Elemento t = el(TipoElemento::Rotulo, QString(), 0, 0, 190, 10);
    t.texto = QStringLiteral("RELATÓRIO DE TESTE");
    cab.elementos << t;
    Banda rod{TipoBanda::RodapePagina, QStringLiteral("rodape"), 5};
    Elemento pag = el(TipoElemento::NumeroPagina, QString(), 100, 0, 90, 5);
    pag.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    // This sum covers the rows of one page, while the summary adds the same column over the whole
    // report. With 60 rows the footers give 1.391,00 and 454,00, the summary 1.845,00.
    rod.elementos << soma(QStringLiteral("VALOR"), EscopoSoma::Pagina, 0) << pag;
    Banda det{TipoBanda::Detalhe, QStringLiteral("detalhe"), 5};
    // The zero-padded number gives each row a text of its own, such as "000041" for row 41, which
    // is how acha() tells rows apart.
    det.elementos << campo(QStringLiteral("NUM"), 0, 30, QStringLiteral("#000000"))
                  << campo(QStringLiteral("VALOR"), 40, 40, QStringLiteral("#,0.00"));
    Banda sum{TipoBanda::Sumario, QStringLiteral("sumario"), 10};
    Elemento tot = el(TipoElemento::Rotulo, QString(), 0, 0, 30, 5);
    tot.texto = QStringLiteral("TOTAL GERAL:");
    Elemento s = soma(QStringLiteral("VALOR"), EscopoSoma::Relatorio, 40);
    sum.elementos << tot << s;
    l.bandas << cab << det << sum << rod;
    return l;
}

// Groups the rows by GRUPO, which enche() already delivers in group order. Header and footer add
// 10 mm to the rows: 30 rows take 5 + 150 + 5 = 160 mm. The two flags are the page rules under
// test: start each group on a new page, or move a group that does not fit as a whole.
Grupo grupo(bool novaPagina, bool manterJunto)
{
    Grupo g;
    g.nome = QStringLiteral("porGrupo");
    g.campo = QStringLiteral("GRUPO");
    g.novaPagina = novaPagina;
    g.manterJunto = manterJunto;
    g.cabecalho.altura = 5;
    g.cabecalho.elementos << campo(QStringLiteral("GRUPO"), 0, 30);
    g.rodape.altura = 5;
    g.rodape.elementos << soma(QStringLiteral("VALOR"), EscopoSoma::Grupo, 40, QStringLiteral("porGrupo"));
    return g;
}

// Rows 1..n, VALOR = i + 0.25, GRUPO "A", "B", "C"... every `porGrupo` rows.
void enche(TClientDataSet& ds, int n, int porGrupo)
{
    // With n = 0 the dataset stays open without rows, which the no-data case relies on.
    ds.createDataSet({campoDef("GRUPO", fb::SqlType::VarChar), campoDef("NUM", fb::SqlType::Integer),
                      campoDef("VALOR", fb::SqlType::Numeric, 2), campoDef("TEXTO", fb::SqlType::VarChar)});
    for (int i = 1; i <= n; ++i) {
        ds.append();
        // Integer division picks the letter: with porGrupo 40, row 40 gives 39 / 40 = 0, "A", and
        // row 41 gives 40 / 40 = 1, "B". A porGrupo above n keeps all rows in "A"; it must not be
        // 0 when there are rows.
        ds.setValue(QStringLiteral("GRUPO"), fb::Value(QString(QChar(u'A' + (i - 1) / porGrupo))));
        ds.setValue(QStringLiteral("NUM"), fb::Value(i));
        // The Decimal is built from hundredths: row 1 is 125 with scale 2, that is 1,25. The
        // quarter in each row makes a sum that drops the decimals come out wrong.
        ds.setValue(QStringLiteral("VALOR"), fb::Value(Decimal(i * 100 + 25, 2)));
        ds.post();
    }
}

// Returns one text per page, and the page count through `paginas` when the caller wants it. This
// checks what reaches the file, whereas acha() sees the operations before they are written.
QStringList textosPdf(const QByteArray& pdf, int* paginas = nullptr)
{
    // QBuffer wants a pointer to a non-const array, hence the copy. Array and buffer are declared
    // before the document, so they are still alive when it is destroyed.
    QByteArray copia = pdf;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    if (paginas)
        *paginas = doc.pageCount();
    QStringList r;
    for (int i = 0; i < doc.pageCount(); ++i)
        r << doc.getAllText(i).text();
    return r;
}

// The page (0-based) and top of the first text operation with this text; -1 when none.
std::pair<int, double> acha(const TRelatorio& r, const QString& texto)
{
    // The whole text has to match, so "B" finds the group header and not a longer text containing
    // a B. A test that compares only the page still fails on a missing text, because -1 is no
    // page.
    for (int p = 0; p < r.totalPaginas(); ++p)
        for (const OperacaoDesenho& op : r.paginas().at(p).operacoes)
            if (op.tipo == OperacaoDesenho::Tipo::Texto && op.texto == texto)
                return {p, op.ret.top()};
    return {-1, 0};
}

} // namespace

// The page breaks come from novaPagina and not from lack of room: a group takes 5 + 40 x 5 + 5 =
// 210 mm of the 262 mm body. Page 1 already says "de 3", so the total must be known before its
// text is written.
TEST(MotorRelatorio, NovaPaginaPorGrupoSomasENumeroDePaginas)
{
    TClientDataSet ds(QStringLiteral("dados"));
    enche(ds, 120, 40);
    LayoutRelatorio l = layoutBase();
    l.grupos << grupo(true, false);
    TRelatorio r(QStringLiteral("RelTeste"), l);
    r.definePipeline(QStringLiteral("dados"), &ds);
    r.prepara();
    ASSERT_EQ(r.totalPaginas(), 3);

    int paginasPdf = 0;
    const QStringList t = textosPdf(r.pdf(QStringLiteral("ORVEK9"), QStringLiteral("Teste")), &paginasPdf);
    ASSERT_EQ(paginasPdf, 3);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Página 1 de 3"))) << t[0].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("Página 2 de 3")));
    EXPECT_TRUE(t[2].contains(QStringLiteral("Página 3 de 3")));
    // group sums: rows 1..40 add 820 + 40 x 0,25; 41..80 add 2420 + 10; 81..120 add 4020 + 10
    EXPECT_TRUE(t[0].contains(QStringLiteral("830,00")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("2.430,00")));
    EXPECT_TRUE(t[2].contains(QStringLiteral("4.030,00")));
    // The report total is 7260 + 120 x 0,25 = 7290. It belongs to the summary, printed once after
    // the last group, so page 2 must not show it.
    EXPECT_TRUE(t[2].contains(QStringLiteral("7.290,00")));
    EXPECT_FALSE(t[1].contains(QStringLiteral("7.290,00")));
    // each group starts its page, under the page header
    EXPECT_EQ(acha(r, QStringLiteral("B")), std::make_pair(1, 20.0));
    // Rows 41 and 40 are the two sides of the first break: the first row of "B" and the last of
    // "A".
    EXPECT_EQ(acha(r, QStringLiteral("000041")).first, 1);
    EXPECT_EQ(acha(r, QStringLiteral("000040")).first, 0);
}

// Without groups only the height breaks the page: 52 rows use 260 of the 262 mm, and row 53 would
// need 265.
TEST(MotorRelatorio, SomaDaPaginaContaSoAsLinhasDaPagina)
{
    // 60 rows without groups: 52 on the first page (262 mm of 5 mm rows), 8 on the second
    TClientDataSet ds(QStringLiteral("dados"));
    enche(ds, 60, 1000);
    TRelatorio r(QStringLiteral("RelTeste"), layoutBase());
    r.definePipeline(QStringLiteral("dados"), &ds);
    r.prepara();
    ASSERT_EQ(r.totalPaginas(), 2);
    EXPECT_EQ(acha(r, QStringLiteral("000052")).first, 0);
    EXPECT_EQ(acha(r, QStringLiteral("000053")), std::make_pair(1, 20.0));
    // page 1: 1..52 = 1378 + 13,00; page 2: 53..60 = 452 + 2,00; the summary follows row 60
    EXPECT_EQ(acha(r, QStringLiteral("1.391,00")).first, 0);
    EXPECT_EQ(acha(r, QStringLiteral("454,00")).first, 1);
    // The summary comes right after the last row, at 60 mm, and not at the foot of the page.
    EXPECT_EQ(acha(r, QStringLiteral("1.845,00")), std::make_pair(1, 20.0 + 8 * 5));
}

TEST(MotorRelatorio, GrupoMantidoJuntoComecaNaPaginaSeguinte)
{
    // two groups of 30 rows (160 mm with header and footer): the second does not fit the 102 mm
    // left on the first page
    for (const bool junto : {false, true}) {
        // Names the mode in a failure message, since both runs share the same checks.
        SCOPED_TRACE(junto);
        TClientDataSet ds(QStringLiteral("dados"));
        enche(ds, 60, 30);
        LayoutRelatorio l = layoutBase();
        // Kept together, group "B" moves whole to page 2. Otherwise it starts at 180 mm, right
        // below "A", and is split at the foot of the page.
        l.grupos << grupo(false, junto);
        TRelatorio r(QStringLiteral("RelTeste"), l);
        r.definePipeline(QStringLiteral("dados"), &ds);
        r.prepara();
        if (junto)
            EXPECT_EQ(acha(r, QStringLiteral("B")), std::make_pair(1, 20.0));
        else
            EXPECT_EQ(acha(r, QStringLiteral("B")), std::make_pair(0, 20.0 + 160));
        // Page 2 has room for the whole of "B" and the summary, 170 of 262 mm, so keeping the
        // group together costs no third page.
        EXPECT_EQ(r.totalPaginas(), 2);
    }
}

// Two passes over the same report: first only row 1 has the long text, to measure how far it
// stretches; then a row near the foot of page 1 gets it as well, to see it move without being
// split.
TEST(MotorRelatorio, MemoQueEsticaEmpurraALinhaSeguinteENaoSeParte)
{
    const QString longo = QStringLiteral("Aquisição de equipamentos para a unidade básica de saúde do bairro "
                                         "Centro, com instalação e treinamento das equipes");
    TClientDataSet ds(QStringLiteral("dados"));
    enche(ds, 70, 1000);
    // Records count from 0 here: 0 is the row with NUM 1, and k - 1 further down is the row with
    // NUM k.
    ds.setRecNo(0);
    ds.setValue(QStringLiteral("TEXTO"), fb::Value(longo));
    ds.post();
    LayoutRelatorio l = layoutBase();
    Elemento memo = el(TipoElemento::Memo, QStringLiteral("memo"), 90, 0, 30, 5);
    memo.campo = QStringLiteral("TEXTO");
    // The memo starts as high as the row, 5 mm, and may grow with its text; the row has to grow
    // along and push down the ones after it.
    memo.estica = true;
    l.banda(TipoBanda::Detalhe)->elementos << memo;
    TRelatorio r(QStringLiteral("RelTeste"), l);
    r.definePipeline(QStringLiteral("dados"), &ds);
    r.prepara();

    // the memo lines of the first row, stacked from its top; the row grows to hold them
    QList<double> linhas;
    // Left 100 is the 10 mm margin plus the memo's x of 90, where no other element of this layout
    // starts (the page number is at 110). In this pass only row 1 has a text, so the lines found
    // are all its own.
    for (const OperacaoDesenho& op : r.paginas().at(0).operacoes)
        if (op.ret.left() == 100 && !op.texto.isEmpty())
            linhas << op.ret.top();
    ASSERT_GE(linhas.size(), 3) << "30 mm cannot hold the text in two lines";
    // The line height is measured from the result, because it depends on the font in use.
    const double alturaLinha = linhas.at(1) - linhas.at(0);
    const double h1 = linhas.size() * alturaLinha;
    ASSERT_GT(h1, 5.0);
    const auto [p2, y2] = acha(r, QStringLiteral("000002"));
    EXPECT_EQ(p2, 0);
    EXPECT_NEAR(y2, 20.0 + h1, 0.01);

    // the last row that would still fit the first page as a 5 mm row gets the long text too:
    // stretched, it crosses the page's foot (282 mm), so it moves whole to the next page
    const int k = int((282.0 - 5 - 20 - h1) / 5) + 2;
    // Row 1 takes h1 and the k - 2 rows after it 5 mm each, so row k starts at 20 + h1 + (k - 2) x
    // 5. If h1 were 17, k would be 240 / 5 + 2 = 50 and row 50 would start at 277: 5 mm end
    // exactly at 282, 17 mm do not fit.
    ASSERT_GT(20.0 + h1 + (k - 2) * 5 + h1, 282.0);
    ds.setRecNo(k - 1);
    ds.setValue(QStringLiteral("TEXTO"), fb::Value(longo));
    ds.post();
    // Preparing again lays out all pages anew from the changed rows; counts and positions of the
    // first pass must not linger.
    r.prepara();
    // Builds the same text as the field format "#000000": 49 becomes "000049".
    EXPECT_EQ(acha(r, QStringLiteral("%1").arg(k - 1, 6, 10, QLatin1Char('0'))).first, 0);
    EXPECT_EQ(acha(r, QStringLiteral("%1").arg(k, 6, 10, QLatin1Char('0'))), std::make_pair(1, 20.0));
    int linhasNaPagina2 = 0;
    for (const OperacaoDesenho& op : r.paginas().at(1).operacoes)
        if (op.ret.left() == 100 && !op.texto.isEmpty())
            ++linhasNaPagina2;
    // As many lines as in row 1 means that none stayed behind on page 1.
    EXPECT_EQ(linhasNaPagina2, linhas.size());
    // Row k + 1 exists among the 70, because h1 above 5 keeps k at 52 or less.
    EXPECT_NEAR(acha(r, QStringLiteral("%1").arg(k + 1, 6, 10, QLatin1Char('0'))).second, 20.0 + h1, 0.01);
}

// One report with a sub-report, a region and hooks. The hooks run while prepara() prints, so they
// are registered before it, and so are the visibility changes.
TEST(MotorRelatorio, SubRelatorioFiltradoAntesDeCadaImpressaoRegiaoEGanchos)
{
    TClientDataSet mestre(QStringLiteral("mestre"));
    mestre.createDataSet({campoDef("CONTA", fb::SqlType::VarChar)});
    for (const char* c : {"111", "222"}) {
        mestre.append();
        mestre.setValue(QStringLiteral("CONTA"), fb::Value(QString::fromLatin1(c)));
        mestre.post();
    }
    TClientDataSet itens(QStringLiteral("itens"));
    itens.createDataSet({campoDef("CONTA", fb::SqlType::VarChar), campoDef("ITEM", fb::SqlType::VarChar)});
    // The "222" item stands between the two of "111", so a1 and a2 come out together only if the
    // filter works.
    for (const auto& [c, i] : {std::pair{"111", "a1"}, {"222", "b1"}, {"111", "a2"}}) {
        itens.append();
        itens.setValue(QStringLiteral("CONTA"), fb::Value(QString::fromLatin1(c)));
        itens.setValue(QStringLiteral("ITEM"), fb::Value(QString::fromLatin1(i)));
        itens.post();
    }

    LayoutRelatorio l;
    l.pipeline = QStringLiteral("mestre");
    Banda det{TipoBanda::Detalhe, QStringLiteral("detalhe"), 5};
    det.elementos << campo(QStringLiteral("CONTA"), 0, 30);
    // The sub-report begins at y 5, just below the band's own 5 mm, so the band has to grow by the
    // rows it prints.
    Elemento sub = el(TipoElemento::SubRelatorio, QStringLiteral("subItens"), 10, 5, 100, 5);
    sub.sub = std::make_shared<LayoutRelatorio>();
    sub.sub->pipeline = QStringLiteral("itens");
    Banda subDet{TipoBanda::Detalhe, QStringLiteral("subDetalhe"), 4};
    subDet.elementos << campo(QStringLiteral("ITEM"), 0, 30);
    sub.sub->bandas << subDet;
    det.elementos << sub;
    Elemento regiao = el(TipoElemento::Regiao, QStringLiteral("ppRegionESQ_1"), 0, 0, 80, 10);
    Elemento dentro = el(TipoElemento::Rotulo, QString(), 0, 0, 80, 5);
    dentro.texto = QStringLiteral("ASSINATURA");
    regiao.filhos << dentro;
    Banda sum{TipoBanda::Sumario, QStringLiteral("sumario"), 10};
    Elemento rot = el(TipoElemento::Rotulo, QStringLiteral("ppNota"), 0, 0, 80, 5);
    rot.texto = QStringLiteral("original");
    sum.elementos << regiao << rot;
    l.bandas << det << sum;

    TRelatorio r(QStringLiteral("RelSub"), l);
    r.definePipeline(QStringLiteral("mestre"), &mestre);
    r.definePipeline(QStringLiteral("itens"), &itens);
    // Runs before the sub-report of each master row, while mestre stands on that row. "SUBITENS"
    // also finds the element "subItens", since letter case does not count. The filter captures the
    // account by value because it stays in use after the hook has returned.
    r.antesImprimirElemento(QStringLiteral("SUBITENS"), [&](ImpressaoElemento&) {
        const QString conta = mestre.value(QStringLiteral("CONTA")).toString();
        itens.setFilter(
            [conta](const orvek::app::DsRowView& v) { return v.value(QStringLiteral("CONTA")).toString() == conta; });
        itens.setFiltered(true);
    });
    int vezesBanda = 0;
    r.antesImprimirBanda(QStringLiteral("detalhe"), [&](ImpressaoBanda&) { ++vezesBanda; });
    r.antesImprimirElemento(QStringLiteral("ppNota"), [](ImpressaoElemento& e) { e.texto = QStringLiteral("trocado"); });
    // The result tells whether the layout has such an element. Hiding the region must hide the
    // label inside it too, so "ASSINATURA" is absent from the expected list.
    EXPECT_TRUE(r.layout().defineVisivel(QStringLiteral("ppregionesq_1"), false));
    EXPECT_FALSE(r.layout().defineVisivel(QStringLiteral("ppRegionDIR_1"), true));
    r.prepara();

    QStringList ordem;
    for (const OperacaoDesenho& op : r.paginas().at(0).operacoes)
        if (op.tipo == OperacaoDesenho::Tipo::Texto)
            ordem << op.texto;
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("111"), QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("222"),
                                  QStringLiteral("b1"), QStringLiteral("trocado")}));
    // One call per master row; the sub-report prints a band of another name, which does not count.
    EXPECT_EQ(vezesBanda, 2);
    // the sub-report rows sit under their master row, at the element's left
    EXPECT_DOUBLE_EQ(acha(r, QStringLiteral("a1")).second, r.layout().pagina.margens.top() + 5);
}

TEST(MotorRelatorio, SubRelatorioSobreDetalheLigadoAoMestre)
{
    // a detail dataset linked to the master by field follows the master's row by itself
    TClientDataSet mestre(QStringLiteral("mestre"));
    mestre.createDataSet({campoDef("CONTA", fb::SqlType::VarChar)});
    for (const char* c : {"111", "222", "333"}) {
        mestre.append();
        mestre.setValue(QStringLiteral("CONTA"), fb::Value(QString::fromLatin1(c)));
        mestre.post();
    }
    TClientDataSet itens(QStringLiteral("itens"));
    itens.createDataSet({campoDef("CONTA", fb::SqlType::VarChar), campoDef("ITEM", fb::SqlType::VarChar)});
    for (const auto& [c, i] : {std::pair{"222", "b1"}, {"111", "a1"}, {"222", "b2"}}) {
        itens.append();
        itens.setValue(QStringLiteral("CONTA"), fb::Value(QString::fromLatin1(c)));
        itens.setValue(QStringLiteral("ITEM"), fb::Value(QString::fromLatin1(i)));
        itens.post();
    }
    // FieldLink alone limits itens to the account of the current master row, with no hook or
    // filter. "333" has no items: its own row still prints and the sub-report adds nothing.
    itens.setMaster(&mestre, {{QStringLiteral("CONTA"), QStringLiteral("CONTA")}}, orvek::app::MasterMode::FieldLink);

    LayoutRelatorio l;
    l.pipeline = QStringLiteral("mestre");
    Banda det{TipoBanda::Detalhe, QStringLiteral("detalhe"), 5};
    det.elementos << campo(QStringLiteral("CONTA"), 0, 30);
    Elemento sub = el(TipoElemento::SubRelatorio, QStringLiteral("subItens"), 10, 5, 100, 5);
    sub.sub = std::make_shared<LayoutRelatorio>();
    sub.sub->pipeline = QStringLiteral("itens");
    Banda subDet{TipoBanda::Detalhe, QStringLiteral("subDetalhe"), 4};
    subDet.elementos << campo(QStringLiteral("ITEM"), 0, 30);
    sub.sub->bandas << subDet;
    det.elementos << sub;
    l.bandas << det;
    TRelatorio r(QStringLiteral("RelSub"), l);
    r.definePipeline(QStringLiteral("mestre"), &mestre);
    r.definePipeline(QStringLiteral("itens"), &itens);
    r.prepara();
    QStringList ordem;
    // Operations of all kinds are collected, so anything drawn besides the fields would also break
    // the comparison.
    for (const OperacaoDesenho& op : r.paginas().at(0).operacoes)
        ordem << op.texto;
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("111"), QStringLiteral("a1"), QStringLiteral("222"), QStringLiteral("b1"),
                                  QStringLiteral("b2"), QStringLiteral("333")}));
}

TEST(MotorRelatorio, SemDadosImprimeCabecalhoESumarioEGravaPdfNoLugar)
{
    TClientDataSet ds(QStringLiteral("dados"));
    enche(ds, 0, 1);
    TRelatorio r(QStringLiteral("RelTeste"), layoutBase());
    r.definePipeline(QStringLiteral("dados"), &ds);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("rel.pdf"));
    // No prepara() comes before this, so exporta() has to lay out the pages itself. Without rows
    // there is still one page, with header, summary and footer.
    r.exporta(QStringLiteral("PDF"), arquivo, QStringLiteral("ORVEK9"), QStringLiteral("Teste"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList t = textosPdf(f.readAll());
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].contains(QStringLiteral("RELATÓRIO DE TESTE")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("TOTAL GERAL:")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("Página 1 de 1")));
    // The PDF must be the only file in the folder, with no helper file left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("rel.pdf")});
    EXPECT_THROW(r.exporta(QStringLiteral("XLS"), arquivo, {}, {}), EEvError);
}

TEST(MotorRelatorio, CampoInexistenteDizRelatorioECampo)
{
    TClientDataSet ds(QStringLiteral("dados"));
    enche(ds, 1, 1);
    LayoutRelatorio l = layoutBase();
    l.banda(TipoBanda::Detalhe)->elementos << campo(QStringLiteral("NAO_HA"), 0, 10);
    TRelatorio r(QStringLiteral("RelTeste"), l);
    r.definePipeline(QStringLiteral("dados"), &ds);
    // FAIL() leaves the test when prepara() raises nothing. An exception of another type passes
    // this catch and fails the test as well.
    try {
        r.prepara();
        FAIL() << "no error";
    } catch (const EEvError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("RelTeste")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("NAO_HA")));
    }
}

} // namespace teste_motor
