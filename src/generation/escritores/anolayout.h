#pragma once
// A layout year as one value: its year policy, its dispatch per load type, every
// family's parameters, the files the generation form offers per load type, the
// files this build does not write yet and the writers that truly differ in the
// year. The newest year's value is written whole in its folder; an older year's
// is the next newer year's value with its differences, one line each, in the
// older year's folder (src/generation/README.md).
#include "generation/escritores/parametros_anexosldo.h"
#include "generation/escritores/parametros_atos.h"
#include "generation/escritores/parametros_bancos.h"
#include "generation/escritores/parametros_cadastro.h"
#include "generation/escritores/parametros_conselhos.h"
#include "generation/escritores/parametros_contabil.h"
#include "generation/escritores/parametros_contratos.h"
#include "generation/escritores/parametros_diariaseadiantamentos.h"
#include "generation/escritores/parametros_dividas.h"
#include "generation/escritores/parametros_empenho.h"
#include "generation/escritores/parametros_estruturaorcamento.h"
#include "generation/escritores/parametros_licitacao.h"
#include "generation/escritores/parametros_orcamentoereceita.h"
#include "generation/escritores/parametros_patrimonio.h"
#include "generation/escritores/parametros_planejamento.h"
#include "generation/escritores/parametros_planoestrategico.h"
#include "generation/escritores/parametros_previdencia.h"
#include "generation/framework/camposparametros.h"
#include "generation/framework/despacho.h"
#include "generation/framework/politicaano.h"
#include "generation/framework/registroescritores.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>

// The families' values that differ between layout years. The plan's years come
// from TAnoLayout::anoInicialPlano, the reference tables' names from the policy.
struct TParametrosFamilias
{
    TParametrosEmpenho empenho;
    TParametrosCadastro cadastro;
    TParametrosContratos contratos;
    TParametrosDiaria diaria;
    TParametrosConselhos conselhos;
    TParametrosPatrimonio patrimonio;
    TParametrosLicitacao licitacao;
    TParametrosDividas dividas;
    TParametrosAnexosLdo anexosLdo;
    // The plan's and the budget's files (their plan years are the value's).
    TParametrosLdo ldo;
    TParametrosPlanoEstrategico planoEstrategico;
    TParametrosOrcamento orcamento;
    TParametrosDiarioTce contabil;
    TParametrosBancos bancos;
    TParametrosPrevidencia previdencia;
    TParametrosAtos atos;
    // The budget structure's files (their plan's first year is the value's).
    TParametrosEstruturaOrcamento estrutura;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("empenho", &TParametrosFamilias::empenho);
        v("cadastro", &TParametrosFamilias::cadastro);
        v("contratos", &TParametrosFamilias::contratos);
        v("diaria", &TParametrosFamilias::diaria);
        v("conselhos", &TParametrosFamilias::conselhos);
        v("patrimonio", &TParametrosFamilias::patrimonio);
        v("licitacao", &TParametrosFamilias::licitacao);
        v("dividas", &TParametrosFamilias::dividas);
        v("anexosLdo", &TParametrosFamilias::anexosLdo);
        v("ldo", &TParametrosFamilias::ldo);
        v("planoEstrategico", &TParametrosFamilias::planoEstrategico);
        v("orcamento", &TParametrosFamilias::orcamento);
        v("contabil", &TParametrosFamilias::contabil);
        v("bancos", &TParametrosFamilias::bancos);
        v("previdencia", &TParametrosFamilias::previdencia);
        v("atos", &TParametrosFamilias::atos);
        v("estrutura", &TParametrosFamilias::estrutura);
    }
};

struct TAnoLayout
{
    TPoliticaAno politica;
    // The files of each load type in calling order (TIPOARQ -> list).
    TTabelaDespacho despacho;
    // First exercise of the multi-year plan the layout's files describe; the
    // plan's four years are this one and the three after it.
    int anoInicialPlano = 0;
    TParametrosFamilias familias;
    // The names the generation form offers for each load type, in its order.
    QHash<QString, QStringList> arquivosOferecidos;
    // Dispatched files this build does not write for the year yet: selected,
    // they are reported as not generated.
    QSet<QString> naoEscritos;
    // The year's own writers, in place of the families' (by tag).
    QMap<QString, TEscritor> escritoresProprios;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("politica", &TAnoLayout::politica);
        v("despacho", &TAnoLayout::despacho);
        v("anoInicialPlano", &TAnoLayout::anoInicialPlano);
        v("familias", &TAnoLayout::familias);
        v("arquivosOferecidos", &TAnoLayout::arquivosOferecidos);
        v("naoEscritos", &TAnoLayout::naoEscritos);
        v("escritoresProprios", &TAnoLayout::escritoresProprios);
    }
};

// The value of the layout year `ano` derived from its neighbour's (`base`: the next newer
// year's value for an older year, 2026's for a newer one): a copy of `base` with `ano` as the
// policy's year, then `diferencas(valor, politica, familias)`, the year's own lines.
//
//   static const TAnoLayout valor = AnoDerivado(Ano2023(), 2022, [](TAnoLayout& v, TPoliticaAno& p,
//                                                                    TParametrosFamilias& f) { ... });
template <class Diferencas>
TAnoLayout AnoDerivado(const TAnoLayout& base, int ano, Diferencas&& diferencas)
{
    TAnoLayout v = base;
    v.politica.ano = ano;
    diferencas(v, v.politica, v.familias);
    return v;
}

// Registers every family's files under the value's year with the value's
// parameters, then the year's own writers; the files not written yet are left
// without a writer.
void RegistrarAnoLayout(TRegistroEscritores& registro, const TAnoLayout& ano);

// The plan's four years as the layout writes them ("2026" .. "2029").
QStringList AnosDoPlano(const TAnoLayout& ano);

// The dispatched files the year writes (no placeholder, none of the files not
// written yet), in the order of the load types' lists, each once.
QStringList ArquivosEscritos(const TAnoLayout& ano);

// The form's lists when they are the dispatch's: each load type's files in
// ascending character order.
QHash<QString, QStringList> ListasDoDespacho(const TTabelaDespacho& despacho);

// The parts of two values that differ, each named as written in the value
// ("politica.fontePlano", "despacho[CARGA MENSAL]", "familias.empenho.layoutEmpenho",
// ...), in the value's order: the walk of the fields' lists (Campos), so a field a
// family's list gains is compared without a line here.
QStringList DiferencasAnoLayout(const TAnoLayout& a, const TAnoLayout& b);

// The value whole, one line per field, from the walk of the fields' lists (Campos):
// "politica.ano = 2022", "despacho[CARGA MENSAL] = [ORGAO, ...]", a layout one line per
// field ("familias.empenho.layoutEmpenho[3] = <FIELD attrname=... />"), so the year's
// full value reads without the chain of year files that derive it.
QStringList TextoAnoLayout(const TAnoLayout& ano);
