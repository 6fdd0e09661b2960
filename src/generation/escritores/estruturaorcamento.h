#pragma once
// The budget-structure files: organs (ORGAO), their court type (ORGAO_TIPO),
// budget units (UNIDADE_ORCAMENTARIA), programmes (PROGRAMA) and projects and
// activities (PROJETO_ATIVIDADE). The planning load lists the approved budget
// and plan; the monthly load only what the month added outside the initial
// budget; the immediate-send load carries the organs as the planning load does.
// The layouts are the same in every layout year that registers these writers;
// what differs by year is in TParametrosEstruturaOrcamento.
#include "generation/framework/dmarqs.h"

struct TParametrosEstruturaOrcamento {
    // First exercise of the multi-year plan: its VLR1_INI .. VLR4_INI are the
    // financial values of this exercise and the three after it.
    int anoInicialPpa = 0;
    // Where the plan is read is the year's plan source (TPoliticaAno::fontePlano):
    // from the older plan module's register (PPA_CADASTRO, PPA_PROGRAMA,
    // PPA_ACOES) the programmes take the approved budget and the plan law from
    // there, the projects and activities the plan's actions, in that layout's
    // field order.
    // The title of UNIDADE_ORCAMENTARIA.00003, a unit without name.
    QString tituloUnidadeSemNome = QStringLiteral("Nome do Orgão");
    // PROGRAMA checks each row's objective and name (PROGRAMA.00001, .00002) before its
    // plan law, so the run log lists them in that order (off: the law's findings first).
    bool programaAchadosAntesDaLei = false;

    bool operator==(const TParametrosEstruturaOrcamento&) const = default;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("anoInicialPpa", &TParametrosEstruturaOrcamento::anoInicialPpa);
        v("tituloUnidadeSemNome", &TParametrosEstruturaOrcamento::tituloUnidadeSemNome);
        v("programaAchadosAntesDaLei", &TParametrosEstruturaOrcamento::programaAchadosAntesDaLei);
    }
};

// Output layouts, fields in file order.
const QList<PacketField>& LayoutOrgao();
const QList<PacketField>& LayoutOrgaoTipo();
const QList<PacketField>& LayoutUnidadeOrcamentaria();
const QList<PacketField>& LayoutPrograma();
const QList<PacketField>& LayoutProjetoAtividade();
// The same fields in the order of the layouts before 2026.
const QList<PacketField>& LayoutProjetoAtividadePpaCadastro();

// The writers for the run's load type (query, checks, row mapping).
TEscritorTabela EscritorOrgao(const TDmArqs& modulo);
TEscritorTabela EscritorOrgaoTipo(const TDmArqs& modulo);
TEscritorTabela EscritorUnidadeOrcamentaria(const TDmArqs& modulo, const TParametrosEstruturaOrcamento& parametros = {});
TEscritorTabela EscritorPrograma(const TDmArqs& modulo, const TParametrosEstruturaOrcamento& parametros);
TEscritorTabela EscritorProjetoAtividade(const TDmArqs& modulo, const TParametrosEstruturaOrcamento& parametros = {});

// Registers the five writers under the layout year.
void RegistrarEscritoresEstruturaOrcamento(TRegistroEscritores& registro, int ano,
                                           const TParametrosEstruturaOrcamento& parametros);
