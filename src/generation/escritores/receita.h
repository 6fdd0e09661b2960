#pragma once
// The revenue forecast of the budget law (PREVISAO_RECEITA): per level of the
// court's revenue classification and per fund source, the forecast amount; the
// deductions from revenue as further rows with their deduction type.
#include "generation/escritores/camposlinha.h"
#include "generation/escritores/parametros_orcamentoereceita.h"
#include "generation/framework/registroescritores.h"
#include "generation/framework/fonterecurso.h"

#include <QList>
#include <QString>

const QList<PacketField>& LayoutPrevisaoReceita();
// The fields with the year's source of resources (DESTREC_OUTRO after the month when the year has it).
QList<PacketField> LayoutPrevisaoReceita(const TFonteRecurso& fonte);

// The court's deduction type of a deduction account ("951..." gives "01"; "99"
// for a beginning the court does not list).
QString TipoDeducaoReceita(const QString& contaDeducao);

// The whole file: the catalogue, the revenue analyses, the revenue pass and
// the deduction pass, merged per row key.
TDescricaoArquivo DescricaoPrevisaoReceita(const TParametrosOrcamento& parametros = {});

// The LRF bimonthly revenue collection targets (LRF_META_ARRECADACAO): per level
// of the court's classification, fund source and bimester, the revenues (with
// January's load) and the deductions (every month).
const QList<PacketField>& LayoutLrfMetaArrecadacao();
QList<PacketField> LayoutLrfMetaArrecadacao(const TFonteRecurso& fonte);
TDescricaoArquivo DescricaoLrfMetaArrecadacao(const TContextoRodada& rodada, const TParametrosOrcamento& parametros = {});

// Registers PREVISAO_RECEITA and LRF_META_ARRECADACAO under the layout year, with
// the budget's parameters.
void RegistrarEscritoresReceita(TRegistroEscritores& registro, const TParametrosOrcamento& parametros);
