/*
 * Searches a report layout in memory and converts it to and from its stored bytes. Lookups by name
 * descend through bands, groups, regions and sub-reports and return pointers into the layout
 * itself, so a change made through them changes the layout. Writing builds a JSON tree with
 * mutually recursive functions; reading mirrors it in Leitor, whose helpers check the kind and
 * range of a value and throw ErroLayout. Enum names go through the same tables in both directions.
 * A new stored field needs both sides: its key in paraJson and the matching read in Leitor.
 */
#include "app/relatorio/modelo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <array>
#include <utility>

namespace orvek::relatorio {

// Group headers and footers live in `grupos` and are not searched here. The pointer refers into
// `bandas`, so changing that list can invalidate it.
Banda* LayoutRelatorio::banda(TipoBanda tipo)
{
    for (Banda& b : bandas)
        if (b.tipo == tipo)
            return &b;
    return nullptr;
}

const Banda* LayoutRelatorio::banda(TipoBanda tipo) const
{
    return const_cast<LayoutRelatorio*>(this)->banda(tipo);
}

namespace {

// Depth-first search: an element is tested before its children, and its children before its
// sub-report, so with repeated names the first in that order wins. The sub-report step calls
// LayoutRelatorio::elemento, which comes back here for the lists of the inner layout.
Elemento* procura(QList<Elemento>& lista, const QString& nome)
{
    for (Elemento& e : lista) {
        if (e.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &e;
        if (Elemento* f = procura(e.filhos, nome))
            return f;
        if (e.sub)
            if (Elemento* f = e.sub->elemento(nome))
                return f;
    }
    return nullptr;
}

} // namespace

// Page-level bands are searched before groups, and a group's header before its footer; a name used
// in the detail band therefore hides the same name in a group header.
Elemento* LayoutRelatorio::elemento(const QString& nomeElemento)
{
    for (Banda& b : bandas)
        if (Elemento* e = procura(b.elementos, nomeElemento))
            return e;
    for (Grupo& g : grupos) {
        if (Elemento* e = procura(g.cabecalho.elementos, nomeElemento))
            return e;
        if (Elemento* e = procura(g.rodape.elementos, nomeElemento))
            return e;
    }
    return nullptr;
}

// Changes the first match alone. Sub-layouts are held by shared_ptr, so a copied layout shares
// them, and hiding an element inside one shows in both copies.
bool LayoutRelatorio::defineVisivel(const QString& nomeElemento, bool visivel)
{
    Elemento* e = elemento(nomeElemento);
    if (!e)
        return false;
    e->visivel = visivel;
    return true;
}

QSizeF LayoutRelatorio::tamanhoPaginaMm() const
{
    // A4 comes as 210 x 297; landscape swaps the sides to 297 x 210. Margins are not subtracted.
    const QSizeF s = QPageSize(pagina.tamanho).size(QPageSize::Millimeter);
    return pagina.orientacao == QPageLayout::Landscape ? s.transposed() : s;
}

// --- stored form ---------------------------------------------------------------------------

namespace {

// A value with no row yields an empty string, which valorDe refuses on reading; an enum value
// added without its row would be written but not read back.
template <typename E, std::size_t N>
QString nomeDe(const std::array<std::pair<E, const char*>, N>& tabela, E v)
{
    for (const auto& [e, n] : tabela)
        if (e == v)
            return QString::fromLatin1(n);
    return {};
}

// The comparison is exact, case included: "Campo" does not match "campo". A missing key arrives as
// an empty text and throws too; `oQue` says in the message what was being read.
template <typename E, std::size_t N>
E valorDe(const std::array<std::pair<E, const char*>, N>& tabela, const QString& nome, const char* oQue)
{
    for (const auto& [e, n] : tabela)
        if (nome == QLatin1String(n))
            return e;
    throw ErroLayout(QStringLiteral("%1 desconhecido: \"%2\"").arg(QString::fromUtf8(oQue), nome));
}

// These names are the stored spelling: renaming one makes layouts already saved with it
// unreadable. The array size is written out, so a new row needs the count raised as well.
const std::array<std::pair<TipoElemento, const char*>, 11> kTiposElemento{{
    {TipoElemento::Rotulo, "rotulo"},
    {TipoElemento::Campo, "campo"},
    {TipoElemento::Memo, "memo"},
    {TipoElemento::DataHora, "datahora"},
    {TipoElemento::NumeroPagina, "numeropagina"},
    {TipoElemento::Linha, "linha"},
    {TipoElemento::Moldura, "moldura"},
    {TipoElemento::Imagem, "imagem"},
    {TipoElemento::Regiao, "regiao"},
    {TipoElemento::Soma, "soma"},
    {TipoElemento::SubRelatorio, "subrelatorio"},
}};

const std::array<std::pair<TipoBanda, const char*>, 7> kTiposBanda{{
    {TipoBanda::CabecalhoPagina, "cabecalhopagina"},
    {TipoBanda::Titulo, "titulo"},
    {TipoBanda::CabecalhoGrupo, "cabecalhogrupo"},
    {TipoBanda::Detalhe, "detalhe"},
    {TipoBanda::RodapeGrupo, "rodapegrupo"},
    {TipoBanda::Sumario, "sumario"},
    {TipoBanda::RodapePagina, "rodapepagina"},
}};

const std::array<std::pair<EscopoSoma, const char*>, 3> kEscopos{{
    {EscopoSoma::Grupo, "grupo"},
    {EscopoSoma::Pagina, "pagina"},
    {EscopoSoma::Relatorio, "relatorio"},
}};

// Declared ahead because an element may hold a whole layout, whose bands hold elements again.
QJsonObject paraJson(const LayoutRelatorio& l);

QJsonObject paraJson(const Elemento& e)
{
    QJsonObject o;
    o[QStringLiteral("tipo")] = nomeDe(kTiposElemento, e.tipo);
    o[QStringLiteral("nome")] = e.nome;
    o[QStringLiteral("ret")] = QJsonArray{e.x, e.y, e.largura, e.altura};
    // Empty texts are left out; Leitor::texto turns a missing key back into an empty string.
    if (!e.texto.isEmpty())
        o[QStringLiteral("texto")] = e.texto;
    if (!e.pipeline.isEmpty())
        o[QStringLiteral("pipeline")] = e.pipeline;
    if (!e.campo.isEmpty())
        o[QStringLiteral("campo")] = e.campo;
    if (!e.formato.isEmpty())
        o[QStringLiteral("formato")] = e.formato;
    o[QStringLiteral("fonte")] = QJsonObject{{QStringLiteral("tamanho"), e.fonte.tamanho},
                                             {QStringLiteral("negrito"), e.fonte.negrito},
                                             {QStringLiteral("italico"), e.fonte.italico}};
    o[QStringLiteral("alinhamento")] = int(e.alinhamento);
    o[QStringLiteral("visivel")] = e.visivel;
    o[QStringLiteral("estica")] = e.estica;
    o[QStringLiteral("espessura")] = e.espessura;
    o[QStringLiteral("escopo")] = nomeDe(kEscopos, e.escopo);
    if (!e.grupo.isEmpty())
        o[QStringLiteral("grupo")] = e.grupo;
    if (!e.filhos.isEmpty()) {
        QJsonArray f;
        for (const Elemento& c : e.filhos)
            f.append(paraJson(c));
        o[QStringLiteral("filhos")] = f;
    }
    if (e.sub)
        o[QStringLiteral("sub")] = paraJson(*e.sub);
    return o;
}

QJsonObject paraJson(const Banda& b)
{
    QJsonArray els;
    for (const Elemento& e : b.elementos)
        els.append(paraJson(e));
    return QJsonObject{{QStringLiteral("tipo"), nomeDe(kTiposBanda, b.tipo)},
                       {QStringLiteral("nome"), b.nome},
                       {QStringLiteral("altura"), b.altura},
                       {QStringLiteral("visivel"), b.visivel},
                       {QStringLiteral("manterJunto"), b.manterJunto},
                       {QStringLiteral("elementos"), els}};
}

QJsonObject paraJson(const LayoutRelatorio& l)
{
    QJsonArray bandas;
    for (const Banda& b : l.bandas)
        bandas.append(paraJson(b));
    QJsonArray grupos;
    for (const Grupo& g : l.grupos)
        grupos.append(QJsonObject{{QStringLiteral("nome"), g.nome},
                                  {QStringLiteral("campo"), g.campo},
                                  {QStringLiteral("novaPagina"), g.novaPagina},
                                  {QStringLiteral("manterJunto"), g.manterJunto},
                                  {QStringLiteral("cabecalho"), paraJson(g.cabecalho)},
                                  {QStringLiteral("rodape"), paraJson(g.rodape)}});
    // The order left, top, right, bottom is the one Leitor passes by position to the QMarginsF
    // constructor.
    const QMarginsF& m = l.pagina.margens;
    return QJsonObject{{QStringLiteral("nome"), l.nome},
                       {QStringLiteral("pagina"),
                        QJsonObject{{QStringLiteral("tamanho"), int(l.pagina.tamanho)},
                                    {QStringLiteral("paisagem"), l.pagina.orientacao == QPageLayout::Landscape},
                                    {QStringLiteral("margens"), QJsonArray{m.left(), m.top(), m.right(), m.bottom()}}}},
                       {QStringLiteral("pipeline"), l.pipeline},
                       {QStringLiteral("bandas"), bandas},
                       {QStringLiteral("grupos"), grupos}};
}

// Reading: every value is checked, so a damaged layout stops with its reason instead of
// printing something else.
class Leitor
{
public:
    // Depth counts sub-reports, not regions: the main layout is 0 and a sub-layout adds one, so
    // depth 4 is still read and depth 5 throws. The layout is built in a local and returned whole,
    // so a throw leaves the caller with nothing half-read.
    LayoutRelatorio layout(const QJsonValue& v, int profundidade)
    {
        if (profundidade > 4)
            throw ErroLayout(QStringLiteral("sub-relatórios aninhados demais"));
        const QJsonObject o = objeto(v, "layout");
        LayoutRelatorio l;
        l.nome = texto(o, "nome");
        l.pipeline = texto(o, "pipeline");
        if (o.contains(QStringLiteral("pagina"))) {
            const QJsonObject p = objeto(o.value(QStringLiteral("pagina")), "pagina");
            const int t = int(numero(p, "tamanho", 0, QPageSize::LastPageSize, QPageSize::A4));
            l.pagina.tamanho = QPageSize::PageSizeId(t);
            l.pagina.orientacao = booleano(p, "paisagem", false) ? QPageLayout::Landscape : QPageLayout::Portrait;
            // A missing list, or one without exactly four entries, keeps the default margins of
            // 6.35 mm; with four entries, a bad one stops the reading.
            const QJsonArray m = p.value(QStringLiteral("margens")).toArray();
            if (m.size() == 4)
                l.pagina.margens = QMarginsF(medida(m[0]), medida(m[1]), medida(m[2]), medida(m[3]));
        }
        for (const QJsonValue& b : lista(o, "bandas")) {
            // `this->` is needed because the new variable already hides the method of the same
            // name inside its own initializer.
            Banda banda = this->banda(b, profundidade);
            if (banda.tipo == TipoBanda::CabecalhoGrupo || banda.tipo == TipoBanda::RodapeGrupo)
                throw ErroLayout(QStringLiteral("banda de grupo fora de um grupo"));
            // Tested before the append, or the band would find itself. A lookup by type returns
            // the first match, so it could not reach a second band of that type.
            if (l.banda(banda.tipo))
                throw ErroLayout(QStringLiteral("banda repetida: \"%1\"").arg(nomeDe(kTiposBanda, banda.tipo)));
            l.bandas.append(std::move(banda));
        }
        for (const QJsonValue& gv : lista(o, "grupos")) {
            const QJsonObject g = objeto(gv, "grupo");
            Grupo grupo;
            grupo.nome = texto(g, "nome");
            grupo.campo = texto(g, "campo");
            if (grupo.campo.isEmpty())
                throw ErroLayout(QStringLiteral("grupo sem campo de quebra"));
            grupo.novaPagina = booleano(g, "novaPagina", false);
            grupo.manterJunto = booleano(g, "manterJunto", false);
            // Both bands must be present: a missing key gives an undefined value, which objeto
            // refuses. banda() also demands a known "tipo", but the assignments below replace it,
            // so the key in the group decides what the band is.
            grupo.cabecalho = banda(g.value(QStringLiteral("cabecalho")), profundidade);
            grupo.rodape = banda(g.value(QStringLiteral("rodape")), profundidade);
            grupo.cabecalho.tipo = TipoBanda::CabecalhoGrupo;
            grupo.rodape.tipo = TipoBanda::RodapeGrupo;
            l.grupos.append(std::move(grupo));
        }
        return l;
    }

private:
    Banda banda(const QJsonValue& v, int profundidade)
    {
        const QJsonObject o = objeto(v, "banda");
        Banda b;
        b.tipo = valorDe(kTiposBanda, texto(o, "tipo"), "tipo de banda");
        b.nome = texto(o, "nome");
        b.altura = numero(o, "altura", 0, 2000, 5);
        b.visivel = booleano(o, "visivel", true);
        b.manterJunto = booleano(o, "manterJunto", true);
        for (const QJsonValue& e : lista(o, "elementos"))
            b.elementos.append(elemento(e, profundidade));
        return b;
    }

