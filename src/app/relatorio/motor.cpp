/*
 * Turns a banded layout and its client datasets into laid-out pages, then paints those pages on a
 * paged device. Generation walks the main dataset row by row, turns each visible band into blocos
 * measured in millimetres, and queues them; placement groups the queue by unit number, decides the
 * page breaks and writes absolute drawing operations into the current page. Sums build up along
 * the way: report and group totals while rows are generated, page totals while blocos are placed.
 * Painting only replays the stored operations, so the page count is known by then. prepara() must
 * therefore finish before anything is painted, and pinta() calls it when it has not run.
 */
#include "app/relatorio/motor.h"

#include "platform/gravacaoarquivo.h"

#include "app/relatorio/formato.h"
#include "app/dataset/clientdataset.h"
#include "components/everror.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

namespace orvek::relatorio {

namespace {

// Painting unit: 1/100 mm, fine enough for whole-pixel font sizes.
constexpr double kUnidadesPorMm = 100.0;

// Common key for pipelines, hooks, groups and summed fields. Both the insert and the lookup must
// go through it, so that " total " and "TOTAL" meet in the same entry.
QString chave(const QString& nome)
{
    return nome.trimmed().toUpper();
}

struct MedidaTexto
{
    // Never empty: an empty text still yields one empty line, so a memo without text measures one
    // line high.
    QStringList linhas;
    double alturaLinha = 0; // mm
};

// Breaks a text into the lines that fit the width (mm); explicit line breaks kept.
MedidaTexto quebraLinhas(const QString& texto, const Fonte& fonte, double largura, bool quebra)
{
    MedidaTexto m;
    const QFont f = FonteRelatorio(fonte);
    const QFontMetricsF fm(f);
    // The font is sized in painting units, so its metrics come out in 1/100 mm and are divided
    // back to millimetres.
    m.alturaLinha = fm.lineSpacing() / kUnidadesPorMm;
    QString t = texto;
    // CRLF has to be folded before the lone CR; in the other order each CRLF would become two line
    // breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    const QStringList paragrafos = t.split(u'\n');
    for (const QString& par : paragrafos) {
        // Without wrapping each paragraph stays whole, whatever its width. An empty paragraph is
        // kept as an empty line so that blank lines in the text still take up height.
        if (!quebra || par.isEmpty()) {
            m.linhas << par;
            continue;
        }
        QTextLayout tl(par, f);
        QTextOption op;
        // Breaks between words where possible and inside a word that alone is wider than the
        // column, so no line runs past the width.
        op.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        tl.setTextOption(op);
        tl.beginLayout();
        for (;;) {
            QTextLine linha = tl.createLine();
            if (!linha.isValid())
                break;
            linha.setLineWidth(largura * kUnidadesPorMm);
        }
        tl.endLayout();
        for (int i = 0; i < tl.lineCount(); ++i) {
            const QTextLine l = tl.lineAt(i);
            // The layout keeps the space at which it broke as part of the line; trimming stops it
            // from shifting right-aligned or centred text.
            m.linhas << par.mid(l.textStart(), l.textLength()).trimmed();
        }
    }
    return m;
}

// Number used for summing. Null, text and other non-numeric kinds count as zero instead of
// failing, so a sum over a partly empty column still works.
Decimal paraDecimal(const fb::Value& v)
{
    switch (v.kind()) {
    case fb::Value::Kind::Integer:
        return Decimal::fromInt(v.toInt64());
    case fb::Value::Kind::Decimal:
        return v.toDecimal();
    case fb::Value::Kind::Double: {
        bool ok = false;
        // Fixed notation with six decimals avoids exponents and drops binary noise:
        // 0.30000000000000004 becomes 0.300000 before it is added up.
        const auto d = Decimal::parse(QString::number(v.toDouble(), 'f', 6));
        Q_UNUSED(ok);
        return d ? *d : Decimal();
    }
    default:
        return Decimal();
    }
}

// A generated band instance (or a row of a sub-report): its height and what it paints, at
// coordinates relative to its top-left corner.
struct Bloco
{
    // Millimetres; starts as the band's height and may be raised by a stretching memo.
    double altura = 0;
    QList<OperacaoDesenho> operacoes;
    bool quebraAntes = false; // a group that starts a page
    int unidade = 0;          // blocos of one unit stay on one page when they fit
    bool manterJunto = true;
    // Kept with the bloco and added to the page only when it is placed, so a row pushed to the
    // next page counts in that page's sums.
    QHash<QString, Decimal> valores; // detail rows: the summed fields of the row
    // Page sums painted at placement: (operation index, field, picture)
    struct SomaPagina
    {
        // An index and not a pointer, since the operations list is copied along with its bloco.
        int op;
        QString campo;
        QString formato;
    };
    QList<SomaPagina> somasPagina;
};

} // namespace

QFont FonteRelatorio(const Fonte& f)
{
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    // Points to painting units: 10 pt is 10 * 25.4 / 72 * 100 = 352.8, rounded to 353. The floor
    // of 1 is there because Qt rejects a pixel size of zero or less.
    fonte.setPixelSize(qMax(1, qRound(f.tamanho * 25.4 / 72.0 * kUnidadesPorMm)));
    fonte.setBold(f.negrito);
    fonte.setItalic(f.italico);
    // Hinting and kerning are switched off so glyph widths scale evenly, which keeps lines
    // measured here in step with what is painted at another resolution.
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setStyleStrategy(QFont::ForceOutline);
    fonte.setKerning(false);
    return fonte;
}

// --- generation and placement ----------------------------------------------------------------

class TRelatorio::Gerador
{
public:
    explicit Gerador(TRelatorio& r) : m_r(r), m_l(r.m_layout) {}

