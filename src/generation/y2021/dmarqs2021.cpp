#include "generation/y2021/dmarqs2021.h"

#include "generation/framework/tipocarga.h"
#include "generation/y2022/dmarqs2022.h"

TDmArqs_2021::TDmArqs_2021(const TAmbienteGeracao& ambiente, QObject* owner)
    : TDmArqs(Ano().politica, Ano().despacho, ambiente, owner)
{
    RegistrarEscritores(ambiente.registro ? *ambiente.registro : TRegistroEscritores::Global());
}

// The 2022 value with what the 2021 layout does otherwise, one difference a line.
// The attachments from the BLOB columns, the law check, the plan register as the
// plan's source, the natural-key joins, the partition condition, a missing court
// table ending the run and the eight placeholders are the 2022 ones; the
// reference tables are named by the layout year (ESPECIFICACAO_RECEITA_2021).
const TAnoLayout& TDmArqs_2021::Ano()
{
    static const TAnoLayout valor = [] {
        TAnoLayout v = TDmArqs_2022::Ano();

        // Year policy.
        TPoliticaAno& p = v.politica;
        p.ano = 2021;
        // ANÁLISE.00002 states the two totals as the problem and "Recalcular o Cronograma de Receita" as the hint.
        p.totalReceitaInstrucaoNoProblema = false;
        // The source of resources carries the use indicator (DRIDS_Codigo, FONINDUSO) before the group, a
        // specification of two and a destination of six characters, and the all-nines destination's description.
        p.fonteRecurso.indicadorUso = true;
        p.fonteRecurso.larguraEspecificacao = 2;
        p.fonteRecurso.larguraDestinacao = 6;
        p.fonteRecurso.destinacaoOutro = true;

        // Dispatch: the 2022 lists but for these.
        TTabelaDespacho& d = v.despacho;
        // The initial load sends no bank accounts and no inscriptions of periodic contributions.
        d[TiposCarga::CargaInicial] =
            SemArquivos(d.value(TiposCarga::CargaInicial),
                        {QStringLiteral("CONTA_BANCARIA"), QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC")});
        // The monthly load has the periodic contributions in one file, after the casual receipts.
        d[TiposCarga::CargaMensal] = ComArquivos(
            SemArquivos(d.value(TiposCarga::CargaMensal),
                        {QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"), QStringLiteral("RPPS_APORTE_PERIODICO_PGTO")}),
            {{QStringLiteral("RECIBO_PAGTO_EVENTUAL"), escritor("RPPS_APORTE_PERIODICO")}});
        // The immediate send has no bidding plan.
        d[TiposCarga::EnvioImediato] = SemArquivos(
            d.value(TiposCarga::EnvioImediato),
            {QStringLiteral("PROC_LICIT_PLANEJAMENTO"), QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"),
             QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO")});
        // The plan in force is 2018-2021, 2021 its fourth year.
        v.anoInicialPlano = 2018;

        // Families.
        TParametrosFamilias& f = v.familias;

        // Pension fund (previdencia).
        // The contributions due end at their amount, without complement or justification.
        f.previdencia.devidoSemComplemento = true;
        // An annulment is the due row's own date and reason, without agreement or amount.
        f.previdencia.anulacaoNoProprioDevido = true;
        // A payment is sent by its month, not its date.
        f.previdencia.pagoPorMesPagamento = true;
        // The administrative expenses are base, exercise and amount, without PDF.
        f.previdencia.despesasSoValor = true;
        // An agreement's annulment ends at its reason.
        f.previdencia.anulacaoParcelamentoSemValor = true;
        // A run for every entity sends no investments, bonds or expenses, but every entity's yields.
        f.previdencia.entidadeZeroTodas = false;
        f.previdencia.rentabilidadeDeTodasNaEntidadeZero = true;

        // The form offers the files the 2021 module runs for the load, in character order.
        v.arquivosOferecidos = ListasDoDespacho(v.despacho);
        return v;
    }();
    return valor;
}
