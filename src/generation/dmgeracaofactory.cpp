/*
 * Looks up an exercise in a short table whose rows hold a function returning the layout year's
 * value by reference. Searches by exercise compare the row's number, while Valor compares the year
 * inside the value, so 2019 leads to the 2020 value yet is no layout year itself.
 */
#include "generation/dmgeracaofactory.h"

#include "generation/escritores/moduloano.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/dmarqs2024.h"
#include "generation/y2025/dmarqs2025.h"
#include "generation/y2026/dmarqs2026.h"

#include <QObject>

// Built on the first call; the rows keep function addresses, so building the table calls none of
// them.
const TTabelaAnos& TDmGeracaoFactory::Anos()
{
    // An exercise joins with one row; a layout year serves the exercises whose rows name it.
    static const TTabelaAnos anos({
        {2026, &Ano2026},
        {2025, &Ano2025},
        {2024, &Ano2024},
        {2023, &Ano2023},
        {2022, &Ano2022},
        {2021, &Ano2021},
        {2020, &Ano2020},
        {2019, &Ano2020},
    });
    return anos;
}

int TTabelaAnos::AnoLayout(int exercicio) const
{
    for (const TLinhaAno& l : m_linhas)
        if (l.exercicio == exercicio)
            return l.valor().politica.ano;
    return 0;
}

const TAnoLayout* TTabelaAnos::Valor(int anoLayout) const
{
    // Zero is AnoLayout's answer for a refused exercise, so passing it on matches no row.
    for (const TLinhaAno& l : m_linhas)
        if (anoLayout != 0 && l.valor().politica.ano == anoLayout)
            return &l.valor();
    return nullptr;
}

const TAnoLayout& TTabelaAnos::ValorDoFormulario(int exercicio) const
{
    const TLinhaAno* escolhida = nullptr;
    for (const TLinhaAno& l : m_linhas)
        if (l.exercicio == exercicio)
            return l.valor();
    // Keeps the smallest exercise above the one asked, whatever the row order: 2018 takes the 2019
    // row.
    for (const TLinhaAno& l : m_linhas)
        if (l.exercicio > exercicio && (!escolhida || l.exercicio < escolhida->exercicio))
            escolhida = &l;
    // Nothing newer exists, as for 2027, so the highest exercise wins; this needs at least one
    // row.
    if (!escolhida)
        for (const TLinhaAno& l : m_linhas)
            if (!escolhida || l.exercicio > escolhida->exercicio)
                escolhida = &l;
    return escolhida->valor();
}

IDmGeracao* TTabelaAnos::Criar(int exercicio, QObject* owner, const TAmbienteGeracao& ambiente) const
{
    for (const TLinhaAno& l : m_linhas)
        if (l.exercicio == exercicio)
            return new TModuloAno(l.valor(), ambiente, owner);
    return nullptr;
}
