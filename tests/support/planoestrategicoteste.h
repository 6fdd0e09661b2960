#pragma once
// The court's names of the strategic plan's files that both loads send (header-only):
// the objectives, initiatives, goals and indicators, without the plan law (PLANO_ESTRATEGICO_PPA,
// of the planning load alone) and the December follow-ups.
#include <QString>
#include <QStringList>

namespace planoestrategicoteste {

inline const QStringList Estrategicos
    = {QStringLiteral("PLANO_ESTRATEGICO_OBJETIVO"),   QStringLiteral("PLANO_ESTRAT_OBJET_ORGAO"),
       QStringLiteral("PLANO_ESTRATEGICO_INICIATIVA"), QStringLiteral("INICIATIVA_PROJETO_ATIVIDADE"),
       QStringLiteral("PLANO_ESTRATEGICO_META"),       QStringLiteral("PLANO_ESTRATEGICO_INDICADOR"),
       QStringLiteral("PLANO_ESTRAT_INDIC_INIC")};

} // namespace planoestrategicoteste
