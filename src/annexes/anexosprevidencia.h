#pragma once
// Annexes VII (own pension scheme) and VIII (general scheme): one row per entity, month and year
// with four groups of eight values. Per group, values 1-4 are the employer's part (balance
// brought forward, liquidated, transferred, balance due = 1 + 2 - 3) and values 5-8 the
// employees' part (balance brought forward, withheld, collected, balance due = 5 + 6 - 7).
// The balance due of a month is the balance brought forward of the next one.
#include "platform/decimal.h"

#include <QList>
#include <QString>

#include <array>

namespace orvek::anexos {

inline constexpr int kGruposPrev = 4;
// Column prefixes in group order: Educação, Saúde, FUNDEB, Demais Segurados.
inline constexpr const char* kPrefixosPrev[kGruposPrev] = {"ED", "SA", "FU", "DE"};

struct LinhaAnexoPrev
{
    qint64 codigo = 0;
    int entidade = 0;
    QString mes; // "01".."12"
    QString ano;
    // valores[grupo][n - 1] for value n; a NULL column reads 0.
    std::array<std::array<Decimal, 8>, kGruposPrev> valores{};
};

enum class SementeSaldo {
    // The first row's own values 1 and 5 open the balances (the fill walks every year of the
    // entity from its earliest row).
    PrimeiraLinha,
    // The balances open at 0 and take the January row's values 1 and 5 (the roll-forward after a
    // save walks one year).
    Janeiro,
};

// Carries the balances through rows already in year and month order: values 1 and 5 take the
// running balances, values 4 and 8 are recomputed exactly and become the next ones.
void RolarSaldos(QList<LinhaAnexoPrev>& linhas, SementeSaldo semente);

// "ZOVEV_ANX_VII" for "VII", else "ZOVEV_ANX_VIII".
QString TabelaAnexoPrev(const QString& TipoAnexo);
// The name of value n of a group ("ED_VALOR1").
QString ColunaAnexoPrev(int grupo, int n);

} // namespace orvek::anexos
