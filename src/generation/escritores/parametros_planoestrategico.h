#pragma once
// What a layout year takes for the strategic plan's files (planoestrategico.h):
// how they read the plan module of the exercises before 2026 and when the
// follow-ups are sent.
#include <QString>

// How the strategic plan's files (planoestrategico.h) read the plan module of
// the exercises before 2026.
struct TParametrosPlanoEstrategico
{
    // The goals' follow-up (PLANO_ESTRAT_META_ACOMPANHAM): empty, the goals in
    // force at the exercise's end (PPA_LISTA_METAS) with what they reached by
    // December (PPA_METAS_EXEC); else the column of PPA_METAS ("ANO1" to
    // "ANO4") that holds the exercise's plan year: the goals whose value there
    // is above zero, with that value.
    QString colunaMetaAcompanhamento;
    // With the plan register: December's goals, indicators and objectives are
    // those of every programme with a budget line of the partition, whatever
    // the line's registration year and the goal's or indicator's value (0 and
    // empty ones too); off, the lines registered in the exercise and, for goals
    // and indicators, a value above zero.
    bool acompanhamentoDeTodaLinha = false;
    // The objectives' follow-up names each evaluation report by its place in the
    // file: "PEOA_" + year + month + "_" + position (five digits) + ".PDF",
    // whatever court name the programme keeps; off, that court name, else the
    // objective's code in five digits.
    bool relatorioObjetivoPelaPosicao = false;
    // An objective without court name sends an empty name, with the warning
    // PLANO_ESTRAT_OBJET_ACOMPANHAM.00001; off, the name made of its code.
    bool relatorioSemNomeAvisado = false;
    // A goal followed with a zero quantity is still sent, with the warning
    // PLANO_ESTRAT_META_ACOMPANHAM.00001.
    bool avisoMetaAcompanhamentoZero = false;
    // The indicators' follow-up keeps to the budget lines registered in the
    // exercise and to the indicators above zero, also where
    // `acompanhamentoDeTodaLinha` takes every goal and objective.
    bool indicadorAcompanhamentoDoExercicio = false;
    // The monthly load's initiatives (PLANO_ESTRATEGICO_INICIATIVA) and
    // indicator-initiative pairs (PLANO_ESTRAT_INDIC_INIC) are the actions
    // whose own law is dated in the month, of a programme a later law included
    // (PPA_PROGRAMA.TIPO_LANC 'IN'); off, the initiatives by the month of their
    // law's change start (DTINIALT), both of an included programme or action.
    bool iniciativasDoProgramaIncluido = false;
    // The monthly load's INICIATIVA_PROJETO_ATIVIDADE lists only the actions a later
    // law included (PPA_ACOES.TIPO_LANC 'IN'); off, also the other actions of a
    // programme a later law included (PPA_PROGRAMA.TIPO_LANC 'IN').
    bool iniciativaProjetoSoAcaoIncluida = false;
    // The monthly load's goals (PLANO_ESTRATEGICO_META) and indicators
    // (PLANO_ESTRATEGICO_INDICADOR) are the goals whose own law (PPA_METAS.CODLEI)
    // is dated (DTLEI) in the month, of a programme with a new line; off, the
    // goals by the law of their programme's actions, of an included programme
    // or action, and the indicators by their programme's own law.
    bool metasPelaLeiDaMeta = false;
    // PLANO_ESTRATEGICO_INICIATIVA's INIC_Descricao loses its carriage returns and
    // line feeds; off, the text is sent as stored (its line breaks escaped in the
    // packet).
    bool iniciativaSemQuebrasDeLinha = true;
    // The goals' and the objectives' follow-ups (PLANO_ESTRAT_META_ACOMPANHAM,
    // PLANO_ESTRAT_OBJET_ACOMPANHAM) have a place in December's run only: any
    // other run leaves no file of theirs, not even an empty one when files
    // without records are asked for; off, they are finished without records
    // there, as the indicators' follow-up always is.
    bool acompanhamentoSoEmDezembro = true;
    // PLANO_ESTRATEGICO_META's end date is 31 December of the fourth year of the
    // partition's plan law (its ANOINI + 3, the plan the guidelines read:
    // AnoInicialDoPlano), "00/00/0000" without one; off, of the last of the
    // layout year's plan years.
    bool metaDataFinalPelaLeiDoPlano = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("colunaMetaAcompanhamento", &TParametrosPlanoEstrategico::colunaMetaAcompanhamento);
        v("acompanhamentoDeTodaLinha", &TParametrosPlanoEstrategico::acompanhamentoDeTodaLinha);
        v("relatorioObjetivoPelaPosicao", &TParametrosPlanoEstrategico::relatorioObjetivoPelaPosicao);
        v("relatorioSemNomeAvisado", &TParametrosPlanoEstrategico::relatorioSemNomeAvisado);
        v("avisoMetaAcompanhamentoZero", &TParametrosPlanoEstrategico::avisoMetaAcompanhamentoZero);
        v("indicadorAcompanhamentoDoExercicio", &TParametrosPlanoEstrategico::indicadorAcompanhamentoDoExercicio);
        v("iniciativasDoProgramaIncluido", &TParametrosPlanoEstrategico::iniciativasDoProgramaIncluido);
        v("iniciativaProjetoSoAcaoIncluida", &TParametrosPlanoEstrategico::iniciativaProjetoSoAcaoIncluida);
        v("metasPelaLeiDaMeta", &TParametrosPlanoEstrategico::metasPelaLeiDaMeta);
        v("iniciativaSemQuebrasDeLinha", &TParametrosPlanoEstrategico::iniciativaSemQuebrasDeLinha);
        v("acompanhamentoSoEmDezembro", &TParametrosPlanoEstrategico::acompanhamentoSoEmDezembro);
        v("metaDataFinalPelaLeiDoPlano", &TParametrosPlanoEstrategico::metaDataFinalPelaLeiDoPlano);
    }

    bool operator==(const TParametrosPlanoEstrategico&) const = default;
};
