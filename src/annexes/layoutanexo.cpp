/*
 * Builds an annex report in memory, band by band, and fills the one-row data set its header reads.
 * Small helpers make the elements, with positions and sizes in millimetres; LayoutAnexo places
 * them in the header, detail, summary and footer bands. Captions and detail cells are laid out by
 * two separate passes over the same column list, so both must advance by the same widths. Elements
 * that depend on the print run, such as the period, the closing date and the signature regions,
 * get fixed names derived from the annex number and are left blank or hidden here.
 */
#include "annexes/layoutanexo.h"

#include "app/basedados.h"
#include "app/dataset/clientdataset.h"

namespace orvek::anexos {

using namespace relatorio;

namespace {

// Common base of the text-like elements: it sets the box, font and alignment, and the callers add
// the text, format or field. x and y count from the corner of the band or region that receives the
// element.
Elemento texto(TipoElemento tipo, const QString& nome, double x, double y, double l, double a, double pt, bool negrito,
               Qt::Alignment al)
{
    Elemento e;
    e.tipo = tipo;
    e.nome = nome;
    e.x = x;
    e.y = y;
    e.largura = l;
    e.altura = a;
    e.fonte.tamanho = pt;
    e.fonte.negrito = negrito;
    e.alinhamento = al;
    return e;
}

// The element gets no name; a label that must be found later, like the period, is named by the
// caller.
Elemento rotulo(const QString& t, double x, double y, double l, double a, double pt, bool negrito, Qt::Alignment al)
{
    Elemento e = texto(TipoElemento::Rotulo, QString(), x, y, l, a, pt, negrito, al);
    e.texto = t;
    return e;
}

// An empty pipeline is passed for the detail cells; header and signature fields name theirs
// because they read other data than the rows.
Elemento campo(const QString& pipeline, const QString& c, double x, double y, double l, double a, double pt, bool negrito,
               Qt::Alignment al)
{
    Elemento e = texto(TipoElemento::Campo, QString(), x, y, l, a, pt, negrito, al);
    e.pipeline = pipeline;
    e.campo = c;
    return e;
}

Elemento forma(TipoElemento tipo, double x, double y, double l, double a)
{
    Elemento e;
    e.tipo = tipo;
    e.x = x;
    e.y = y;
    e.largura = l;
    e.altura = a;
    return e;
}

} // namespace

// The bands are appended in the order header, detail, summary, footer. The column widths are used
// as given, without scaling, so their sum has to fit the width between the margins.
LayoutRelatorio LayoutAnexo(const NomesAnexo& nomes, const QStringList& titulo, const QList<ColunaAnexo>& colunas,
                            const QString& pipeline, const OpcoesLayoutAnexo& opcoes)
{
    LayoutRelatorio l;
    l.nome = QStringLiteral("RelAnexo") + nomes.romano;
    l.pagina.tamanho = QPageSize::A4;
    l.pagina.orientacao = opcoes.orientacao;
    l.pagina.margens = QMarginsF(6.35, 6.35, 6.35, 6.35);
    l.pipeline = pipeline;
    // Size and orientation are set before this because the usable width follows from them:
    // landscape A4 gives 297 - 12.7 = 284.3 mm, portrait 210 - 12.7 = 197.3 mm.
    const double largura = l.tamanhoPaginaMm().width() - 2 * 6.35;
    const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignVCenter;
    const QString cab = QString::fromLatin1(kPipelineCabecalho);
    const QString ass = QString::fromLatin1(kPipelineAssinatura);

    // header: annex number, entity, title, period, column captions
    Banda h{TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand") + nomes.romano};
    // y runs down the header and ends as part of its height. With the annex line and two title
    // lines it reaches 6 + 5.5 + 9 + 0.5 + 5 = 26 before the captions.
    double y = 0;
    if (opcoes.linhaAnexo) {
        h.elementos << rotulo(QStringLiteral("ANEXO ") + nomes.romano, 0, y, largura, 6, 12, true, centro);
        y += 6;
    }
    h.elementos << campo(cab, QStringLiteral("NOME_ENTIDADE"), 0, y, largura, 5, 10, true, centro);
    y += 5.5;
    for (const QString& linha : titulo) {
        h.elementos << rotulo(linha, 0, y, largura, 4.5, 9, true, centro);
        y += 4.5;
    }
    y += 0.5;
    Elemento periodo = rotulo(QStringLiteral("Mês/Ano: "), 0, y, largura, 4.5, 9, true, Qt::AlignLeft | Qt::AlignVCenter);
    // The label holds just its prefix; the name is the handle by which the month and year can be
    // filled in.
    periodo.nome = nomes.mesAno();
    h.elementos << periodo;
    y += 5;
    // The caption with the most stacked lines sets the height of all the frames, so they end
    // level. Two lines give 2 * 3.6 + 1.4 = 8.6 mm; starting at 1 keeps room for one line even
    // with no captions.
    int linhasTitulo = 1;
    for (const ColunaAnexo& c : colunas)
        linhasTitulo = qMax(linhasTitulo, int(c.titulo.count(u'\n')) + 1);
    const double alturaTitulos = linhasTitulo * 3.6 + 1.4;
    double x = 0;
    for (const ColunaAnexo& c : colunas) {
        h.elementos << forma(TipoElemento::Moldura, x, y, c.largura, alturaTitulos);
        // The text sits 0.5 mm inside the frame at the sides and 0.7 mm at top and bottom, which
        // is where the 1.4 in the height goes.
        Elemento t = texto(TipoElemento::Memo, QString(), x + 0.5, y + 0.7, c.largura - 1, alturaTitulos - 1.4, 7, true,
                           Qt::AlignHCenter);
        t.texto = c.titulo;
        h.elementos << t;
        x += c.largura;
    }
    h.altura = y + alturaTitulos;
    l.bandas << h;

    // one row per record; long texts wrap and stretch the row
    Banda d{TipoBanda::Detalhe, QStringLiteral("ppDetailBand") + nomes.romano};
    d.altura = 4.5;
    // x starts again at 0 and grows by the same widths as in the header, which keeps each cell
    // under its caption.
    x = 0;
    for (const ColunaAnexo& c : colunas) {
        Elemento e = campo(QString(), c.campo, x + 0.7, 0.5, c.largura - 1.4, 3.5, 7, false, c.alinhamento | Qt::AlignVCenter);
        // A memo cell replaces the alignment without the vertical centring, since its height grows
        // with the text.
        if (c.memo) {
            e.tipo = TipoElemento::Memo;
            e.estica = true;
            e.alinhamento = c.alinhamento;
        }
        // The name joins field and numeral, as in "ppVALORXX", so two columns over the same field
        // would share a name.
        e.nome = QStringLiteral("pp") + c.campo + nomes.romano;
        e.formato = c.formato;
        d.elementos << e;
        x += c.largura;
    }
    l.bandas << d;

    // summary: the date line, then the signatures
    Banda s{TipoBanda::Sumario, QStringLiteral("ppSummaryBand") + nomes.romano};
    s.altura = 40;
    s.manterJunto = true;
    s.elementos << forma(TipoElemento::Linha, 0, 0, largura, 0.4);
    Elemento hoje = texto(TipoElemento::DataHora, nomes.dataHoje(), 0, 4, largura, 5, 9, false, centro);
    // The words "de" are quoted so that their letters are not taken for date parts.
    hoje.formato = QStringLiteral("dd \"de\" mmmm \"de\" yyyy\".\"");
    s.elementos << hoje;
    // It occupies the same place as today's date and starts hidden. Whoever shows it must hide the
    // other, or the two print over each other.
    Elemento ultimo = texto(TipoElemento::Rotulo, nomes.ultimoDia(), 0, 4, largura, 5, 9, false, centro);
    ultimo.visivel = false;
    s.elementos << ultimo;
    // three blocks side by side, narrower on a portrait page
    const double larguraBloco = qMin(82.0, largura / 3 - 4);
    // The free width is split into four equal gaps, two outside and two between the blocks.
    // Landscape: blocks of 82 and gaps of (284.3 - 246) / 4 = 9.575 mm. Portrait: blocks of about
    // 61.77 and gaps of 3 mm.
    const double folga = (largura - 3 * larguraBloco) / 4;
    const char* lados[] = {"ESQ", "CEN", "DIR"};
    // Parallel to lados: the same index must mean the same side in both, as one names the region
    // and the other its fields.
    const char* sufixos[] = {"ESQUERDA", "CENTRO", "DIREITA"};
    for (int i = 0; i < 3; ++i) {
        Elemento r = forma(TipoElemento::Regiao, folga + i * (larguraBloco + folga), 22, larguraBloco, 16);
        r.nome = nomes.regiao(lados[i]);
        // The regions start hidden, so a signature block appears only once its region is made
        // visible by name.
        r.visivel = false;
        const QString suf = QString::fromLatin1(sufixos[i]);
        r.filhos << forma(TipoElemento::Linha, 0, 0, larguraBloco, 0.4);
        r.filhos << campo(ass, QStringLiteral("NOME_") + suf, 0, 1, larguraBloco, 4, 8, true, centro);
        r.filhos << campo(ass, QStringLiteral("CARGO_") + suf, 0, 5, larguraBloco, 4, 8, false, centro);
        r.filhos << campo(ass, QStringLiteral("CPF_") + suf, 0, 9, larguraBloco, 4, 8, false, centro);
        s.elementos << r;
    }
    l.bandas << s;

    // page footer: when it was printed and the page count
    Banda f{TipoBanda::RodapePagina, QStringLiteral("ppFooterBand") + nomes.romano};
    f.altura = 5;
    f.elementos << forma(TipoElemento::Linha, 0, 0, largura, 0.4);
    Elemento quando = texto(TipoElemento::DataHora, QString(), 0, 0.8, 80, 4, 7, false, Qt::AlignLeft | Qt::AlignVCenter);
    // Here mm is the month and nn the minutes.
    quando.formato = QStringLiteral("dd/mm/yyyy hh:nn:ss");
    f.elementos << quando;
    Elemento pagina
        = texto(TipoElemento::NumeroPagina, QString(), largura - 60, 0.8, 60, 4, 7, false, Qt::AlignRight | Qt::AlignVCenter);
    pagina.texto = QStringLiteral("Página {N} de {M}");
    f.elementos << pagina;
    l.bandas << f;
    return l;
}

// Any earlier content is discarded, so the data set ends with exactly one row however often this
// is called.
void PreencheCabecalho(app::TClientDataSet& cabecalho, const app::CabecalhoEntidade& entidade)
{
    auto texto = [](const char* nome) {
        app::DsField f;
        f.name = QString::fromLatin1(nome);
        f.type = fb::SqlType::VarChar;
        f.size = 255;
        return f;
    };
    // Closing first lets the structure be created anew; the row is then appended, filled and
    // posted, in that order, because values can be set only while a record is being edited.
    cabecalho.close();
    cabecalho.createDataSet({texto("NOME_ENTIDADE"), texto("ENDERECO_ENTIDADE"), texto("CNPJ_ENTIDADE")});
    cabecalho.append();
    cabecalho.setValue(QStringLiteral("NOME_ENTIDADE"), fb::Value(entidade.NOME_ENTIDADE));
    cabecalho.setValue(QStringLiteral("ENDERECO_ENTIDADE"), fb::Value(entidade.ENDERECO_ENTIDADE));
    cabecalho.setValue(QStringLiteral("CNPJ_ENTIDADE"), fb::Value(entidade.CNPJ_ENTIDADE));
    cabecalho.post();
}

} // namespace orvek::anexos
