// The strategic plan's files of a layout year and their registration under the
// year: the follow-ups of goals and objectives only in December where the year
// says so.
#include "generation/escritores/planoestrategico_comum.h"

#include "generation/escritores/comum.h"

#include <utility>

// Nothing is described here for the eleven plan files: each tag gets a function that builds its
// description when a run asks for it, since the result depends on the run's load, month and
// sources.
void RegistrarEscritoresPlanoEstrategico(TRegistroEscritores& registro, const TPlanoEstrategicoDoAno& parametros)
{
    using namespace planoestrategico;
    // The braced list only compiles while the creators share one signature. It is gone after the
    // loop, so the lambda copies tag, creator and parameters.
    for (const auto& [tag, criar] :
         {std::pair{QStringLiteral("PLANO_ESTRATEGICO_PPA"), &escritorPlanoPpa},
          std::pair{QStringLiteral("PLANO_ESTRATEGICO_OBJETIVO"), &escritorObjetivo},
          std::pair{QStringLiteral("PLANO_ESTRAT_OBJET_ORGAO"), &escritorObjetivoOrgao},
          std::pair{QStringLiteral("PLANO_ESTRATEGICO_INICIATIVA"), &escritorIniciativa},
          std::pair{QStringLiteral("INICIATIVA_PROJETO_ATIVIDADE"), &escritorIniciativaProjeto},
          std::pair{QStringLiteral("PLANO_ESTRATEGICO_META"), &escritorMeta},
          std::pair{QStringLiteral("PLANO_ESTRATEGICO_INDICADOR"), &escritorIndicador},
          std::pair{QStringLiteral("PLANO_ESTRAT_INDIC_INIC"), &escritorIndicadorIniciativa},
          std::pair{QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"), &escritorMetaAcompanhamento},
          std::pair{QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"), &escritorObjetivoAcompanhamento},
          std::pair{QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM"), &escritorIndicadorAcompanhamento}})
        registro.Registrar(tag, [tag, criar, parametros](TServicosEscrita& m) -> TDescricaoArquivo {
            // The indicators' follow-up is left out on purpose: in November, with empty files
            // asked for, it is still written without records while these two leave no file.
            const bool soEmDezembro = parametros.planoEstrategico.acompanhamentoSoEmDezembro
                                      && (tag == QLatin1String("PLANO_ESTRAT_META_ACOMPANHAM")
                                          || tag == QLatin1String("PLANO_ESTRAT_OBJET_ACOMPANHAM"));
            // Tested before the creator is called, so no writer is set up for a file without a
            // place in the run.
            if (soEmDezembro && mesAcompanhamento(m.Rodada()) != QLatin1String("12"))
                return DescricaoSemLugarNaRodada(tag);
            return criar(cargaMensal(m.Rodada()), fontes().DaRodada(m.Rodada()), parametros);
        });
    // Registered as a ready description, because escreverPpaExecucao checks load and month itself
    // when it runs.
    registro.Registrar(QStringLiteral("PPA_EXECUCAO"), DescricaoPpaExecucao());
}
