#pragma once
// The entity's permanent assets held at the end of the month with their values
// (RELACAO_BENS_PATRIMONIAIS), the month's asset movements by kind and type
// (RELACAO_BENS_MOVIMENTACAO), and the month's requests of advances and per
// diems (SOLICITACAO), for the assets load.
#include "generation/escritores/comum.h"
#include "generation/escritores/parametros_patrimonio.h"
#include "generation/framework/registroescritores.h"

#include <QDate>
#include <QPair>

#include <optional>

const QList<PacketField>& LayoutRelacaoBensPatrimoniais();
const QList<PacketField>& LayoutRelacaoBensMovimentacao();
const QList<PacketField>& LayoutSolicitacao();

// The asset code as the court reads it. Without the option, the code zero-filled
// to 20; with it (CkNumeroBemMovelDiferenciado "S") ten zeros, the asset type's
// prefix (1: 103, 2: 104, 3: 101, 4: 102) and the code's last six digits
// zero-filled to seven; no code for another type.
std::optional<QString> CodigoBemPatrimonial(const QString& codigo, const QString& tipo, bool diferenciado);

TEscritorTabela EscritorRelacaoBensPatrimoniais(const TContextoRodada& rod, const TParametrosPatrimonio& parametros = {});
TEscritorTabela EscritorRelacaoBensMovimentacao(const TContextoRodada& rod, const TParametrosPatrimonio& parametros = {});
// `desdobrosDiaria36`: the details of element 36 that are per diems (type 1), not advances (type 2).
TEscritorTabela EscritorSolicitacao(const TContextoRodada& rod,
                                    const QStringList& desdobrosDiaria36 = DesdobrosDiariaPadrao());

void RegistrarEscritoresPatrimonio(TRegistroEscritores& registro, const TParametrosPatrimonio& parametros = {},
                                   const QStringList& desdobrosDiaria36 = DesdobrosDiariaPadrao());
