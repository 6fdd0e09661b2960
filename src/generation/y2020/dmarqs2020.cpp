#include "generation/y2020/dmarqs2020.h"

#include "generation/framework/tipocarga.h"
#include "generation/y2021/dmarqs2021.h"

TDmArqs_2020::TDmArqs_2020(const TAmbienteGeracao& ambiente, QObject* owner)
    : TDmArqs(Ano().politica, Ano().despacho, ambiente, owner)
{
    RegistrarEscritores(ambiente.registro ? *ambiente.registro : TRegistroEscritores::Global());
}

// The 2021 value with what the 2020 layout does otherwise, one difference a line.
// The attachments from the BLOB columns, the law check, the plan register as the
// plan's source, the natural-key joins, the partition condition, a missing court
// table ending the run and the source of resources with its use indicator are
// the 2021 ones; the reference tables are named by the layout year, so the
// exercise 2019 reads ESPECIFICACAO_RECEITA_2020 too.
const TAnoLayout& TDmArqs_2020::Ano()
{
    static const TAnoLayout valor = [] {
        TAnoLayout v = TDmArqs_2021::Ano();

        // Year policy.
        TPoliticaAno& p = v.politica;
        p.ano = 2020;
        // The initial load's cut-off is always the last day of the year before, whatever
        // the DATAMOVDIARIO setting; the planning load's the first day of the exercise.
        p.dataCorteCarga = &DataCorteCargaFimAnoAnterior;
        // The project/activity's court number from the run's option ZeroADireitaNoProjetoAtividade,
        // not the number kept for the court (budget files, alterations, LRF schedule).
        p.projetoAtividadePelaOpcao = true;

        // Budget, revenue forecast, alterations and LRF schedules (orcamento).
        // ALTERACAO_LOA reports a decree whose number holds no digit (.00004)...
        v.familias.orcamento.decretoAlteracaoLoa = TDecretoAlteracaoLoa::SemDigito;
        // ...and writes the movements without alteration type or kind of resources after their findings.
        v.familias.orcamento.alteracaoSemTipoEnviada = true;
        // LRF_META_ARRECADACAO writes the bimesters whose goal is 0.00 too.
        v.familias.orcamento.metaBimestreZeroEnviado = true;
        // PREVISAO_RECEITA's findings in the older wording ("Previsão de Receit", "esta divergentes").
        v.familias.orcamento.previsaoRedacaoCurta = true;

        // Dispatch: the 2021 lists but for these.
        TTabelaDespacho& d = v.despacho;
        // The monthly load sends the strategic plan's goals after the objectives' follow-ups,
        // and has no discounts of casual receipts (a placeholder).
        QList<TItemDespacho> mensal = SemArquivos(d.value(TiposCarga::CargaMensal),
                                                  {QStringLiteral("PLANO_ESTRATEGICO_META")});
        mensal = ComArquivos(mensal, {{QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"),
                                       escritor("PLANO_ESTRATEGICO_META")}});
        for (TItemDespacho& i : mensal)
            if (i.tag == QLatin1String("DESCONTO_RECIBO_PAGTO_EVENTUAL"))
                i.marcador = true;
        d[TiposCarga::CargaMensal] = mensal;

        // The form offers the files the 2020 module runs for the load, in character order.
        v.arquivosOferecidos = ListasDoDespacho(v.despacho);
        return v;
    }();
    return valor;
}
