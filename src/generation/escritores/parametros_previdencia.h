#pragma once
// What the pension-fund (RPPS) files of one layout year do differently, chosen
// when the family is registered; the defaults are the newest layout's.
#include "app/packet/datapacket.h"

#include <QList>

// What the layouts differ in.
struct TParametrosPrevidencia
{
    // RPPS_APORTE_PERIODICO_INSCRIC in the initial load sends the inscriptions of
    // the earlier exercises (EXERCICIO below the run's); off, those of the exercise's month "00".
    bool aporteInicialExerciciosAnteriores = false;
    // RPPS_CONTRIB_PREVID_DEVIDO takes CPD_ContribuicaoComplementar and CPD_Justificativa
    // from the first due row of the group (lowest key) as stored, empty without one; off,
    // from the first row with a justification, and "N" for a flag left empty.
    bool complementoDaPrimeiraLinha = false;
    // RPPS_DESPESAS_ADMINISTRATIVAS only names its PDF (DA_NomeArqPDF) and exports none.
    bool despesasSemAnexo = false;
    // RPPS_TITULOS_PUBL_DOCUMENTO and RPPS_TITULOS_PUBL_CUSTODIANTE only name their PDF
    // (TPUBSDOC_NomeArqPDF, TPUBSCUST_NomeArqPDF) and export none.
    bool titulosSemAnexo = false;
    // RPPS_CONTRIB_PREVID_DEVIDO takes the dues of the run's month (MES; month 0 in the
    // initial load) alone; off, also those accounted in it (MESCONTABILIZACAO).
    bool devidoSemMesContabilizacao = false;
    // The RPPS_CONTRIB_PREVID_ATUAL_MULT fields in file order (the older
    // LayoutAtualizacaoMultaMesDaContribuicao names the update month CPD_MesAtualizacao,
    // after the contribution's fields); empty gives the current layout, CPAM_MesAtualizacao.
    QList<PacketField> layoutAtualizacaoMulta;
    // RPPS_CONTRIB_PREVID_DEVIDO writes CPD_Justificativa only for a complementary
    // contribution (CPD_ContribuicaoComplementar "S"); off, whenever the row has one.
    bool justificativaSoComplementar = false;
    // A run for every entity ("0") sends every entity's rows in the investment, bond,
    // expense and reserve files, as every other file of the run does; off, those files
    // compare the entity with 0 and send none.
    bool entidadeZeroTodas = true;
    // The RPPS_CONTRIB_PREVID_DEVIDO fields in file order; empty gives the current
    // layout (an older one ends at CPD_VALOR: no complement flag, no justification).
    QList<PacketField> layoutDevido;
    // RPPS_CONTRIB_PREVID_DEVIDO warns of no entity without court code (its rows go
    // under its entity code without a word).
    bool devidoSemAvisoCodigoTce = false;
    // RPPS_CONTRIB_PREVID_DEVID_ANUL reads the annulment kept on the due row itself
    // (DATAANULACAO, MOTIVOANULACAO); off, the annulments' table with the agreement the
    // amount moved to and the amount.
    bool anulacaoNoProprioDevido = false;
    // The RPPS_CONTRIB_PREVID_DEVID_ANUL fields in file order; empty gives the current
    // layout (an older one ends at CPDA_Motivo: no agreement, no amount).
    QList<PacketField> layoutAnulacaoDevido;
    // The RPPS_CONTRIB_PREVID_PAGO fields in file order; empty gives the current layout.
    // An older one sends the payment's month (CPP_MESPAGAMENTO, after the competence)
    // in place of its date: the payments of one month are then added up in one row.
    QList<PacketField> layoutPago;
    // The RPPS_DESPESAS_ADMINISTRATIVAS fields in file order; empty gives the current
    // layout. An older one ends at DA_VALOR (no month, rate or PDF): no PDF is then
    // exported.
    QList<PacketField> layoutDespesasAdministrativas;
    // The RPPS_PARCELAMENTO_ANULACAO fields in file order; empty gives the current
    // layout (an older one ends at PARCA_Motivo: no amount, no replacing agreement).
    QList<PacketField> layoutParcelamentoAnulacao;
    // RPPS_INVESTIMENTO_RENTABILIDAD sends every entity's yields in a run for every entity
    // ("0"), whatever `entidadeZeroTodas` says of the other investment files.
    bool rentabilidadeDeTodasNaEntidadeZero = false;
    // RPPS_CONTRIB_PREVID_DEVIDO warns of an entity without court code for each of its
    // records (a record whose unit code is empty or the entity's own code); off, once per
    // entity before the records.
    bool avisoCodigoTcePorRegistro = false;
    // RPPS_TITULOS_PUBL_DOCUMENTO sends the documents of the bonds registered in the
    // run's month (the bond's MES), whatever month the document is of; off, the
    // documents of the run's month (the document's MES) of the exercise's bonds.
    bool documentosTituloPeloMesDoTitulo = false;
    // RPPS_TITULOS_PUBL_MOVIMENTACAO sends the operations of the bonds registered in
    // the run's year and month (the bond's ANO and MES), whatever their own; off, the
    // operations of the run's month (the operation's ANO and MES).
    bool movimentacaoTituloPeloMesDoTitulo = false;
    // RPPS_CONTRIB_PREVID_DEVIDO sums the dues of one entity, exercise, type and month
    // apart for each complement flag and justification (MESANTERIOR, JUSTIFICATIVA),
    // each sum a record with its own flag, where the layout carries the flag; off, one
    // record per entity, exercise, type and month, flagged by its first row.
    bool devidoPorComplemento = false;
    // RPPS_CONTRIB_PREVID_DEVIDO sums the dues of each entity apart, so two entities under one
    // court code give a record each; off, one record per unit code (the entity's court code, or
    // its entity code without one), exercise, type and month, its flag and justification from
    // the unit's first justified row in the partition.
    bool devidoPorEntidade = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("aporteInicialExerciciosAnteriores", &TParametrosPrevidencia::aporteInicialExerciciosAnteriores);
        v("complementoDaPrimeiraLinha", &TParametrosPrevidencia::complementoDaPrimeiraLinha);
        v("despesasSemAnexo", &TParametrosPrevidencia::despesasSemAnexo);
        v("titulosSemAnexo", &TParametrosPrevidencia::titulosSemAnexo);
        v("devidoSemMesContabilizacao", &TParametrosPrevidencia::devidoSemMesContabilizacao);
        v("layoutAtualizacaoMulta", &TParametrosPrevidencia::layoutAtualizacaoMulta);
        v("justificativaSoComplementar", &TParametrosPrevidencia::justificativaSoComplementar);
        v("entidadeZeroTodas", &TParametrosPrevidencia::entidadeZeroTodas);
        v("layoutDevido", &TParametrosPrevidencia::layoutDevido);
        v("devidoSemAvisoCodigoTce", &TParametrosPrevidencia::devidoSemAvisoCodigoTce);
        v("anulacaoNoProprioDevido", &TParametrosPrevidencia::anulacaoNoProprioDevido);
        v("layoutAnulacaoDevido", &TParametrosPrevidencia::layoutAnulacaoDevido);
        v("layoutPago", &TParametrosPrevidencia::layoutPago);
        v("layoutDespesasAdministrativas", &TParametrosPrevidencia::layoutDespesasAdministrativas);
        v("layoutParcelamentoAnulacao", &TParametrosPrevidencia::layoutParcelamentoAnulacao);
        v("rentabilidadeDeTodasNaEntidadeZero", &TParametrosPrevidencia::rentabilidadeDeTodasNaEntidadeZero);
        v("avisoCodigoTcePorRegistro", &TParametrosPrevidencia::avisoCodigoTcePorRegistro);
        v("documentosTituloPeloMesDoTitulo", &TParametrosPrevidencia::documentosTituloPeloMesDoTitulo);
        v("movimentacaoTituloPeloMesDoTitulo", &TParametrosPrevidencia::movimentacaoTituloPeloMesDoTitulo);
        v("devidoPorComplemento", &TParametrosPrevidencia::devidoPorComplemento);
        v("devidoPorEntidade", &TParametrosPrevidencia::devidoPorEntidade);
    }

    bool operator==(const TParametrosPrevidencia&) const = default;
};
