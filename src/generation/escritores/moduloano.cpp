/*
 * Fills a writer table from the year's value for the base constructor, which runs before m_ano is
 * copied.
 */
#include "generation/escritores/moduloano.h"

TRegistroEscritores EscritoresDoAno(const TAnoLayout& ano)
{
    TRegistroEscritores escritores;
    RegistrarAnoLayout(escritores, ano);
    return escritores;
}

TModuloAno::TModuloAno(const TAnoLayout& ano, const TAmbienteGeracao& ambiente, QObject* owner)
    : TDmArqs(ano.politica, ano.despacho, EscritoresDoAno(ano), ambiente, owner), m_ano(ano)
{
}
