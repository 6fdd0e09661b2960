#pragma once
// What a layout year sets of the general registry's files (TParametrosCadastro): what
// a supplier must have and the choices the writers behind cadastro.h make; the year's
// value keeps it (anolayout.h).

// What the layouts differ in.
struct TParametrosCadastro
{
    // A company's type must be filled (CADASTRO_GERAL.00005 "Tipo de Empresa").
    bool exigeTipoEmpresa = false;
    // The supplier's nationality must be filled (.00006).
    bool exigeNacionalidade = false;
    // A natural person must have a mobile number (.00018).
    bool exigeCelular = false;
    // Every supplier must have an e-mail address (.00017 "EMAIL").
    bool exigeEmail = false;
    // CADASTRO_GERAL_SOCIO applies the court's rule ER011 (a limited company needs two
    // partners: .00005 to .00007).
    bool verificaSociosEr011 = true;
    // The immediate-send load also sends the suppliers of the released price
    // quotations of the run's bids (besides the bidders and the adhering organ).
    bool fornecedoresDasCotacoes = true;
    // CADASTRO_GERAL_SOCIO reports each partner already sent (.00004) before it
    // leaves them out; without it they are left out without a word.
    bool achadoSocioJaEnviado = true;
    // A phone with "(" whose fourth character from the end is "-" is punctuated
    // from its digits (CG_Fone, CG_CelFone); without it, any phone with "(" only
    // loses its blanks.
    bool telefoneMascaradoPeloHifen = true;
    // The municipality code 510454 is sent as 510001 (besides 510452 as 510002); off,
    // 510454 goes as it is.
    bool municipio510454Como510001 = true;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("exigeTipoEmpresa", &TParametrosCadastro::exigeTipoEmpresa);
        v("exigeNacionalidade", &TParametrosCadastro::exigeNacionalidade);
        v("exigeCelular", &TParametrosCadastro::exigeCelular);
        v("exigeEmail", &TParametrosCadastro::exigeEmail);
        v("verificaSociosEr011", &TParametrosCadastro::verificaSociosEr011);
        v("fornecedoresDasCotacoes", &TParametrosCadastro::fornecedoresDasCotacoes);
        v("achadoSocioJaEnviado", &TParametrosCadastro::achadoSocioJaEnviado);
        v("telefoneMascaradoPeloHifen", &TParametrosCadastro::telefoneMascaradoPeloHifen);
        v("municipio510454Como510001", &TParametrosCadastro::municipio510454Como510001);
    }

    bool operator==(const TParametrosCadastro&) const = default;
};