    // Runs the whole generation once and returns the finished pages. Without a main pipeline, or
    // with no rows, the title and summary still print, so there is at least one page.
    QList<PaginaRelatorio> executa()
    {
        const QSizeF pag = m_l.tamanhoPaginaMm();
        m_alturaPagina = pag.height();
        m_larguraUtil = pag.width() - m_l.pagina.margens.left() - m_l.pagina.margens.right();
        const Banda* rodape = visivel(m_l.banda(TipoBanda::RodapePagina));
        // Lower limit of the body, and also where the footer is painted. On a 297 mm page with a
        // 10 mm bottom margin and a 15 mm footer it is 272. A footer hidden in the layout reserves
        // no space.
        m_base = m_alturaPagina - m_l.pagina.margens.bottom() - (rodape ? rodape->altura : 0);
        coletaSomas();

        if (m_r.m_antes)
            m_r.m_antes(m_r);

        abrePagina();
        if (const Banda* t = m_l.banda(TipoBanda::Titulo))
            coloca(geraBanda(*t, nullptr, novaUnidade()));

        app::TClientDataSet* ds = m_l.pipeline.isEmpty() ? nullptr : dados(m_l.pipeline);
        m_principal = ds;
        if (ds) {
            const int n = ds->recordCount();
            QList<fb::Value> chavesAnteriores;
            for (int i = 0; i < n; ++i) {
                ds->setRecNo(i);
                const QList<fb::Value> chaves = chavesDaLinha(ds, i);
                int nivel = 0;
                // Finds the outermost group whose key changed; that one and all inside it reopen.
                // With two groups, going from (A,1) to (A,2) gives 1 and reopens the inner group
                // only, while (A,1) to (B,1) gives 0 and reopens both. The first row keeps 0 and
                // opens all; no change gives the group count, so none opens.
                if (i > 0) {
                    nivel = int(m_l.grupos.size());
                    for (int g = 0; g < m_l.grupos.size(); ++g)
                        if (!(chaves.at(g) == chavesAnteriores.at(g))) {
                            nivel = g;
                            break;
                        }
                }
                for (int g = nivel; g < m_l.grupos.size(); ++g)
                    abreGrupo(g, i > 0);
                if (const Banda* d = m_l.banda(TipoBanda::Detalhe)) {
                    QList<Bloco> blocos = geraBanda(*d, ds, unidadeDetalhe());
                    // A row whose band was hidden has no bloco to carry its values, so it adds
                    // nothing to the page sums. Only the first bloco gets them, otherwise a row
                    // with sub-report blocos would count more than once.
                    if (!blocos.isEmpty()) {
                        for (const QString& campo : std::as_const(m_camposSomados)) {
                            const Decimal v = paraDecimal(ds->value(campo));
                            blocos.first().valores.insert(campo, v);
                        }
                    }
                    // Comes after the band is generated, so a group or report sum printed inside
                    // the detail band shows the total up to the previous row. Footers, generated
                    // later, include this one.
                    acumula(ds);
                    coloca(blocos);
                }
                // footers close with the cursor still on the group's last row
                int fecha = int(m_l.grupos.size());
                // Looks ahead by one row with the same key comparison as above, without moving the
                // cursor. After the last row every group closes.
                if (i + 1 >= n) {
                    fecha = 0;
                } else {
                    const QList<fb::Value> proximas = chavesDaLinha(ds, i + 1);
                    for (int g = 0; g < m_l.grupos.size(); ++g)
                        if (!(proximas.at(g) == chaves.at(g))) {
                            fecha = g;
                            break;
                        }
                }
                // Innermost first, the reverse of opening, so an inner footer prints above the
                // outer one.
                for (int g = int(m_l.grupos.size()) - 1; g >= fecha; --g)
                    fechaGrupo(g, ds);
                chavesAnteriores = chaves;
            }
        }
        if (const Banda* s = m_l.banda(TipoBanda::Sumario))
            coloca(geraBanda(*s, ds, novaUnidade()));
        // Pages are stored only when closed, so without this call the last one would be lost.
        fechaPagina();
        return m_paginas;
    }

private:
    static const Banda* visivel(const Banda* b) { return b && b->visivel ? b : nullptr; }

