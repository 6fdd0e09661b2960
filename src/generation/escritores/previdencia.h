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
#include "generation/escritores/parametros_previdencia.h"
#include "generation/framework/registroescritores.h"

#include <QList>
#include <QString>
#include <QStringList>

// The tags of the pension-fund files.
QStringList ArquivosPrevidencia();

// The layout of a pension-fund file by its tag (empty for an unknown tag).
const QList<PacketField>& LayoutPrevidencia(const QString& tag);
// The same under a layout's parameters: the year's own layout of the file, where it has one.
QList<PacketField> LayoutPrevidencia(const QString& tag, const TParametrosPrevidencia& parametros);
// The older RPPS_CONTRIB_PREVID_ATUAL_MULT: the update month is CPD_MesAtualizacao, right
// after the contribution's month (CPD_MesCompetencia), instead of CPAM_MesAtualizacao.
QList<PacketField> LayoutAtualizacaoMultaMesDaContribuicao();

TEscritorTabela EscritorPrevidencia(const TContextoRodada& rod, const QString& tag,
                                    const TParametrosPrevidencia& parametros = {});

// Registers every pension-fund file under the layout year.
void RegistrarEscritoresPrevidencia(TRegistroEscritores& registro, const TParametrosPrevidencia& parametros = {});
