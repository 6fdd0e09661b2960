#pragma once
// What a layout year sets of the assets family's files (TParametrosPatrimonio): which
// assets are listed and how their movements are taken (patrimonio.h); the year's value
// keeps it (anolayout.h).

// What a year's layout lists as its assets.
struct TParametrosPatrimonio
{
    // The assets incorporated in the month (an acquisition movement booked in it,
    // acquired by its end), at their acquisition value, those worth nothing left
    // out unreported; otherwise the stock held at the end of the month, valued by
    // its movements.
    bool bensIncorporadosNoMes = false;
    // With the assets incorporated in the month: January first lists the opening
    // position, every asset acquired before the 1st and not written off before it,
    // valued by the sum of its acquisitions, transfers and revaluations booked before
    // it; a negative value is reported as .00005 "Valor Líquido Contábil".
    bool posicaoInicialEmJaneiro = false;
    // RELACAO_BENS_MOVIMENTACAO takes the movements dated in the month (DATA_MOV);
    // otherwise those booked in it (DT_CONTABIL).
    bool movimentacaoPelaDataDoMovimento = false;
    // RELACAO_BENS_MOVIMENTACAO also sends the assets of the accounts beginning 1232106
    // as immovable (kind 2), as every account beginning 1232 or 124; off, those are left out.
    bool movimentacaoComConta1232106 = false;
    // RELACAO_BENS_PATRIMONIAIS: an asset's class account is the level-6 account (N6)
    // the court chart lists for its movement's account, as it stands; off, that level-6
    // account's own row in the chart (empty when the chart lacks it).
    bool contaClasseDoNivelSeis = false;
    // RELACAO_BENS_PATRIMONIAIS: an asset of origin 'O' without class account is
    // acquisition type 9, as one of another account; off, type 1.
    bool outrosSemContaTipoNove = false;
    // RELACAO_BENS_MOVIMENTACAO sends its records kind by kind (write-offs, depreciations,
    // revaluations, reductions), movable before immovable within a kind, then by entity and
    // asset; off, asset by asset.
    bool movimentacaoNaOrdemDosGrupos = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("bensIncorporadosNoMes", &TParametrosPatrimonio::bensIncorporadosNoMes);
        v("posicaoInicialEmJaneiro", &TParametrosPatrimonio::posicaoInicialEmJaneiro);
        v("movimentacaoPelaDataDoMovimento", &TParametrosPatrimonio::movimentacaoPelaDataDoMovimento);
        v("movimentacaoComConta1232106", &TParametrosPatrimonio::movimentacaoComConta1232106);
        v("contaClasseDoNivelSeis", &TParametrosPatrimonio::contaClasseDoNivelSeis);
        v("outrosSemContaTipoNove", &TParametrosPatrimonio::outrosSemContaTipoNove);
        v("movimentacaoNaOrdemDosGrupos", &TParametrosPatrimonio::movimentacaoNaOrdemDosGrupos);
    }

    bool operator==(const TParametrosPatrimonio&) const = default;
};
