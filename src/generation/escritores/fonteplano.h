#pragma once
// Where the year keeps its plan (TPoliticaAno::fontePlano: the plan tables, or
// the older plan module's PPA_CADASTRO register) as a choice of pieces. A
// writer whose queries or mapping depend on the plan source declares one piece
// per source, holding what differs (its queries, layout, checks), and takes the
// run's: the writer itself never asks which source the year reads.
#include "generation/framework/registroescritores.h"
#include "generation/framework/politicaano.h"

#include "generation/framework/errogeracao.h"

template <typename T>
struct TPorFontePlano
{
    T tabelasPlano;
    T cadastroPpa;

    const T& Da(TFontePlano fonte) const
    {
        switch (fonte) {
        case TFontePlano::TabelasPlano:
            return tabelasPlano;
        case TFontePlano::CadastroPpa:
            return cadastroPpa;
        }
        throw ErroGeracao(QStringLiteral("Fonte do plano desconhecida no valor do ano."));
    }
    // The piece of the run's year.
    const T& DaRodada(const TContextoRodada& rod) const { return Da(rod.Politica().fontePlano); }
};
