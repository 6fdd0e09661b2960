#pragma once
// The pension fund's year-end files of the court's RN 12/2020 (rates, asset
// contributions, capitalisation, census, certificate, compensation, consulting,
// bank accounts, contributions, debts, administrative expenses, staffing,
// statements, agreements in force and their instalments, plans, investment
// policy, questionnaire and results) and the complementary investment
// statement, sent in the year-end load.
//
// Each file reads its ZOVEV_RPPS_RN_* table for the run's exercise in the open
// partition and keeps the run entity's rows (the contribution rates ask for the
// entity in the query itself); the census, the agreements in force and the
// questionnaire put their PDFs beside the files. The complementary investment
// statement and the court decisions carry no records.
#include "generation/framework/registroescritores.h"

#include <QList>
#include <QString>

// The file tags of the family, in the year-end load's order.
const QStringList& ArquivosEncerramento();

// The layout of a file of the family by its tag (empty for an unknown tag).
const QList<PacketField>& LayoutEncerramento(const QString& tag);

// Registers every file of the family under the layout year.
void RegistrarEscritoresEncerramento(TRegistroEscritores& registro);
