#pragma once
// The built-in layout every annex shares (A4 landscape, margins 6.35 mm): the header with
// "ANEXO " and the number, the entity, the title and the period label over the column captions;
// the page footer with the print date, time and page count; the summary with today's date (or
// the closing-date label) and the three signature regions over the signature pipeline.
// Element names follow the annex number: MesAno<n>, ppDataHoje<N>, ppUltimoDia<N>,
// ppRegionESQ_<n>, ppRegionCEN_<n>, ppRegionDIR_<n> (n in digits, N in roman numerals).
#include "app/relatorio/modelo.h"

#include <QString>
#include <QStringList>

namespace orvek::app {
class TClientDataSet;
struct CabecalhoEntidade;
} // namespace orvek::app

namespace orvek::anexos {

// Pipelines every annex layout reads besides its own data.
inline constexpr const char* kPipelineCabecalho = "Cabecalho";   // NOME_ENTIDADE, ENDERECO_ENTIDADE, CNPJ_ENTIDADE
inline constexpr const char* kPipelineAssinatura = "Assinatura"; // the signature packet, filtered to the entity

struct ColunaAnexo
{
    QString titulo; // stacked lines separated by "\n"
    QString campo;
    double largura = 20; // mm
    QString formato;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    bool memo = false; // wraps and stretches the row
};

struct NomesAnexo
{
    QString romano; // "XX"
    int numero = 0; // 20
    QString mesAno() const { return QStringLiteral("MesAno") + QString::number(numero); }
    QString dataHoje() const { return QStringLiteral("ppDataHoje") + romano; }
    QString ultimoDia() const { return QStringLiteral("ppUltimoDia") + romano; }
    QString regiao(const char* lado) const
    {
        return QStringLiteral("ppRegion") + QLatin1String(lado) + u'_' + QString::number(numero);
    }
};

// What sets a report of the annex module apart from the annexes' landscape page.
struct OpcoesLayoutAnexo
{
    QPageLayout::Orientation orientacao = QPageLayout::Landscape;
    bool linhaAnexo = true; // "ANEXO " and the number over the entity
};

// The layout of an annex with its title lines and columns over the pipeline.
relatorio::LayoutRelatorio LayoutAnexo(const NomesAnexo& nomes, const QStringList& titulo, const QList<ColunaAnexo>& colunas,
                                       const QString& pipeline, const OpcoesLayoutAnexo& opcoes = {});

// Refills the header pipeline (kPipelineCabecalho) with the one row of the entity printed.
void PreencheCabecalho(app::TClientDataSet& cabecalho, const app::CabecalhoEntidade& entidade);

} // namespace orvek::anexos