    // Resolves a pipeline name to its dataset, opening it on first use; an undefined name aborts
    // the report with an error.
    app::TClientDataSet* dados(const QString& nome) const
    {
        app::TClientDataSet* ds = m_r.pipeline(nome);
        if (!ds)
            throw EEvError(QStringLiteral("Relatório %1: pipeline \"%2\" não definido.").arg(m_r.nome(), nome));
        // an in-memory dataset never loaded (no signatures yet) prints as empty
        if (!ds->active() && (ds->provider() || ds->fieldCount() > 0))
            ds->open();
        return ds;
    }

    fb::Value valorCampo(app::TClientDataSet* ds, const QString& campo) const
    {
        // Tested before the field lookup: a dataset that was left closed may have no fields, and
        // should print as empty instead of raising the missing-field error below.
        if (!ds->active())
            return {};
        if (ds->fieldIndex(campo) < 0)
            throw EEvError(
                QStringLiteral("Relatório %1: campo \"%2\" não existe no pipeline \"%3\".").arg(m_r.nome(), campo, ds->name()));
        return ds->recordCount() > 0 ? ds->value(campo) : fb::Value();
    }

    // Group keys of any row, outermost group first. Reads by row number, so the cursor that the
    // bands depend on stays where it is.
    QList<fb::Value> chavesDaLinha(app::TClientDataSet* ds, int linha) const
    {
        QList<fb::Value> r;
        for (const Grupo& g : m_l.grupos) {
            const int f = ds->fieldIndex(g.campo);
            if (f < 0)
                throw EEvError(QStringLiteral("Relatório %1: campo de grupo \"%2\" não existe.").arg(m_r.nome(), g.campo));
            r << ds->valueAt(linha, f);
        }
        return r;
    }

    // Which fields the sums of the layout add, so each detail row carries them.
    void coletaSomas()
    {
        // A std::function because it calls itself: a region's children may hold sums at any depth.
        std::function<void(const QList<Elemento>&)> anda = [&](const QList<Elemento>& els) {
            for (const Elemento& e : els) {
                if (e.tipo == TipoElemento::Soma && !m_camposSomados.contains(chave(e.campo)))
                    m_camposSomados << chave(e.campo);
                anda(e.filhos);
            }
        };
        for (const Banda& b : m_l.bandas)
            anda(b.elementos);
        for (const Grupo& g : m_l.grupos) {
            anda(g.cabecalho.elementos);
            anda(g.rodape.elementos);
        }
    }

    void acumula(app::TClientDataSet* ds)
    {
        for (const QString& campo : std::as_const(m_camposSomados)) {
            const Decimal v = paraDecimal(valorCampo(ds, campo));
            // Each value goes to the report total and to every group level at once; a level starts
            // again from zero when abreGrupo clears it.
            m_somasRelatorio[campo] += v;
            for (const Grupo& g : m_l.grupos)
                m_somasGrupo[chave(g.nome)][campo] += v;
        }
    }

    // Numbers start at 1, which leaves 0 free to mean "no open group unit".
    int novaUnidade() { return ++m_unidades; }
    // Inside a keep-together group every band shares the group's unit; otherwise each call hands
    // out a new one.
    int unidadeDetalhe() { return m_unidadeGrupo > 0 ? m_unidadeGrupo : novaUnidade(); }

    // Starts a group instance: clears its sums, opens a shared unit when the group is kept
    // together, then queues its header. A group sum in the header therefore prints as zero.
    void abreGrupo(int g, bool naoPrimeiro)
    {
        const Grupo& grupo = m_l.grupos.at(g);
        m_somasGrupo[chave(grupo.nome)].clear();
        // Only the outermost keep-together group opens a unit. Groups nested in it join that unit,
        // and the level is remembered so that just that group can release it.
        if (grupo.manterJunto && m_unidadeGrupo == 0) {
            m_unidadeGrupo = novaUnidade();
            m_nivelUnidade = g;
        }
        QList<Bloco> blocos = geraBanda(grupo.cabecalho, m_principal, unidadeDetalhe());
        const bool quebra = grupo.novaPagina && naoPrimeiro;
        if (quebra) {
            // A hidden header leaves nothing to carry the page break, so a bloco of zero height
            // stands in for it.
            if (blocos.isEmpty()) {
                Bloco vazio;
                vazio.unidade = unidadeDetalhe();
                blocos << vazio;
            }
            blocos.first().quebraAntes = true;
        }
        coloca(blocos);
    }

