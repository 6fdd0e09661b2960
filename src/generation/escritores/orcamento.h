#pragma once
// The budget files: the budget law with the budget's totals (LOA), its totals
// per managing unit (LOA_UG_DETALHE), the LRF impact estimates with their PDF
// (LRF_ESTIMATIVA_IMPACTO), the allocations of the budget and those
// created during the year (DOTACAO), the products of the actions with their
// units of measure (PRODUTO_UNIDADE_MEDIDA), the plan's values per programme and
// economic category (PROGRAMA_CATEGORIA_ECONOMICA), the planned transfers between
// the entities (TRANSFERENCIA_FINANCEIRA_PRVST) and the month's alterations of
// the allocations (ALTERACAO_LOA).
#include "generation/escritores/parametros_orcamentoereceita.h"
#include "generation/framework/achados.h"
#include "generation/framework/registroescritores.h"
#include "generation/framework/fonterecurso.h"

#include <QList>
#include <QString>
#include <QStringList>

const QList<PacketField>& LayoutLoa();
const QList<PacketField>& LayoutLoaUgDetalhe();
const QList<PacketField>& LayoutLrfEstimativaImpacto();
const QList<PacketField>& LayoutDotacao();
// DOTACAO's fields with the year's source of resources.
QList<PacketField> LayoutDotacao(const TFonteRecurso& fonte);
const QList<PacketField>& LayoutProdutoUnidadeMedida();
const QList<PacketField>& LayoutProgramaCategoriaEconomica();
const QList<PacketField>& LayoutTransferenciaFinanceiraPrvst();
const QList<PacketField>& LayoutAlteracaoLoa();
QList<PacketField> LayoutAlteracaoLoa(const TFonteRecurso& fonte);
// The allocations' codes as DOTACAO writes them (its sub-element the line's
// own), the year's source, the month and its share of the allocation.
const QList<PacketField>& LayoutLrfCronogramaDesembolso();
QList<PacketField> LayoutLrfCronogramaDesembolso(const TFonteRecurso& fonte);

// The findings of the budget writers: code, title, kind and hint.
const TTabelaAchados& AchadosOrcamento();

// The description of the entity's type (TABEMPRESA.TIPO of the partition):
// "PREFEITURA MUNICIPAL", "CAMARA MUNICIPAL", ...; empty when the entity is
// not registered or its type is not one of the eleven.
QString DescricaoTipoEntidade(TServicosEscrita& m, const QString& entidade);

TEscritorTabela EscritorLoa(const TContextoRodada& rod, const TParametrosOrcamento& parametros);
TEscritorTabela EscritorLoaUgDetalhe(const TContextoRodada& rod, const TParametrosOrcamento& parametros);
TEscritorTabela EscritorLrfEstimativaImpacto(const TContextoRodada& rod, const TParametrosOrcamento& parametros);
TEscritorTabela EscritorDotacao(const TContextoRodada& rod, const TParametrosOrcamento& parametros);
TEscritorTabela EscritorProdutoUnidadeMedida(const TContextoRodada& rod, const TParametrosOrcamento& parametros);
TEscritorTabela EscritorProgramaCategoriaEconomica(const TContextoRodada& rod, const TParametrosOrcamento& parametros);
TEscritorTabela EscritorTransferenciaFinanceiraPrvst(const TContextoRodada& rodada);
TEscritorTabela EscritorAlteracaoLoa(const TContextoRodada& rod, const TParametrosOrcamento& parametros);
// January's schedule of monthly disbursements: twelve rows per allocation.
TEscritorTabela EscritorLrfCronogramaDesembolso(const TContextoRodada& rod, const TParametrosOrcamento& parametros);

// Registers the budget files under the layout year (the revenue forecast and
// targets, which take the same parameters, register in receita.h).
void RegistrarEscritoresOrcamento(TRegistroEscritores& registro, const TParametrosOrcamento& parametros);
