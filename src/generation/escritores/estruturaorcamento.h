#pragma once
// The budget-structure files: organs (ORGAO), their court type (ORGAO_TIPO),
// budget units (UNIDADE_ORCAMENTARIA), programmes (PROGRAMA) and projects and
// activities (PROJETO_ATIVIDADE). The planning load lists the approved budget
// and plan; the monthly load only what the month added outside the initial
// budget; the immediate-send load carries the organs as the planning load does.
// The layouts are the same in every layout year that registers these writers;
// what differs by year is in TParametrosEstruturaOrcamento.
#include "generation/escritores/parametros_estruturaorcamento.h"
#include "generation/framework/registroescritores.h"

// Output layouts, fields in file order.
const QList<PacketField>& LayoutOrgao();
const QList<PacketField>& LayoutOrgaoTipo();
const QList<PacketField>& LayoutUnidadeOrcamentaria();
const QList<PacketField>& LayoutPrograma();
const QList<PacketField>& LayoutProjetoAtividade();
// The same fields in the order of the layouts before 2026.
const QList<PacketField>& LayoutProjetoAtividadePpaCadastro();

// The writers for the run's load type (query, checks, row mapping).
TEscritorTabela EscritorOrgao(const TContextoRodada& rod, const TParametrosEstruturaOrcamento& parametros = {});
TEscritorTabela EscritorOrgaoTipo(const TContextoRodada& rod);
TEscritorTabela EscritorUnidadeOrcamentaria(const TContextoRodada& rod, const TParametrosEstruturaOrcamento& parametros = {});
TEscritorTabela EscritorPrograma(const TContextoRodada& rod, const TParametrosEstruturaOrcamento& parametros);
TEscritorTabela EscritorProjetoAtividade(const TContextoRodada& rod, const TParametrosEstruturaOrcamento& parametros = {});

// Registers the five writers under the layout year.
void RegistrarEscritoresEstruturaOrcamento(TRegistroEscritores& registro, const TParametrosEstruturaOrcamento& parametros);
