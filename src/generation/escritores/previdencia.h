#pragma once
// The pension-fund (RPPS) files: contributions due, updated, annulled and paid;
// investments, their documents, movements and yields; public bonds with their
// documents, operations and custodians; the fund's officials, evaluation
// reports, reserves, administrative expenses, fee limit and payroll;
// instalment agreements, periodic contributions and the actuarial result.
//
// Every query reads the exercise's own rows: the open partition, the run's
// exercise and (where the file is monthly) the run's month. The files that
// only a pension fund sends (entity type 8) are empty for any other entity.
#include "generation/framework/dmarqs.h"

#include <QList>
#include <QString>

// The layout of a pension-fund file by its tag (empty for an unknown tag).
const QList<PacketField>& LayoutPrevidencia(const QString& tag);

TEscritorTabela EscritorPrevidencia(const TDmArqs& modulo, const QString& tag);

// Registers every pension-fund file under the layout year.
void RegistrarEscritoresPrevidencia(TRegistroEscritores& registro, int ano);