    void fechaGrupo(int g, app::TClientDataSet* ds)
    {
        const Grupo& grupo = m_l.grupos.at(g);
        // The footer must be queued before the unit is flushed, or it could end up on another page
        // than the group it closes.
        coloca(geraBanda(grupo.rodape, ds, unidadeDetalhe()));
        if (m_unidadeGrupo > 0 && m_nivelUnidade == g) {
            despejaUnidade();
            m_unidadeGrupo = 0;
        }
    }

    // --- band instances ------------------------------------------------------------------

    QList<Bloco> geraBanda(const Banda& banda, app::TClientDataSet* ds, int unidade, double deslocX = 0,
                           const LayoutRelatorio* dono = nullptr)
    {
        // Starts from the layout's visibility and lets the hook change it for this instance only.
        // The hook runs even for a hidden band, so it can also show one.
        ImpressaoBanda ib{banda, m_r, banda.visivel};
        if (const auto it = m_r.m_antesBanda.constFind(chave(banda.nome));
            !banda.nome.isEmpty() && it != m_r.m_antesBanda.cend())
            (*it)(ib);
        QList<Bloco> blocos;
        if (!ib.visivel)
            return blocos;
        Bloco b;
        b.unidade = unidade;
        b.manterJunto = banda.manterJunto;
        b.altura = banda.altura;
        QList<const Elemento*> subs;
        for (const Elemento& e : banda.elementos)
            geraElemento(e, ds, deslocX, 0, b, subs, dono ? *dono : m_l);
        blocos << b;
        // Sub-reports become blocos of their own after the band's, so they print below the whole
        // band, whatever their height in it. They take the band's unit and are shifted right by
        // the element's x.
        for (const Elemento* s : subs)
            blocos << geraSub(*s, unidade, deslocX + s->x);
        // Reached only when the band was generated; a hidden band returns earlier.
        if (const auto it = m_r.m_depoisBanda.constFind(chave(banda.nome));
            !banda.nome.isEmpty() && it != m_r.m_depoisBanda.cend())
            (*it)(ib);
        return blocos;
    }

    // Generates a sub-report as title, one detail per row, and summary. Each is a separate bloco
    // in the caller's unit, so a sub-report taller than a page can still break between its rows.
    QList<Bloco> geraSub(const Elemento& e, int unidade, double deslocX)
    {
        QList<Bloco> r;
        const LayoutRelatorio& sub = *e.sub;
        app::TClientDataSet* ds = sub.pipeline.isEmpty() ? nullptr : dados(sub.pipeline);
        if (const Banda* t = sub.banda(TipoBanda::Titulo))
            r << geraBanda(*t, ds, unidade, deslocX, &sub);
        if (ds) {
            if (const Banda* d = sub.banda(TipoBanda::Detalhe))
                for (int i = 0; i < ds->recordCount(); ++i) {
                    // Fields are read at the cursor, so it must be on the row before the band is
                    // generated.
                    ds->setRecNo(i);
                    r << geraBanda(*d, ds, unidade, deslocX, &sub);
                }
        }
        if (const Banda* s = sub.banda(TipoBanda::Sumario))
            r << geraBanda(*s, ds, unidade, deslocX, &sub);
        return r;
    }

    // Raw text of an element before its hook sees it. Sums read the running totals as they stand,
    // so the result depends on when the band is generated.
    QString textoElemento(const Elemento& e, app::TClientDataSet* ds, const LayoutRelatorio& dono, Bloco& b, bool& paraPagina)
    {
        // Source of a field, in order: the element's own pipeline, the dataset the band is printed
        // with, then the pipeline of the layout that owns the band. With none of them it raises an
        // error.
        auto fonteDados = [&]() -> app::TClientDataSet* {
            if (!e.pipeline.isEmpty())
                return dados(e.pipeline);
            if (ds)
                return ds;
            if (!dono.pipeline.isEmpty())
                return dados(dono.pipeline);
            throw EEvError(QStringLiteral("Relatório %1: o elemento \"%2\" não tem pipeline.").arg(m_r.nome(), e.nome));
        };
        switch (e.tipo) {
        case TipoElemento::Rotulo:
            return e.texto;
        case TipoElemento::Campo:
            return FormataValorCampo(e.formato, valorCampo(fonteDados(), e.campo));
        case TipoElemento::Memo:
            return e.campo.isEmpty() ? e.texto : valorCampo(fonteDados(), e.campo).toStringOrEmpty();
        case TipoElemento::DataHora:
            return FormataDataPicture(e.formato.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : e.formato, m_r.relogio());
        case TipoElemento::NumeroPagina:
            // The markers stay in the text until painting, because the number of pages is not
            // known yet.
            return e.texto.isEmpty() ? QStringLiteral("Página {N} de {M}") : e.texto;
        case TipoElemento::Soma: {
            const QString c = chave(e.campo);
            // The page total is complete only when the page closes, so the text stays empty here
            // and fechaPagina() fills it in for the footer band.
            if (e.escopo == EscopoSoma::Pagina) {
                paraPagina = true;
                return QString();
            }
            const Decimal v
                = e.escopo == EscopoSoma::Grupo ? m_somasGrupo.value(chave(e.grupo)).value(c) : m_somasRelatorio.value(c);
            return FormataNumeroPicture(e.formato, v);
        }
        default:
            Q_UNUSED(b);
            return QString();
        }
    }

