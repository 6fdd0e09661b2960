#pragma once
// How a row reaches its parent row. From the 2023 layout on the accounting
// product links them by surrogate keys (the child's FK_ column holds the
// parent's PK_); the older layouts read the link the database had before those
// keys were filled, the parent's natural key (a budget line's FICHA, a decree's
// number). A natural key is unique only within one partition, so that join
// always carries the partition condition of both sides.
#include "generation/framework/politicaano.h"

#include <QString>

struct TChaveJuncao
{
    const char* fkFilho;      // the child's surrogate link, e.g. FK_DESDIS
    const char* pkPai;        // the parent's surrogate key, e.g. PK_DESDIS
    const char* naturalFilho; // the child's natural link, e.g. FICHA
    const char* naturalPai;   // the parent's natural key, e.g. FICHA
};

namespace juncao {
// A revenue forecast (PREREC) or deduction on its budget revenue line (RECORC).
inline constexpr TChaveJuncao ReceitaOrcada{"FK_FICHARECORC", "PK_RECORC", "FICHARECORC", "FICHA"};
// A budget alteration (DESALD) on its decree (CADDECRETO).
inline constexpr TChaveJuncao DecretoAlteracao{"FK_DECRETO", "PK_CADDECRETO", "DECRETO", "DECRETO"};
// An alteration (DESALD) or a commitment (DESPES) on its budget line (DESDIS).
inline constexpr TChaveJuncao FichaDespesa{"FK_DESDIS", "PK_DESDIS", "FICHA", "FICHA"};
// A liquidation (VIEWLIQ) on its commitment (DESPES).
inline constexpr TChaveJuncao EmpenhoLiquidacao{"FK_DESPES", "PK_DESPES", "PKEMP", "PKEMP"};
// A commitment (DESPES) on its creditor (DESFOR).
inline constexpr TChaveJuncao CredorEmpenho{"FK_DESFOR", "PK_DESFOR", "CODIF", "CODIF"};
// A commitment (DESPES) on its agreement (CADCONV).
inline constexpr TChaveJuncao ConvenioEmpenho{"FK_CADCONV", "PK_CADCONV", "CONVENIO", "CONVENIO"};
// A bid's link to its commission (LICITCOMISS) on the commission (COMISSAO).
inline constexpr TChaveJuncao ComissaoLicitacao{"FK_COMISSAO", "PK_COMISSAO", "CODCOMISS", "CODCOMISS"};
// An asset movement (PT_MOVBEM) on its asset (PT_CADPAT).
inline constexpr TChaveJuncao MovimentoBem{"FK_PT_CADPAT", "PK_PT_CADPAT", "CODIGO_PAT_MOV", "CODIGO_PAT"};
} // namespace juncao

// A link the accounting product keeps by the parent's own number alone, in every
// layout (it has no surrogate key for it); within one partition, as any natural key.
struct TChaveNatural
{
    const char* naturalFilho;
    const char* naturalPai;
};

namespace juncao {
// A per-diem request's expense line (ADIANT_SOLIC_DESPESA) on its per-diem value (DIARIA_VALOR).
inline constexpr TChaveNatural ValorDiaria{"IDDIAVLR", "IDDIAVLR"};
// A per-diem value (DIARIA_VALOR) on its per-diem type (DIARIA_TIPO).
inline constexpr TChaveNatural TipoDiaria{"IDDIATIPO", "IDDIATIPO"};
} // namespace juncao

// The join condition of child alias `filho` to parent alias `pai`, without a
// leading connective: "P.PK_DESDIS = F.FK_DESDIS", or by natural key
// "P.FICHA = F.FICHA AND P.DB = F.DB".
QString CondicaoJuncao(bool porChaveNatural, const TChaveJuncao& chave, const QString& filho, const QString& pai);

// As CondicaoJuncao, the child's rows leading: by natural key "P.FICHA = F.FICHA + 0 AND
// P.DB = F.DB", which leaves the engine no index to walk from the parent to its children
// (with both keys indexed it began at the parents and, for each, read the children by
// their own condition again); by surrogate key the plain condition, whose parent is found
// by its primary key.
QString CondicaoJuncaoPeloFilho(bool porChaveNatural, const TChaveJuncao& chave, const QString& filho, const QString& pai);

// "P.IDDIAVLR = F.IDDIAVLR AND P.DB = F.DB", whatever the year.
QString CondicaoJuncao(const TChaveNatural& chave, const QString& filho, const QString& pai);

inline QString CondicaoJuncao(const TPoliticaAno& politica, const TChaveJuncao& chave, const QString& filho, const QString& pai)
{
    return CondicaoJuncao(politica.juncoesPorChaveNatural, chave, filho, pai);
}
