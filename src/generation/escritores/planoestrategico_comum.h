#pragma once
// What the strategic plan's files share: the family's findings, each plan
// source's queries, a row set by name, the follow-ups' month, and the writers and
// the PPA execution the registration (planoestrategico_registro.cpp) takes.
#include "generation/escritores/planoestrategico.h"

#include "generation/escritores/fonteplano.h"
#include "generation/framework/achados.h"

#include <QString>
#include <QVariantList>

#include <initializer_list>
#include <utility>

namespace planoestrategico {

// The findings of the strategic plan's files: code, title, kind and hint.
const TTabelaAchados& AchadosPlano();

// The query of one strategic file from one plan source, built when the file
// is selected (`mensal`: the monthly load).
using TConsultaEstrategica
    = QString (*)(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno& parametros, QVariantList& p);

// What the strategic files read differently from each plan source: each
// file's query, and where the objectives' evaluation report is kept (its
// table and the condition on the objective's code).
struct TFonteEstrategica
{
    TConsultaEstrategica planoPpa, objetivo, objetivoOrgao, iniciativa, iniciativaProjeto, meta, indicador,
        indicadorIniciativa, metaAcompanhamento, objetivoAcompanhamento, indicadorAcompanhamento;
    const char* tabelaRelatorio;
    const char* chaveRelatorio;
};

// Each plan source's queries (planoestrategico_consultas.cpp).
const TPorFontePlano<TFonteEstrategica>& fontes();

// The monthly load.
bool cargaMensal(const TContextoRodada& rod);
// One row, each field set by name.
void preencher(DataPacket& saida, std::initializer_list<std::pair<const char*, QString>> campos);
// The follow-ups' month: "12" in December, "99" otherwise.
QString mesAcompanhamento(const TContextoRodada& rod);

// The writers of the eight files of the plan and of the three follow-ups, for the
// load (`mensal`) and the plan source (planoestrategico_escritores.cpp).
TEscritorTabela escritorPlanoPpa(bool mensal, const TFonteEstrategica& fonte, const TPlanoEstrategicoDoAno& parametros);
TEscritorTabela escritorObjetivo(bool mensal, const TFonteEstrategica& fonte, const TPlanoEstrategicoDoAno& parametros);
TEscritorTabela escritorObjetivoOrgao(bool mensal, const TFonteEstrategica& fonte, const TPlanoEstrategicoDoAno& parametros);
TEscritorTabela escritorIniciativa(bool mensal, const TFonteEstrategica& fonte, const TPlanoEstrategicoDoAno& parametros);
TEscritorTabela escritorIniciativaProjeto(bool mensal, const TFonteEstrategica& fonte,
                                          const TPlanoEstrategicoDoAno& parametros);
TEscritorTabela escritorMeta(bool mensal, const TFonteEstrategica& fonte, const TPlanoEstrategicoDoAno& parametros);
TEscritorTabela escritorIndicador(bool mensal, const TFonteEstrategica& fonte, const TPlanoEstrategicoDoAno& parametros);
TEscritorTabela escritorIndicadorIniciativa(bool mensal, const TFonteEstrategica& fonte,
                                            const TPlanoEstrategicoDoAno& parametros);
TEscritorTabela escritorMetaAcompanhamento(bool mensal, const TFonteEstrategica& fonte,
                                           const TPlanoEstrategicoDoAno& parametros);
TEscritorTabela escritorObjetivoAcompanhamento(bool mensal, const TFonteEstrategica& fonte,
                                               const TPlanoEstrategicoDoAno& parametros);
TEscritorTabela escritorIndicadorAcompanhamento(bool mensal, const TFonteEstrategica& fonte,
                                                const TPlanoEstrategicoDoAno& parametros);

// PPA_EXECUCAO whole, from the exchange file of the data folder
// (planoestrategico_execucao.cpp).
TDescricaoArquivo DescricaoPpaExecucao();

} // namespace planoestrategico
