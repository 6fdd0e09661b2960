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

        // Plan, strategic plan and guidelines (planejamento, planoestrategico, anexosldo).
        TParametrosFamilias& f = v.familias;
        // The monthly LDO sends the LDO year's values of its actions, with the alterations in force.
        f.ldo.valoresNaCargaMensal = true;
        // The waivers and their compensations come from the packet LDORENUNCIA.XML of the run's folder.
        f.anexosLdo.fonteRenuncia = TFonteRenunciaLdo::PacoteDaPasta;
        // December's goals reached are the plan's third-year quantities (2020 is the plan's third year),
        // a zero one sent with its warning...
        f.planoEstrategico.colunaMetaAcompanhamento = QStringLiteral("ANO3");
        f.planoEstrategico.avisoMetaAcompanhamentoZero = true;
        // ...the indicators those above zero of the lines registered in the exercise...
        f.planoEstrategico.indicadorAcompanhamentoDoExercicio = true;
        // ...the month's initiatives those of the month's laws in programmes a later law included...
        f.planoEstrategico.iniciativasDoProgramaIncluido = true;
        // ...and each objective's report under the court name the programme keeps, an objective without
        // one sent with an empty name and its warning.
        f.planoEstrategico.relatorioObjetivoPelaPosicao = false;
        f.planoEstrategico.relatorioSemNomeAvisado = true;

        // The form offers the files the 2020 module runs for the load, in character order.
        v.arquivosOferecidos = ListasDoDespacho(v.despacho);
        return v;
    }();
    return valor;
}