    Elemento elemento(const QJsonValue& v, int profundidade)
    {
        const QJsonObject o = objeto(v, "elemento");
        Elemento e;
        e.tipo = valorDe(kTiposElemento, texto(o, "tipo"), "tipo de elemento");
        e.nome = texto(o, "nome");
        const QJsonArray r = o.value(QStringLiteral("ret")).toArray();
        // The position has no default: toArray() turns a missing value or one that is not a list
        // into an empty array, which fails this test too.
        if (r.size() != 4)
            throw ErroLayout(QStringLiteral("elemento \"%1\" sem posição").arg(e.nome));
        e.x = medida(r[0]);
        e.y = medida(r[1]);
        e.largura = medida(r[2]);
        e.altura = medida(r[3]);
        e.texto = texto(o, "texto");
        e.pipeline = texto(o, "pipeline");
        e.campo = texto(o, "campo");
        e.formato = texto(o, "formato");
        if (o.contains(QStringLiteral("fonte"))) {
            const QJsonObject f = objeto(o.value(QStringLiteral("fonte")), "fonte");
            e.fonte.tamanho = numero(f, "tamanho", 1, 200, 8);
            e.fonte.negrito = booleano(f, "negrito", false);
            e.fonte.italico = booleano(f, "italico", false);
        }
        e.alinhamento = Qt::Alignment(int(numero(o, "alinhamento", 0, 0xFFFF, int(Qt::AlignLeft | Qt::AlignVCenter))));
        e.visivel = booleano(o, "visivel", true);
        e.estica = booleano(o, "estica", false);
        e.espessura = numero(o, "espessura", 0, 20, 0.2);
        // The key is looked for first because valorDe would refuse the empty text of a missing
        // one; without it the scope stays Relatorio.
        if (o.contains(QStringLiteral("escopo")))
            e.escopo = valorDe(kEscopos, texto(o, "escopo"), "escopo de soma");
        e.grupo = texto(o, "grupo");
        for (const QJsonValue& f : lista(o, "filhos"))
            e.filhos.append(elemento(f, profundidade));
        // An element of another type may carry a sub-layout too; a sub-report must. The + 1 is
        // what lets the limit in layout() stop the recursion, while children above keep their
        // parent's depth.
        if (o.contains(QStringLiteral("sub")))
            e.sub = std::make_shared<LayoutRelatorio>(layout(o.value(QStringLiteral("sub")), profundidade + 1));
        if (e.tipo == TipoElemento::SubRelatorio && !e.sub)
            throw ErroLayout(QStringLiteral("sub-relatório \"%1\" sem layout").arg(e.nome));
        if ((e.tipo == TipoElemento::Campo || e.tipo == TipoElemento::Soma || e.tipo == TipoElemento::Imagem)
            && e.campo.isEmpty())
            throw ErroLayout(QStringLiteral("elemento \"%1\" sem campo").arg(e.nome));
        return e;
    }