    // Turns one element into drawing operations of bloco b, relative to the band's corner; ox and
    // oy are the offset of the enclosing regions. Sub-reports are only collected in subs for the
    // caller to generate.
    void geraElemento(const Elemento& e, app::TClientDataSet* ds, double ox, double oy, Bloco& b,
                      QList<const Elemento*>& subs, const LayoutRelatorio& dono)
    {
        bool paraPagina = false;
        ImpressaoElemento ie{e, m_r, QString(), e.visivel};
        const bool temTexto = e.tipo == TipoElemento::Rotulo || e.tipo == TipoElemento::Campo || e.tipo == TipoElemento::Memo
                              || e.tipo == TipoElemento::DataHora || e.tipo == TipoElemento::NumeroPagina
                              || e.tipo == TipoElemento::Soma;
        // A hidden element does not read its data. If its hook then shows it, the hook has to
        // supply the text too.
        if (temTexto && e.visivel)
            ie.texto = textoElemento(e, ds, dono, b, paraPagina);
        if (const auto it = m_r.m_antesElemento.constFind(chave(e.nome));
            !e.nome.isEmpty() && it != m_r.m_antesElemento.cend())
            (*it)(ie);
        if (!ie.visivel)
            return;
        const QRectF ret(ox + e.x, oy + e.y, e.largura, e.altura);
        switch (e.tipo) {
        case TipoElemento::Regiao:
            // Children are placed relative to the region. When the region is hidden the code does
            // not get here, so neither the children nor their hooks run.
            for (const Elemento& f : e.filhos)
                geraElemento(f, ds, ox + e.x, oy + e.y, b, subs, dono);
            return;
        case TipoElemento::SubRelatorio:
            subs << &e;
            return;
        case TipoElemento::Linha: {
            OperacaoDesenho op;
            op.tipo = OperacaoDesenho::Tipo::Linha;
            // The longer side gives the direction and the line runs through the middle of the box:
            // 50 x 2 mm at (10, 20) becomes a horizontal line at y 21 from x 10 to 60.
            if (e.largura >= e.altura)
                op.ret = QRectF(ret.left(), ret.center().y(), ret.width(), 0);
            else
                op.ret = QRectF(ret.center().x(), ret.top(), 0, ret.height());
            op.espessura = e.espessura;
            b.operacoes << op;
            return;
        }
        case TipoElemento::Moldura: {
            OperacaoDesenho op;
            op.tipo = OperacaoDesenho::Tipo::Retangulo;
            op.ret = ret;
            op.espessura = e.espessura;
            b.operacoes << op;
            return;
        }
        case TipoElemento::Imagem: {
            app::TClientDataSet* fonte = !e.pipeline.isEmpty() ? dados(e.pipeline) : (ds ? ds : dados(dono.pipeline));
            const fb::Value v = valorCampo(fonte, e.campo);
            QImage img;
            if (!v.isNull())
                img.loadFromData(v.toBytes());
            // A null field, or bytes that Qt cannot decode as an image, draws nothing and is no
            // error.
            if (img.isNull())
                return;
            OperacaoDesenho op;
            op.tipo = OperacaoDesenho::Tipo::Imagem;
            op.ret = ret;
            op.imagem = img;
            b.operacoes << op;
            return;
        }
        default:
            break;
        }
        // text elements: one operation per line; a stretching memo grows the band
        const bool quebra = e.tipo == TipoElemento::Memo;
        const MedidaTexto m = quebraLinhas(ie.texto, e.fonte, e.largura, quebra);
        if (quebra) {
            const double altura = m.linhas.size() * m.alturaLinha;
            const double alturaUsada = e.estica ? qMax(e.altura, altura) : e.altura;
            // Only the band grows; elements below the memo keep their place. A memo at y 2 with
            // four lines of 4 mm needs 2 + 16 = 18, so a band of 10 mm becomes 18.
            if (e.estica)
                b.altura = qMax(b.altura, oy + e.y + alturaUsada);
            const Qt::Alignment h = e.alinhamento & Qt::AlignHorizontal_Mask;
            for (int i = 0; i < m.linhas.size(); ++i) {
                const double y = ret.top() + i * m.alturaLinha;
                // A fixed memo drops lines that do not fit whole: in a 10 mm box with 4 mm lines
                // the third would end at 12, so two print. The 0.01 absorbs rounding when the
                // lines fill the box exactly.
                if (!e.estica && y + m.alturaLinha > ret.bottom() + 0.01)
                    break;
                // Blank lines need no operation; the next line's position comes from its index, so
                // the gap remains.
                if (m.linhas.at(i).isEmpty())
                    continue;
                OperacaoDesenho op;
                op.ret = QRectF(ret.left(), y, ret.width(), m.alturaLinha);
                op.texto = m.linhas.at(i);
                op.fonte = e.fonte;
                op.alinhamento = h | Qt::AlignTop;
                b.operacoes << op;
            }
            return;
        }
        // A page sum has no text yet but still needs its operation, which the footer fills in
        // later.
        if (ie.texto.isEmpty() && !paraPagina)
            return;
        OperacaoDesenho op;
        op.ret = ret;
        // Elements other than memos print on one line, so explicit line breaks turn into spaces.
        op.texto = m.linhas.join(u' ');
        op.fonte = e.fonte;
        op.alinhamento = e.alinhamento;
        op.totalPaginas = e.tipo == TipoElemento::NumeroPagina;
        // Taken before the append, so the current size is the index the operation is about to get.
        if (paraPagina)
            b.somasPagina.append({int(b.operacoes.size()), chave(e.campo), e.formato});
        b.operacoes << op;
    }

