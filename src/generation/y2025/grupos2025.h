#pragma once
// The 2025 files by group. Each group registers, into the families' registry,
// the writers its 2025 files take (a shared family with the year's values, or
// a writer of the year's own) and adds to `tags` the files it takes from there.
#include <QStringList>

class TRegistroEscritores;

// Commitments, liquidations, invoices, payments and retentions.
void RegistrarDespesa2025(TRegistroEscritores& familias, QStringList& tags);
// General registry, contractors, contracts and their companions, agreements,
// apostilles and inspectors, publications and follow-ups.
void RegistrarContratos2025(TRegistroEscritores& familias, QStringList& tags);
// Outstanding commitments, advances, per diems, councils, miscellaneous
// documents, bid limits and planning, assets and requests, occasional receipts.
void RegistrarDiversos2025(TRegistroEscritores& familias, QStringList& tags);
// The pension fund's contributions, instalments, investments and administration.
void RegistrarPrevidencia2025(TRegistroEscritores& familias, QStringList& tags);
// The bidding process and its companions.
void RegistrarLicitacao2025(TRegistroEscritores& familias, QStringList& tags);
// The plan files that read the plan tables of the exercises before 2026.
void RegistrarPlano2025(TRegistroEscritores& familias, QStringList& tags);