    static QJsonObject objeto(const QJsonValue& v, const char* oQue)
    {
        if (!v.isObject())
            throw ErroLayout(QStringLiteral("%1 não é um objeto").arg(QString::fromLatin1(oQue)));
        return v.toObject();
    }
    // A missing key means an empty list, but a JSON null is present and so throws. texto, booleano
    // and numero draw the same line, each with its own fallback.
    static QJsonArray lista(const QJsonObject& o, const char* chave)
    {
        const QJsonValue v = o.value(QLatin1String(chave));
        if (v.isUndefined())
            return {};
        if (!v.isArray())
            throw ErroLayout(QStringLiteral("\"%1\" não é uma lista").arg(QString::fromLatin1(chave)));
        return v.toArray();
    }
    static QString texto(const QJsonObject& o, const char* chave)
    {
        const QJsonValue v = o.value(QLatin1String(chave));
        if (v.isUndefined())
            return {};
        if (!v.isString())
            throw ErroLayout(QStringLiteral("\"%1\" não é um texto").arg(QString::fromLatin1(chave)));
        return v.toString();
    }
    static bool booleano(const QJsonObject& o, const char* chave, bool padrao)
    {
        const QJsonValue v = o.value(QLatin1String(chave));
        if (v.isUndefined())
            return padrao;
        if (!v.isBool())
            throw ErroLayout(QStringLiteral("\"%1\" não é verdadeiro/falso").arg(QString::fromLatin1(chave)));
        return v.toBool();
    }
    // Both limits are inclusive: a font size of 1 or 200 passes, 0.5 throws. The fallback is
    // returned without a range check.
    static double numero(const QJsonObject& o, const char* chave, double minimo, double maximo, double padrao)
    {
        const QJsonValue v = o.value(QLatin1String(chave));
        if (v.isUndefined())
            return padrao;
        if (!v.isDouble() || v.toDouble() < minimo || v.toDouble() > maximo)
            throw ErroLayout(QStringLiteral("\"%1\" fora dos limites").arg(QString::fromLatin1(chave)));
        return v.toDouble();
    }
    // Reads array entries, which have no key and no fallback: an entry that is not a number
    // throws.
    static double medida(const QJsonValue& v)
    {
        if (!v.isDouble() || v.toDouble() < -2000 || v.toDouble() > 2000)
            throw ErroLayout(QStringLiteral("medida fora dos limites"));
        return v.toDouble();
    }
};

} // namespace

QByteArray LayoutParaBytes(const LayoutRelatorio& layout)
{
    return QByteArray(kCabecalhoLayout) + '\n' + QJsonDocument(paraJson(layout)).toJson(QJsonDocument::Compact);
}

bool EhLayoutProprio(const QByteArray& bytes)
{
    // The newline is part of the test, so a first line "ORVEK9-LAYOUT/10" does not pass for
    // "ORVEK9-LAYOUT/1".
    const QByteArray cab = QByteArray(kCabecalhoLayout) + '\n';
    return bytes.startsWith(cab);
}

LayoutRelatorio LayoutDeBytes(const QByteArray& bytes)
{
    // The header comes first so that foreign content is reported as such whatever its size. The
    // size limit counts header and JSON together and is inclusive: 4194304 bytes pass, one more
    // throws.
    if (!EhLayoutProprio(bytes))
        throw ErroLayout(QStringLiteral("o conteúdo não é um layout deste programa"));
    if (bytes.size() > kTamanhoMaximoLayout)
        throw ErroLayout(QStringLiteral("o layout passa de %1 bytes").arg(kTamanhoMaximoLayout));
    QJsonParseError erro{};
    // The + 1 skips the newline after the header. The position in the error message therefore
    // counts from the start of the JSON, not of the stored bytes.
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.mid(qsizetype(qstrlen(kCabecalhoLayout)) + 1), &erro);
    if (erro.error != QJsonParseError::NoError)
        throw ErroLayout(QStringLiteral("JSON inválido (%1, posição %2)").arg(erro.errorString()).arg(erro.offset));
    Leitor leitor;
    // A top-level array is valid JSON, and object() would then return an empty object that reads
    // as a blank layout; the null value passed instead makes objeto throw. A real "{}" is an
    // object and gives a layout of defaults.
    return leitor.layout(doc.object().isEmpty() && !doc.isObject() ? QJsonValue() : QJsonValue(doc.object()), 0);
}

} // namespace orvek::relatorio