    // --- placement ---------------------------------------------------------------------------

    void coloca(const QList<Bloco>& blocos)
    {
        for (const Bloco& b : blocos) {
            if (!m_pendentes.isEmpty() && m_pendentes.last().unidade != b.unidade && m_unidadeGrupo == 0)
                despejaUnidade();
            m_pendentes << b;
        }
        // While a keep-together group is open the blocos only pile up; fechaGrupo() flushes them
        // once the unit's full height is known.
        if (m_unidadeGrupo == 0)
            despejaUnidade();
    }

    double corpoUtil() const { return m_base - m_inicioCorpo; }
    // Guards every page break, so a break is never made on an empty body. The tolerance absorbs
    // rounding in the added heights, and blocos of zero height do not count as content.
    bool paginaTemConteudo() const { return m_y > m_inicioCorpo + 0.001; }

    // Places the pending blocos: a unit that does not fit the rest of the page but fits an empty
    // one starts a new page; a unit taller than a page breaks between its blocos.
    void despejaUnidade()
    {
        QList<Bloco> pend;
        pend.swap(m_pendentes);
        int i = 0;
        while (i < pend.size()) {
            int j = i;
            double total = 0;
            // Takes the run of neighbouring blocos that share a unit number and adds up their
            // height.
            while (j < pend.size() && pend.at(j).unidade == pend.at(i).unidade) {
                total += pend.at(j).altura;
                ++j;
            }
            const bool junto = pend.at(i).manterJunto || j - i > 1;
            if (pend.at(i).quebraAntes && paginaTemConteudo())
                quebraPagina();
            // With the body from 30 to 280 and the position at 200, a unit of 100 ends at 300 and
            // moves to a new page, since 100 fits in 250. A unit of 300 fits no page, so it starts
            // at 200 and breaks between its blocos below.
            if (junto && paginaTemConteudo() && m_y + total > m_base + 0.001 && total <= corpoUtil())
                quebraPagina();
            for (int k = i; k < j; ++k) {
                Bloco b = pend.at(k);
                // The first bloco's break was handled above; this one serves an inner group that
                // starts a page inside a kept-together outer group.
                if (k > i && b.quebraAntes && paginaTemConteudo())
                    quebraPagina();
                if (m_y + b.altura > m_base + 0.001 && paginaTemConteudo())
                    quebraPagina();
                // a band taller than a whole page is cut at the page's foot
                b.altura = qMin(b.altura, corpoUtil());
                pinta(b, m_y);
                // Must follow any page break above, so the row's values go to the page it was
                // painted on.
                for (auto it = b.valores.cbegin(); it != b.valores.cend(); ++it)
                    m_paginaAtual.somas[it.key()] += it.value();
                m_y += b.altura;
            }
            i = j;
        }
    }

    // Moves operations from band to page coordinates. The left margin is added here and nowhere
    // else, so generated bands stay relative to it.
    void pinta(const Bloco& b, double y)
    {
        const double x = m_l.pagina.margens.left();
        for (const OperacaoDesenho& op0 : b.operacoes) {
            OperacaoDesenho op = op0;
            op.ret.translate(x, y);
            m_paginaAtual.operacoes << op;
        }
    }

