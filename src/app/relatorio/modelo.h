#pragma once
// The layout of a banded report: the page, the bands and their elements, and the groups of the
// main pipeline. Measures are millimetres from the band's (or region's) top-left corner; fonts
// are Liberation Sans in points (the metric twin of Arial, so pages break alike everywhere).
//
// Stored layouts are this model as JSON behind a one-line header (LayoutParaBytes /
// LayoutDeBytes); a layout of any other form is told apart by the header alone.
#include "components/everror.h"

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

namespace orvek::relatorio {

enum class TipoElemento {
    Rotulo,       // fixed text
    Campo,        // a pipeline field after its picture
    Memo,         // text (fixed or a field) that wraps and, when `estica`, stretches its band
    DataHora,     // the print date/time after its picture
    NumeroPagina, // "Página {N} de {M}" (the text holds the placeholders)
    Linha,        // a line along the longer side of its rectangle
    Moldura,      // a frame
    Imagem,       // an image from a BLOB field (the logo)
    Regiao,       // a named group of elements shown or hidden whole
    Soma,         // a sum of a pipeline field per group, page or report
    SubRelatorio, // another pipeline printed under the element, its bands stacked
};

enum class EscopoSoma { Grupo, Pagina, Relatorio };

enum class TipoBanda { CabecalhoPagina, Titulo, CabecalhoGrupo, Detalhe, RodapeGrupo, Sumario, RodapePagina };

struct Fonte
{
    double tamanho = 8; // points
    bool negrito = false;
    bool italico = false;
};

struct LayoutRelatorio;

struct Elemento
{
    TipoElemento tipo = TipoElemento::Rotulo;
    QString nome; // hooks and regions find elements by name (case-insensitive)
    double x = 0, y = 0, largura = 0, altura = 0;
    QString texto;    // Rotulo/Memo text; NumeroPagina template
    QString pipeline; // Campo, Memo, Imagem, Soma: empty = the report's main pipeline
    QString campo;
    QString formato; // number or date picture
    Fonte fonte;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    bool visivel = true;
    bool estica = false;    // Memo: the band grows with the text
    double espessura = 0.2; // Linha, Moldura: mm
    EscopoSoma escopo = EscopoSoma::Relatorio;
    QString grupo;                        // Soma over a group: the group's name
    QList<Elemento> filhos;               // Regiao
    std::shared_ptr<LayoutRelatorio> sub; // SubRelatorio: its pipeline and bands (no page bands)
};

struct Banda
{
    Banda() = default;
    explicit Banda(TipoBanda t, const QString& n = QString(), double a = 5) : tipo(t), nome(n), altura(a) {}

    TipoBanda tipo = TipoBanda::Detalhe;
    QString nome;
    double altura = 5;
    bool visivel = true;
    bool manterJunto = true; // a band never splits across pages unless it is taller than a page
    QList<Elemento> elementos;
};

struct Grupo
{
    QString nome;
    QString campo;            // key field of the main pipeline: a new group at each change
    bool novaPagina = false;  // each group after the first starts a page
    bool manterJunto = false; // the whole group on one page when it fits in one
    Banda cabecalho{TipoBanda::CabecalhoGrupo};
    Banda rodape{TipoBanda::RodapeGrupo};
};

struct Pagina
{
    QPageSize::PageSizeId tamanho = QPageSize::A4;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    QMarginsF margens{6.35, 6.35, 6.35, 6.35}; // mm
};

struct LayoutRelatorio
{
    QString nome;
    Pagina pagina;
    QString pipeline;    // the main pipeline (drives the detail band)
    QList<Banda> bandas; // page header, title, detail, summary, page footer (at most one each)
    QList<Grupo> grupos; // outermost first

    Banda* banda(TipoBanda tipo);
    const Banda* banda(TipoBanda tipo) const;
    // The first element (at any depth, sub-reports included) of that name, or nullptr.
    Elemento* elemento(const QString& nomeElemento);
    // Shows or hides an element (a region, say); false when the layout has none of that name.
    bool defineVisivel(const QString& nomeElemento, bool visivel);
    // Page width and height in mm, orientation applied.
    QSizeF tamanhoPaginaMm() const;
};

// A stored layout that does not read as one of ours, or fails its checks.
class ErroLayout : public EEvError
{
public:
    using EEvError::EEvError;
};

// The header line of our stored form, and its size limit.
inline constexpr const char* kCabecalhoLayout = "ORVEK9-LAYOUT/1";
inline constexpr qsizetype kTamanhoMaximoLayout = 4 * 1024 * 1024;

QByteArray LayoutParaBytes(const LayoutRelatorio& layout);
// Whether the bytes carry our header (whatever follows).
bool EhLayoutProprio(const QByteArray& bytes);
// Reads our stored form; ErroLayout (Portuguese reason) when the header is missing, the size is
// over the limit, the JSON is broken or a value is out of place.
LayoutRelatorio LayoutDeBytes(const QByteArray& bytes);

} // namespace orvek::relatorio
