#pragma once
// The report engine: a layout (modelo.h) printed over pipelines of client datasets.
//
//   TRelatorio rel(QStringLiteral("RelAnexoXX"), layoutEmbutido());
//   rel.definePipeline(QStringLiteral("anexo"), &cds);
//   rel.antesImprimirElemento(QStringLiteral("ppTotal"), [](ImpressaoElemento& e) { e.texto = ...; });
//   rel.prepara();                 // pass 1: bands generated, pages laid out, page count known
//   rel.salvaPdf(arquivo, autor, titulo);   // pass 2: painted ("Página N de M" filled in)
//
// One painter serves every device: PDF bytes through QPdfWriter, paper through QPrinter (the
// preview), both QPagedPaintDevice. Pages are laid out once in millimetres and painted at the
// device's resolution, fonts sized in the layout's unit, so a page breaks the same on every
// device. Before-print hooks by band or element name run while the pages are generated, in
// print order, once per band instance.
#include "app/relatorio/modelo.h"
#include "app/portal.h"
#include "platform/decimal.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

namespace orvek::app {
class TClientDataSet;
}

namespace orvek::relatorio {

class TRelatorio;

// What a band hook sees and may change.
struct ImpressaoBanda
{
    const Banda& banda;
    TRelatorio& relatorio;
    bool visivel = true;
};

// What an element hook sees and may change: the text it will print and whether it prints.
struct ImpressaoElemento
{
    const Elemento& elemento;
    TRelatorio& relatorio;
    QString texto;
    bool visivel = true;
};

// A laid-out page: what to paint, in millimetres from the page's top-left corner.
struct OperacaoDesenho
{
    enum class Tipo { Texto, Linha, Retangulo, Imagem };
    Tipo tipo = Tipo::Texto;
    QRectF ret;    // mm
    QString texto; // one line; with `totalPaginas` a template with {N} and {M}
    Fonte fonte;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    bool totalPaginas = false;
    double espessura = 0.2;
    QImage imagem;
};

struct PaginaRelatorio
{
    QList<OperacaoDesenho> operacoes;
    QHash<QString, Decimal> somas; // page sums (field upper-case)
};

class TRelatorio : public app::RelatorioExportavel
{
public:
    TRelatorio(const QString& nome, LayoutRelatorio embutido);
    ~TRelatorio() override;

    // The component's name ("RelAnexoXX"); stored layouts are kept under it in upper case.
    QString nome() const { return m_nome; }

    // The layout it prints with; the built-in one until a stored layout replaces it.
    LayoutRelatorio& layout() { return m_layout; }
    const LayoutRelatorio& layoutEmbutido() const { return m_embutido; }
    void carregaLayout(const LayoutRelatorio& layout);
    void restauraLayoutEmbutido();
    bool usaLayoutGravado() const { return m_gravado; }

    // Pipelines by name (case-insensitive); the datasets are not owned.
    void definePipeline(const QString& nome, app::TClientDataSet* dados);
    app::TClientDataSet* pipeline(const QString& nome) const;

    // Hooks. A name given twice replaces the earlier hook.
    void antesImprimir(std::function<void(TRelatorio&)> gancho) { m_antes = std::move(gancho); }
    void antesImprimirBanda(const QString& nome, std::function<void(ImpressaoBanda&)> gancho);
    void depoisImprimirBanda(const QString& nome, std::function<void(ImpressaoBanda&)> gancho);
    void antesImprimirElemento(const QString& nome, std::function<void(ImpressaoElemento&)> gancho);

    // The print date and time (the clock, replaceable in tests).
    std::function<QDateTime()> relogio = [] { return QDateTime::currentDateTime(); };

    // Pass 1: generates the bands and lays the pages out. Throws what the data or a hook raises.
    void prepara();
    int totalPaginas() const { return int(m_paginas.size()); }
    const QList<PaginaRelatorio>& paginas() const { return m_paginas; }

    // Pass 2: paints every page (prepared when not yet) on a device; sets its page layout.
    void pinta(QPagedPaintDevice& dispositivo);
    // Paints one page (0-based) with the painter's origin at the page corner, `porMm` device
    // units per millimetre.
    void pintaPagina(QPainter& p, int pagina, double porMm) const;
    // The page layout of the report (size, orientation; no device margins).
    QPageLayout layoutPagina() const;

    QByteArray pdf(const QString& autor, const QString& titulo);
    // Written to a temporary name in the folder of `arquivo` and renamed into place.
    void salvaPdf(const QString& arquivo, const QString& autor, const QString& titulo);
    void exporta(const QString& dispositivo, const QString& arquivo, const QString& autor, const QString& titulo) override;

private:
    class Gerador;
    friend class Gerador;

    QString m_nome;
    LayoutRelatorio m_embutido;
    LayoutRelatorio m_layout;
    bool m_gravado = false;
    QHash<QString, app::TClientDataSet*> m_pipelines;
    std::function<void(TRelatorio&)> m_antes;
    QHash<QString, std::function<void(ImpressaoBanda&)>> m_antesBanda;
    QHash<QString, std::function<void(ImpressaoBanda&)>> m_depoisBanda;
    QHash<QString, std::function<void(ImpressaoElemento&)>> m_antesElemento;
    QList<PaginaRelatorio> m_paginas;
    bool m_preparado = false;
};

// The report font at a size in points, in the painting unit (1/100 mm).
QFont FonteRelatorio(const Fonte& f);

} // namespace orvek::relatorio