    // Starts a page and paints its header directly, outside the queue. The body starts below
    // whatever the header took, so that a hook hiding it on one page gives its space to the body.
    void abrePagina()
    {
        m_paginaAtual = PaginaRelatorio();
        m_y = m_l.pagina.margens.top();
        if (const Banda* c = m_l.banda(TipoBanda::CabecalhoPagina)) {
            for (const Bloco& b : geraBanda(*c, m_principal ? m_principal : nullptr, 0)) {
                pinta(b, m_y);
                m_y += b.altura;
            }
        }
        m_inicioCorpo = m_y;
    }

    void fechaPagina()
    {
        if (const Banda* r = visivel(m_l.banda(TipoBanda::RodapePagina))) {
            for (Bloco b : geraBanda(*r, m_principal, 0)) {
                // By now all rows of this page have been placed, so its sums are final. The blocos
                // are iterated by copy because their text is filled in here.
                for (const Bloco::SomaPagina& s : std::as_const(b.somasPagina))
                    b.operacoes[s.op].texto = FormataNumeroPicture(s.formato, m_paginaAtual.somas.value(s.campo));
                pinta(b, m_base);
            }
        }
        m_paginas << m_paginaAtual;
    }

    // Closing has to come first: abrePagina() replaces the current page and its sums.
    void quebraPagina()
    {
        fechaPagina();
        abrePagina();
    }

