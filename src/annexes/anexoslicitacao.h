#pragma once
// The span annexes of bids and contracts: XVI (bids opened), XVII (bids homologated), XVIII
// (contracts signed) and XIX (contract amendments). Each lists the rows of a span of months of
// the exercise, grouped: XVI by the bid's modality text, XVII by the bid, XVIII by the contract,
// XIX by the amendment. Queries are ordered by the group key first, so a group never splits.
#include "annexes/layoutanexo.h"
#include "app/relatorio/modelo.h"

#include <QDate>
#include <QString>

namespace orvek::app {
class TClientDataSet;
}

namespace orvek::anexos {

// The first day of the first month and the last day of the last month, both inclusive.
struct PeriodoAnexo
{
    QDate de;
    QDate ate;
};

// The span of MesAtual (1..12) to MesAte ("01".."12") of the year; EEvError with the reason when
// MesAte is not a month or comes before MesAtual.
PeriodoAnexo PeriodoDoSpan(int ano, int mesAtual, const QString& MesAte);

// The period label of a span annex: the single-month label when both months are the same.
QString RotuloPeriodo(const PeriodoAnexo& p);

// The court's text of a modality code (ESPECIETCE, "0".."72"); empty for 11, 16, 18 and any
// other code.
QString TextoModalidadeTCE(const QString& codigo);

// What the queries of these annexes take: the span, the entity (0 all) and, for XVI, whether
// the client numbers its bids by hand (CADCLI.ZOVEV_NUMLIC "M"). The dataset layer keeps them
// to the connection's partition.
struct PedidoAnexoPeriodo
{
    PeriodoAnexo periodo;
    int entidade = 0;
    bool numeracaoManual = false;
};

// Opens the member's dataset (provider set) on the request; XVI also fills MODALIDADETCE.
void AbreAnexoXVI(app::TClientDataSet& cds, const PedidoAnexoPeriodo& p);
void AbreAnexoXVII(app::TClientDataSet& cds, const PedidoAnexoPeriodo& p);
void AbreAnexoXVIII(app::TClientDataSet& cds, const PedidoAnexoPeriodo& p);
void AbreAnexoXIX(app::TClientDataSet& cds, const PedidoAnexoPeriodo& p);

// Built-in layouts over the pipeline "anexo" + roman numeral.
relatorio::LayoutRelatorio LayoutAnexoXVI();
relatorio::LayoutRelatorio LayoutAnexoXVII();
relatorio::LayoutRelatorio LayoutAnexoXVIII();
relatorio::LayoutRelatorio LayoutAnexoXIX();

// Band names of the groups whose first row prints in the header (XVII and XVIII): after the
// header the count of rows restarts, and the detail band is hidden for the group's first row.
inline constexpr const char* kCabecalhoGrupoXVII = "ppGroupHeaderBand7";
inline constexpr const char* kDetalheXVII = "ppDetailBand12";
inline constexpr const char* kCabecalhoGrupoXVIII = "ppGroupHeaderBand8";
inline constexpr const char* kDetalheXVIII = "ppDetailBand13";

// The two halves of XIX's group key: "ADITAMENTO Nº " + term, then the contract (31 blanks
// between them).
QString TipoAlteracaoXIX(const QString& chave);
QString ContratoOriginalXIX(const QString& chave);

// Moves the detail elements of `camposCabecalho` into a group header on `campoGrupo`; with
// `repetePrimeira` the header also prints a copy of the rest of the detail (the group's first
// row). Returns the group.
relatorio::Grupo& AgrupaAnexo(relatorio::LayoutRelatorio& l, const QString& nomeGrupo, const QString& campoGrupo,
                              const QStringList& camposCabecalho, bool repetePrimeira);
// Adds under the detail element of `campoAcima` a second field `campo` (stacked columns),
// in the band that holds it; `memo` wraps and stretches.
void EmpilhaCampo(relatorio::LayoutRelatorio& l, const QString& campoAcima, const QString& campo, bool memo = false);

} // namespace orvek::anexos
