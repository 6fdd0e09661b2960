#pragma once
// What a layout year takes for the budget files (orcamento.h) and the revenue
// forecast and targets (receita.h): the plan's years, the alteration file's
// checks, the estimates' PDF, the schedules' layouts and sources.
#include "app/packet/datapacket.h"

#include <QList>
#include <QString>
#include <QStringList>

// When ALTERACAO_LOA reports the decree of a change that stands on the
// decree's own law (types 1 to 4, and 9 and 10 unless they stand on the budget
// law, `transposicaoNaLeiOrcamento`) as missing (ALTERACAO_LOA.00004).
enum class TDecretoAlteracaoLoa {
    NaoVerificado,
    // Its number has no digit.
    SemDigito,
    // Its number is blank.
    EmBranco,
    // Its reference as the file writes it (the number with zeros to five, "/",
    // the decree's year) has no digit: a number of five or more characters
    // without a digit on a decree without date. A blank number is "00000/" and
    // the year, and no finding.
    ReferenciaSemDigito,
};

struct TParametrosOrcamento
{
    // The plan's four years as the layout writes them (the first is the exercise's).
    QStringList anosPlano;
    // ALTERACAO_LOA's alteration type from the movement's type text alone: "10",
    // else its first digit ("11" gives 1), with no reclassification of indicator
    // 9 into types 9 and 10 at the level of the modality. Off: "10", "11" and
    // "12" are kept, and at the modality an indicator-9 movement is type 9
    // (credit) or 10 (reduction) unless its decree is an annulment ('A').
    bool tipoAlteracaoSoDoTipoMs = false;
    // ...and an indicator-9 movement whose decree has no TIPOMOV is reclassified
    // too (a decree without it is no annulment). Off, only a decree whose
    // TIPOMOV is there and not 'A' reclassifies: without it the movement keeps
    // the type of its TIPO_MS.
    bool tipoMovNuloReclassificado = true;
    TDecretoAlteracaoLoa decretoAlteracaoLoa = TDecretoAlteracaoLoa::NaoVerificado;
    // ALTERACAO_LOA writes a movement without alteration type or without kind of
    // resources too, after its findings (.00001, .00002): no type, the law
    // "00000/0000" and no decree when the type is missing. Off, such a movement
    // is reported and left out.
    bool alteracaoSemTipoEnviada = false;
    // LRF_ESTIMATIVA_IMPACTO names each estimate's PDF "LRFEI_" + year + month
    // ("00" in the planning load) + "_" + its code (five digits) + ".PDF"; off,
    // the name the estimate keeps.
    bool estimativaNomeDaRodada = false;
    // ...and exports none: each record warns that the PDF goes into the package
    // by hand. Off: the estimate's PDF goes beside the files under that name.
    bool estimativaPdfPeloUsuario = false;
    // DOTACAO's planning load sends every line of the approved budget, those
    // without allocation too ("0.00"); off, the lines whose allocation is not 0.
    bool dotacaoComValorZero = false;
    // ALTERACAO_LOA reports the transpositions (types 9 and 10) under the budget
    // law, as types 5 to 8: no law check and none of .00003, .00004 and .00005.
    // Off, they stand on the decree's own law as types 1 to 4.
    bool transposicaoNaLeiOrcamento = false;
    // PREVISAO_RECEITA stops at level 10 of the revenue classification. A level-11
    // code differs from its level-10 code only in the two digits the court's
    // code has no place for, so its row would fall on the level-10 court code and
    // be counted twice there. Off, the eleven levels.
    bool previsaoSemNivelOnze = true;
    // LRF_META_ARRECADACAO: a negative bimester of the first revenue query is
    // written as its absolute value (its warning stays); off, negative.
    bool metaNegativaAbsoluta = false;
    // ...the warning's hint ends at the court code, without " Valor: " and the amount.
    bool metaAvisoSemValor = false;
    // ...the deductions find their forecast by the deduction line alone
    // (PREREC.FICHADEDUZ), whatever type the forecast's own revenue line gives;
    // off, the types must agree as well.
    bool metaDeducaoSoPorFichaDeduz = false;
    // ...a deduction's destination of resources is its own budget line's
    // (RECORC.FONRO of the deduction); off, that of its forecast's revenue line.
    bool metaDestinacaoDaDeducao = false;
    // ...the deductions are read in two queries, the code prefixes of 1 to 9
    // characters and those of 11 to 20; off, in three (1 to 4, 7 to 14, 17 and 20).
    bool metaDeducoesEmDuasConsultas = false;
    // ...the revenues and deductions are grouped by the use indicator (FONINDUSO)
    // also where the layout does not write it: rows apart only in it are two
    // records; off, one (the indicator grouped only where the layout has it).
    bool metaPorIndicadorUso = false;
    // ...a bimester whose goal is 0.00 is written as well; off, it is left out.
    bool metaBimestreZeroEnviado = false;
    // ...a revenue bimester whose two months hold no forecast at all (both sums empty)
    // is written with "0.00"; off, it counts zero and is left out as a zero bimester.
    bool metaBimestreSemPrevisaoEnviado = false;
    // PREVISAO_RECEITA's findings in the older wording: .00001 titled "Previsão de
    // Receit" as .00002 is, and .00002's problem "...no periodo esta divergentes...".
    bool previsaoRedacaoCurta = false;
    // PROGRAMA_CATEGORIA_ECONOMICA's planning load from the approved budget: the
    // allocation (DESORC.DOTAC) of its lines per programme and economic
    // category, the exercise as both reference years; off, the plan's values of
    // its four years per programme and category.
    bool categoriasDoOrcamento = false;
    // DOTACAO's summary code carries the line's own unfolding (DESDOBRO) in the
    // planning load too, so that lines apart in it stay apart; off, "00" there.
    bool dotacaoResumoComDesdobro = false;
    // DOTACAO's summary code carries the line's source code (FONCODIGO) as stored,
    // where DRESP_Codigo is left-filled to its width ("5" in the code, "05" in the
    // field); a line without one takes the field's form. Off, the field's form.
    bool dotacaoResumoFonteComoGuardada = false;
    // DOTACAO's monthly load lists only the new allocations whose project/activity
    // the register of projects and activities (TABPROJATIV) holds; off, every one.
    bool dotacaoMensalSoComProjetoCadastrado = false;
    // The law natures ALTERACAO_LOA checks a decree's law against.
    QString naturezasLeiAlteracao = QStringLiteral("12,15");
    // ALTERACAO_LOA at the level of the modality reads the credits of types
    // "1-" to "4-" alone, with the line's own unfolding; off, it reads types 1 to
    // 4, 9 and 10 and the reclassifications of indicators 7 and 9, unfolding "00".
    bool alteracaoModalidadeSoCreditos = false;
    // ALTERACAO_LOA at the level of the modality takes a movement by the first two
    // characters of its TIPO_MS ("1-" to "4-", "9-", "10"; "5-", "6-" with IE 9;
    // "7-", "8-" with IE 7); off, by its first character ("1", "2", ... and "10").
    bool alteracaoModalidadeDoisCaracteres = false;
    // The LRF_CRONOGRAMA_DESEMBOLSO fields in file order; empty gives the current
    // layout with the year's source of resources (LayoutLrfCronogramaDesembolso of
    // the policy's source: the source after the sub-element, before the month and
    // its value). An older layout orders them otherwise.
    QList<PacketField> layoutCronogramaDesembolso;
    // LRF_CRONOGRAMA_DESEMBOLSO takes the source's group from the allocation in force (DESDIS.FONGRUPO),
    // as its use indicator, source code and destination; off, from the approved
    // line (DESORC.FONGRUPO).
    bool cronogramaGrupoDaDotacaoAtual = false;
    // LOA writes a revenue total of zero as "0.00"; off, the field is left empty.
    bool loaReceitaZeroEscrita = false;
    // LOA_UG_DETALHE lists every entity also in a city council's run; off, a
    // council's run finishes the file without rows.
    bool loaUgDetalheNaCamara = false;
    // From the older plan module's register (the year's plan source: PPA_ACOES,
    // PPA_PROGRAMA, PPA_CADASTRO, TABPROJATIV's indicator and unit) the products
    // and the programmes' values per category are read from there, with that
    // module's finding texts.

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("anosPlano", &TParametrosOrcamento::anosPlano);
        v("tipoAlteracaoSoDoTipoMs", &TParametrosOrcamento::tipoAlteracaoSoDoTipoMs);
        v("tipoMovNuloReclassificado", &TParametrosOrcamento::tipoMovNuloReclassificado);
        v("decretoAlteracaoLoa", &TParametrosOrcamento::decretoAlteracaoLoa);
        v("alteracaoSemTipoEnviada", &TParametrosOrcamento::alteracaoSemTipoEnviada);
        v("estimativaNomeDaRodada", &TParametrosOrcamento::estimativaNomeDaRodada);
        v("estimativaPdfPeloUsuario", &TParametrosOrcamento::estimativaPdfPeloUsuario);
        v("dotacaoComValorZero", &TParametrosOrcamento::dotacaoComValorZero);
        v("transposicaoNaLeiOrcamento", &TParametrosOrcamento::transposicaoNaLeiOrcamento);
        v("previsaoSemNivelOnze", &TParametrosOrcamento::previsaoSemNivelOnze);
        v("metaNegativaAbsoluta", &TParametrosOrcamento::metaNegativaAbsoluta);
        v("metaAvisoSemValor", &TParametrosOrcamento::metaAvisoSemValor);
        v("metaDeducaoSoPorFichaDeduz", &TParametrosOrcamento::metaDeducaoSoPorFichaDeduz);
        v("metaDestinacaoDaDeducao", &TParametrosOrcamento::metaDestinacaoDaDeducao);
        v("metaDeducoesEmDuasConsultas", &TParametrosOrcamento::metaDeducoesEmDuasConsultas);
        v("metaPorIndicadorUso", &TParametrosOrcamento::metaPorIndicadorUso);
        v("metaBimestreZeroEnviado", &TParametrosOrcamento::metaBimestreZeroEnviado);
        v("metaBimestreSemPrevisaoEnviado", &TParametrosOrcamento::metaBimestreSemPrevisaoEnviado);
        v("previsaoRedacaoCurta", &TParametrosOrcamento::previsaoRedacaoCurta);
        v("categoriasDoOrcamento", &TParametrosOrcamento::categoriasDoOrcamento);
        v("dotacaoResumoComDesdobro", &TParametrosOrcamento::dotacaoResumoComDesdobro);
        v("dotacaoResumoFonteComoGuardada", &TParametrosOrcamento::dotacaoResumoFonteComoGuardada);
        v("dotacaoMensalSoComProjetoCadastrado", &TParametrosOrcamento::dotacaoMensalSoComProjetoCadastrado);
        v("naturezasLeiAlteracao", &TParametrosOrcamento::naturezasLeiAlteracao);
        v("alteracaoModalidadeSoCreditos", &TParametrosOrcamento::alteracaoModalidadeSoCreditos);
        v("alteracaoModalidadeDoisCaracteres", &TParametrosOrcamento::alteracaoModalidadeDoisCaracteres);
        v("layoutCronogramaDesembolso", &TParametrosOrcamento::layoutCronogramaDesembolso);
        v("cronogramaGrupoDaDotacaoAtual", &TParametrosOrcamento::cronogramaGrupoDaDotacaoAtual);
        v("loaReceitaZeroEscrita", &TParametrosOrcamento::loaReceitaZeroEscrita);
        v("loaUgDetalheNaCamara", &TParametrosOrcamento::loaUgDetalheNaCamara);
    }

    bool operator==(const TParametrosOrcamento&) const = default;
};