    TRelatorio& m_r;
    const LayoutRelatorio& m_l;
    // Stays null while the first page header is generated; elements there fall back to the
    // layout's pipeline by name.
    app::TClientDataSet* m_principal = nullptr;
    double m_alturaPagina = 0;
    double m_larguraUtil = 0;
    double m_base = 0;
    // Differs between pages when the header's height does; set after each header.
    double m_inicioCorpo = 0;
    // Next free position on the page, in mm from its top edge.
    double m_y = 0;
    int m_unidades = 0;
    // Unit of the open keep-together group, 0 when there is none. While it is set, nothing is
    // placed.
    int m_unidadeGrupo = 0;
    int m_nivelUnidade = -1;
    QList<Bloco> m_pendentes;
    QStringList m_camposSomados;
    QHash<QString, Decimal> m_somasRelatorio;
    QHash<QString, QHash<QString, Decimal>> m_somasGrupo;
    PaginaRelatorio m_paginaAtual;
    QList<PaginaRelatorio> m_paginas;
};

// --- the report ------------------------------------------------------------------------------

TRelatorio::TRelatorio(const QString& nome, LayoutRelatorio embutido)
    : m_nome(nome), m_embutido(std::move(embutido)), m_layout(m_embutido)
{
}

TRelatorio::~TRelatorio() = default;

// Clearing the prepared flag makes the next pinta() generate the pages again with the new layout.
void TRelatorio::carregaLayout(const LayoutRelatorio& layout)
{
    m_layout = layout;
    m_gravado = true;
    m_preparado = false;
}

void TRelatorio::restauraLayoutEmbutido()
{
    m_layout = m_embutido;
    m_gravado = false;
    m_preparado = false;
}

// Pages already prepared are not discarded by this; the new dataset takes effect at the next
// prepara().
void TRelatorio::definePipeline(const QString& nome, app::TClientDataSet* dados)
{
    m_pipelines.insert(chave(nome), dados);
}

// Returns null for a name that was never defined; the generator turns that into an error.
app::TClientDataSet* TRelatorio::pipeline(const QString& nome) const
{
    return m_pipelines.value(chave(nome));
}

void TRelatorio::antesImprimirBanda(const QString& nome, std::function<void(ImpressaoBanda&)> gancho)
{
    m_antesBanda.insert(chave(nome), std::move(gancho));
}

void TRelatorio::depoisImprimirBanda(const QString& nome, std::function<void(ImpressaoBanda&)> gancho)
{
    m_depoisBanda.insert(chave(nome), std::move(gancho));
}

void TRelatorio::antesImprimirElemento(const QString& nome, std::function<void(ImpressaoElemento&)> gancho)
{
    m_antesElemento.insert(chave(nome), std::move(gancho));
}

void TRelatorio::prepara()
{
    m_paginas.clear();
    // Set back to true only after generation succeeds, so an exception from the data or a hook
    // leaves the report unprepared and without pages.
    m_preparado = false;
    Gerador g(*this);
    m_paginas = g.executa();
    m_preparado = true;
}

// Device margins are zero because the layout's own margins are already part of the operations'
// coordinates.
QPageLayout TRelatorio::layoutPagina() const
{
    return QPageLayout(QPageSize(m_layout.pagina.tamanho), m_layout.pagina.orientacao, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

void TRelatorio::pintaPagina(QPainter& p, int pagina, double porMm) const
{
    if (pagina < 0 || pagina >= m_paginas.size())
        return;
    p.save();
    // Maps painting units to device units. At 600 dpi there are 23.62 dots per mm, so the factor
    // is 0.2362; positions and fonts scale together.
    p.scale(porMm / kUnidadesPorMm, porMm / kUnidadesPorMm);
    p.setPen(Qt::black);
    auto emUnidades = [](const QRectF& r) {
        return QRectF(r.x() * kUnidadesPorMm, r.y() * kUnidadesPorMm, r.width() * kUnidadesPorMm, r.height() * kUnidadesPorMm);
    };
    const QString total = QString::number(m_paginas.size());
    const QString atual = QString::number(pagina + 1);
    for (const OperacaoDesenho& op : m_paginas.at(pagina).operacoes) {
        const QRectF r = emUnidades(op.ret);
        switch (op.tipo) {
        case OperacaoDesenho::Tipo::Texto: {
            QString t = op.texto;
            if (op.totalPaginas) {
                t.replace(QLatin1String("{N}"), atual);
                t.replace(QLatin1String("{M}"), total);
            }
            p.setFont(FonteRelatorio(op.fonte));
            // Text wider than its box runs over the edge instead of being cut or wrapped.
            p.drawText(r, int(op.alinhamento) | Qt::TextSingleLine | Qt::TextDontClip, t);
            break;
        }
        case OperacaoDesenho::Tipo::Linha:
        case OperacaoDesenho::Tipo::Retangulo: {
            QPen caneta(Qt::black);
            caneta.setWidthF(op.espessura * kUnidadesPorMm);
            p.setPen(caneta);
            p.setBrush(Qt::NoBrush);
            if (op.tipo == OperacaoDesenho::Tipo::Linha)
                p.drawLine(r.topLeft(), r.bottomRight());
            else
                p.drawRect(r);
            // Text is drawn with the current pen, so the default is put back after a line or
            // frame.
            p.setPen(Qt::black);
            break;
        }
        case OperacaoDesenho::Tipo::Imagem: {
            QSizeF s = op.imagem.size();
            // Fits the image in the box without distortion, anchored at the top left: 400 x 200
            // pixels in a 30 x 30 mm box print as 30 x 15.
            s.scale(r.size(), Qt::KeepAspectRatio);
            p.drawImage(QRectF(r.topLeft(), s), op.imagem);
            break;
        }
        }
    }
    p.restore();
}

void TRelatorio::pinta(QPagedPaintDevice& dispositivo)
{
    if (!m_preparado)
        prepara();
    // Set before the painter begins, so that the first page already has the report's size and
    // orientation.
    dispositivo.setPageLayout(layoutPagina());
    QPainter p;
    if (!p.begin(&dispositivo))
        throw EEvError(QStringLiteral("Não foi possível iniciar a impressão do relatório %1.").arg(m_nome));
    const double porMm = dispositivo.logicalDpiX() / 25.4;
    for (int i = 0; i < m_paginas.size(); ++i) {
        // The device supplies the first page when painting begins; asking for one there would
        // print a blank sheet.
        if (i > 0)
            dispositivo.newPage();
        pintaPagina(p, i, porMm);
    }
    p.end();
}

QByteArray TRelatorio::pdf(const QString& autor, const QString& titulo)
{
    QByteArray bytes;
    {
        // The inner scope destroys the writer and then the buffer before the bytes are returned,
        // so nothing still writes to them.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter w(&buffer);
        w.setResolution(600);
        w.setCreator(autor);
        w.setTitle(titulo);
        pinta(w);
    }
    return bytes;
}

void TRelatorio::salvaPdf(const QString& arquivo, const QString& autor, const QString& titulo)
{
    // The whole PDF is built in memory first, so a failure in generation or painting leaves the
    // target file untouched.
    const QByteArray bytes = pdf(autor, titulo);
    QString erro;
    if (!gravacao::GravarArquivo(arquivo, bytes, &erro))
        throw EEvError(erro);
}

void TRelatorio::exporta(const QString& dispositivo, const QString& arquivo, const QString& autor, const QString& titulo)
{
    // PDF, in any letter case, is the only device accepted here; others fail before any page is
    // generated.
    if (dispositivo.compare(QLatin1String("PDF"), Qt::CaseInsensitive) != 0)
        throw EEvError(QStringLiteral("Dispositivo de impressão não suportado: %1").arg(dispositivo));
    salvaPdf(arquivo, autor, titulo);
}

} // namespace orvek::relatorio
