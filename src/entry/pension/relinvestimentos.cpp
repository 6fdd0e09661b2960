/*
 * Describes two printed reports as plain data: bands, groups and elements that name dataset
 * fields, with no query and no drawing. The two public functions supply titles, pipeline, group
 * and fund fields and the column table; monta lays out the page they share, and texto fills in
 * each element. Field names are plain text, so the compiler does not check them against the
 * pipeline.
 */
#include "entry/pension/relinvestimentos.h"

namespace orvek::entry {

using namespace orvek::relatorio;

namespace {

const QString kValor = QStringLiteral("###,###,###,##0.00");
// Column i starts at i * 40 and is 39 wide, which leaves a gap of 1: the seventh runs from 240 to
// 279. A wider column or an eighth one has to be checked against the printable width.
constexpr double kColuna = 40; // seven columns across the landscape page

Elemento texto(TipoElemento tipo, const QString& nome, const QString& valor, double x, double y, double largura,
               Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter, bool negrito = false, double pontos = 8)
{
    Elemento e;
    e.tipo = tipo;
    e.nome = nome;
    // For a field element the text is the name of the dataset column to print; for the other types
    // it is the printed text itself, the page-number pattern included.
    if (tipo == TipoElemento::Campo)
        e.campo = valor;
    else
        e.texto = valor;
    e.x = x;
    e.y = y;
    e.largura = largura;
    // The band heights in monta are chosen around this one: a detail element ends at 0.25 + 4.5 =
    // 4.75 in a band of 5, and the column titles end at 7 + 4.5 = 11.5 in a header of 12.
    e.altura = 4.5;
    e.alinhamento = alinhamento;
    e.fonte.negrito = negrito;
    e.fonte.tamanho = pontos;
    return e;
}

struct Coluna
{
    // UTF-8 text, as the titles have accents; monta decodes it with fromUtf8, while the field name
    // is read as Latin-1.
    const char* titulo;
    const char* campo;
    bool valor; // right-aligned, with the amount's picture
    // Alignment comes from this flag alone and the picture from valor, so QTDEQUOTAS can be
    // right-aligned without the amount's picture.
    bool direita;
};

LayoutRelatorio monta(const QString& nome, const QString& titulo, const QString& pipeline, const QString& campoEntidade,
                      const QString& campoNomeFundo, const QList<Coluna>& colunas)
{
    LayoutRelatorio l;
    l.nome = nome;
    l.pipeline = pipeline;
    l.pagina.orientacao = QPageLayout::Landscape;
    // Read after the orientation is set, because the page size is asked of the layout itself. The
    // full-width titles and the fund's name are sized from this value.
    const double largura = l.tamanhoPaginaMm().width() - l.pagina.margens.left() - l.pagina.margens.right();

    Banda cabecalho(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand1"), 10);
    cabecalho.elementos << texto(TipoElemento::Rotulo, QStringLiteral("ppTitulo"), titulo, 0, 2, largura, Qt::AlignCenter,
                                 true, 12);
    Banda rodape(TipoBanda::RodapePagina, QStringLiteral("ppFooterBand1"), 6);
    rodape.elementos << texto(TipoElemento::NumeroPagina, QStringLiteral("ppPagina"), QStringLiteral("Página {N} de {M}"), 0,
                              1, largura, Qt::AlignRight | Qt::AlignVCenter);

    Grupo entidade;
    entidade.nome = QStringLiteral("ppGroupEntidade");
    entidade.campo = campoEntidade;
    entidade.cabecalho = Banda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppGroupHeaderEntidade"), 7);
    entidade.cabecalho.elementos << texto(TipoElemento::Campo, QStringLiteral("ppEntidade"), QStringLiteral("NOME"), 0, 1,
                                          largura, Qt::AlignCenter, true, 10);
    // A footer of height 0 with no elements: the entity's group ends without printing anything.
    entidade.rodape = Banda(TipoBanda::RodapeGrupo, QStringLiteral("ppGroupFooterEntidade"), 0);

    Grupo investimento;
    investimento.nome = QStringLiteral("ppGroupInvestimento");
    investimento.campo = QStringLiteral("NUM_INVEST");
    investimento.manterJunto = true;
    investimento.cabecalho = Banda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppGroupHeaderInvestimento"), 12);
    Banda& h = investimento.cabecalho;
    // The first line is packed from the left: label 0 to 22, number 22 to 46, CNPJ label 48 to 58,
    // CNPJ 58 to 94, and the fund's name takes the rest from 96. The {} is an empty alignment,
    // passed only to reach the bold flag after it, so the default alignment does not apply there.
    h.elementos << texto(TipoElemento::Rotulo, QStringLiteral("ppLabelInvest"), QStringLiteral("Investimento:"), 0, 1, 22,
                         {}, true)
                << texto(TipoElemento::Campo, QStringLiteral("ppNumInvest"), QStringLiteral("NUM_INVEST"), 22, 1, 24, {}, true)
                << texto(TipoElemento::Rotulo, QStringLiteral("ppLabelCnpj"), QStringLiteral("CNPJ:"), 48, 1, 10, {}, true)
                << texto(TipoElemento::Campo, QStringLiteral("ppCnpj"), QStringLiteral("INSMF"), 58, 1, 36)
                << texto(TipoElemento::Campo, QStringLiteral("ppNomeFundo"), campoNomeFundo, 96, 1, largura - 96);
    // The column titles belong to the investment's header, so they are printed again for each
    // investment. They use the same i * kColuna as the detail band, which keeps titles and values
    // in line.
    for (int i = 0; i < colunas.size(); ++i)
        h.elementos << texto(TipoElemento::Rotulo, QStringLiteral("ppTitulo%1").arg(i),
                             QString::fromUtf8(colunas.at(i).titulo), i * kColuna, 7, kColuna - 1,
                             colunas.at(i).direita ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter,
                             true);
    investimento.rodape = Banda(TipoBanda::RodapeGrupo, QStringLiteral("ppGroupFooterInvestimento"), 3);

    Banda detalhe(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), 5);
    for (int i = 0; i < colunas.size(); ++i) {
        Elemento e = texto(TipoElemento::Campo, QStringLiteral("pp") + QLatin1String(colunas.at(i).campo),
                           QLatin1String(colunas.at(i).campo), i * kColuna, 0.25, kColuna - 1,
                           colunas.at(i).direita ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        if (colunas.at(i).valor)
            e.formato = kValor;
        detalhe.elementos << e;
    }
    // Bands and groups are copied into the layout here, so an element added to a local band after
    // this point would not reach the report.
    l.bandas = {cabecalho, detalhe, rodape};
    l.grupos = {entidade, investimento};
    return l;
}

} // namespace

// Only the last two columns take the amount's picture; the quantity and the value of a quota are
// right-aligned but keep the element's initial format.
LayoutRelatorio LayoutRelInvestimentos()
{
    // the fund's net worth is kept but not printed
    return monta(QStringLiteral("RelInvestimentos"), QStringLiteral("Relação de Investimentos"),
                 QStringLiteral("ppDbInvestimentos"), QStringLiteral("EMPRESA"), QStringLiteral("NOME_INSMF"),
                 {{"Tipo da Operação", "TIPO", false, false},
                  {"Núm.Autorização", "NUMAUTORIZACAO", false, false},
                  {"Data da Autorização", "DATAMOV", false, false},
                  {"Qtde de Quotas", "QTDEQUOTAS", false, true},
                  {"Valor da Quota", "VALORQUOTAS", false, true},
                  {"Qtd X Valor da Quota", "TOTALQUOTAS", true, true},
                  {"Valor Total da Operação", "VALORTOTAL", true, true}});
}

// The entity group follows NOME here, not EMPRESA, and the fund's name comes from NOMEFUNDO. PERC
// shares the amount's picture, so a percentage prints with two decimals and no percent sign.
LayoutRelatorio LayoutRelResumo()
{
    return monta(QStringLiteral("RelResumo"), QStringLiteral("Resumo dos Investimentos"), QStringLiteral("ppDbResumo"),
                 QStringLiteral("NOME"), QStringLiteral("NOMEFUNDO"),
                 {{"Data da Mov.", "DATAMOV", false, false},
                  {"Saldo Inicial", "VLRINICIAL", true, true},
                  {"Aplicação", "VLRAPLIC", true, true},
                  {"Resgates", "VLRRESGAT", true, true},
                  {"Rendimentos", "VLRRENTAB", true, true},
                  {"Rend. em Percentual", "PERC", true, true},
                  {"Saldo Final", "VLRFINAL", true, true}});
}

} // namespace orvek::entry
