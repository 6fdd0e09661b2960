#pragma once
// What a layout year takes for the budget-structure files (estruturaorcamento.h):
// the plan's first exercise and the units' and programmes' findings.
#include <QString>

struct TParametrosEstruturaOrcamento
{
    // First exercise of the multi-year plan: its VLR1_INI .. VLR4_INI are the
    // financial values of this exercise and the three after it.
    int anoInicialPpa = 0;
    // Where the plan is read is the year's plan source (TPoliticaAno::fontePlano):
    // from the older plan module's register (PPA_CADASTRO, PPA_PROGRAMA,
    // PPA_ACOES) the programmes take the approved budget and the plan law from
    // there, the projects and activities the plan's actions, in that layout's
    // field order.
    // The title of UNIDADE_ORCAMENTARIA.00003, a unit without name.
    QString tituloUnidadeSemNome = QStringLiteral("Nome do Orgão");
    // PROGRAMA checks each row's objective and name (PROGRAMA.00001, .00002) before its
    // plan law, so the run log lists them in that order (off: the law's findings first).
    bool programaAchadosAntesDaLei = false;
    // ORGAO upper-cases only the letters a to z of the organ's name before its accents
    // are replaced, so "Educação" is sent as "EDUCAcaO" (off: "EDUCACAO").
    bool nomeOrgaoMaiusculasSoAscii = false;

    bool operator==(const TParametrosEstruturaOrcamento&) const = default;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("anoInicialPpa", &TParametrosEstruturaOrcamento::anoInicialPpa);
        v("tituloUnidadeSemNome", &TParametrosEstruturaOrcamento::tituloUnidadeSemNome);
        v("programaAchadosAntesDaLei", &TParametrosEstruturaOrcamento::programaAchadosAntesDaLei);
        v("nomeOrgaoMaiusculasSoAscii", &TParametrosEstruturaOrcamento::nomeOrgaoMaiusculasSoAscii);
    }
};
