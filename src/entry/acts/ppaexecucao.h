#pragma once
// The PPA execution file (PPAExecucao.XML in the data folder "D"): for one entity and one
// four-month period, each plan action's planned value and goal and how far the liquidations up
// to the period's last day executed it. The year writers read the file; nothing of it is in
// the database. The file keeps the row states of its changes since it was created.
#include "app/packet/datapacket.h"

#include <QDate>
#include <QString>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

// The file's eleven fields, in order, and no row.
DataPacket PacotePPAExecucao();
// The file's path: RetornaDiretorio("D") + "PPAExecucao.XML".
QString ArquivoPPAExecucao();
// Creates the file empty when it is missing (VerificaArquivo); an existing file is left alone.
void VerificaArquivoPPA(const QString& arquivo);

// The last day of the period ("04", "08", "12") of the exercise.
QDate CortePPA(const QString& periodo, const QString& exercicio);
// liquidado / valor x 100 when the value is above 0, else 0.
double PercentualFinanceiroPPA(const QVariant& valor, double liquidado);

enum class ApuracaoPPA { Existente, Calculada, Vazia };
// Shows or computes a period: rows of the entity and period already in the file are kept and
// nothing is computed (Existente); otherwise the plan's actions of the exercise's variant are
// computed and added (Calculada), or nothing was found (Vazia). The file is rewritten whole.
ApuracaoPPA ApuraPeriodoPPA(app::TFDConnection& conn, const QString& arquivo, int entidade, const QString& periodo,
                            const QString& exercicio);

// The exercise (CADCLI.MEXER of the first row).
QString ExercicioPPA(app::TFDConnection& conn);

// "Critérios para Cálculo das Informações": what the computation needs and whether it is there.
QString CriteriosPPA(app::TFDConnection& conn);

} // namespace orvek::entry
