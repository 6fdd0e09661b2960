#pragma once
// What a layout year sets of the debt family's files (TParametrosDividas): where the
// public debt is read from and the choices the writers behind dividas.h make; the
// year's value keeps it (anolayout.h).

// What the debt files of one layout year do differently. The defaults are the
// newest layout's.
struct TParametrosDividas
{
    // The warning on an unreadable revenue catalogue of the non-tax inscriptions
    // is titled one character short ("Tabela de Especificação Receitas 202").
    bool tituloTabelaInscricaoNaoTributCortado = true;
    // The public debt is read from the court module's tables alone
    // (ZOVEV_DIVIDAPUBLICA, ZOVEV_DIVIDASALDO), whatever DIVIDA_INTEG says.
    bool somenteTabelasModulo = false;
    // DIVIDA_PUBLICA_SALDO sends the balances before the exercise in the initial
    // load only; the other loads run no query and write no row.
    bool saldoSoNaCargaInicial = false;
    // DIVIDA_PUBLICA_SALDO of the integrated tables numbers the debt by DIVIDA.NDIV
    // alone; off, by the court sequence MT_SEQUENCIAL when one was given, as
    // DIVIDA_PUBLICA does.
    bool saldoNumeradoPorNdiv = false;
    // MOVIMENTO_DIVIDA_PUBLICA of the court-module tables also sends the
    // payments of the commitments of interest and charges (classification
    // 3.2.90.21 or 3.2.90.22) as types 3 and 7, each with its type 4 or 10;
    // off, only the liquidations and payments of the debt elements (71, 72, 73,
    // 74, 77) go.
    bool movimentoComJurosEncargos = true;
    // MOVIMENTO_DIVIDA_PUBLICA of the court-module tables reaches a liquidation's
    // commitment by its PKEMP and a commitment's budget line by its FICHA, each
    // within the partition, so a row whose surrogate link (VIEWLIQ.FK_DESPES,
    // DESPES.FK_DESDIS) was never filled still goes; off, by those links (the
    // budget line as the year's policy joins it).
    bool movimentoModuloPorChaveNatural = false;
    // MOVIMENTO_DIVIDA_PUBLICA of the integrated tables: a payment (entries 4, 7
    // and 10 of DIVIDA_PARCELA_MOV) takes its organ, unit and entity from the
    // commitment's budget line (DESPES.FICHA); off, from the movement's own
    // budget line (DIVIDA_PARCELA_MOV.FICHA).
    bool movimentoPagoPelaFichaDoEmpenho = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("tituloTabelaInscricaoNaoTributCortado", &TParametrosDividas::tituloTabelaInscricaoNaoTributCortado);
        v("somenteTabelasModulo", &TParametrosDividas::somenteTabelasModulo);
        v("saldoSoNaCargaInicial", &TParametrosDividas::saldoSoNaCargaInicial);
        v("saldoNumeradoPorNdiv", &TParametrosDividas::saldoNumeradoPorNdiv);
        v("movimentoComJurosEncargos", &TParametrosDividas::movimentoComJurosEncargos);
        v("movimentoModuloPorChaveNatural", &TParametrosDividas::movimentoModuloPorChaveNatural);
        v("movimentoPagoPelaFichaDoEmpenho", &TParametrosDividas::movimentoPagoPelaFichaDoEmpenho);
    }

    bool operator==(const TParametrosDividas&) const = default;
};
