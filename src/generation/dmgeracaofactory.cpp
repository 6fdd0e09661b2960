#include "generation/dmgeracaofactory.h"

#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/dmarqs2024.h"
#include "generation/y2025/dmarqs2025.h"
#include "generation/y2026/dmarqs2026.h"

#include <QObject>

namespace {

template <class Modulo>
TDmArqs* criar(const TAmbienteGeracao& ambiente, QObject* owner)
{
    return new Modulo(ambiente, owner);
}

template <class Modulo>
constexpr TAnoModulo ano(int a)
{
    return {a, &Modulo::Ano, &criar<Modulo>};
}

} // namespace

const QList<TAnoModulo>& TDmGeracaoFactory::Anos()
{
    // A layout year joins with its folder: one row, newest first.
    static const QList<TAnoModulo> anos = {
        ano<TDmArqs_2026>(2026),
        ano<TDmArqs_2025>(2025),
        ano<TDmArqs_2024>(2024),
        ano<TDmArqs_2023>(2023),
        ano<TDmArqs_2022>(2022),
        ano<TDmArqs_2021>(2021),
        ano<TDmArqs_2020>(2020),
    };
    return anos;
}

int TDmGeracaoFactory::AnoLayout(int Exercicio)
{
    if (Exercicio == 2019 || Exercicio == 2020)
        return 2020;
    if (Exercicio >= 2021 && Exercicio <= 2026)
        return Exercicio;
    return 0;
}

const TAnoLayout* TDmGeracaoFactory::Valor(int AnoLayout)
{
    for (const TAnoModulo& a : Anos())
        if (AnoLayout != 0 && a.ano == AnoLayout)
            return &a.valor();
    return nullptr;
}

const TAnoLayout& TDmGeracaoFactory::ValorDoFormulario(int Exercicio)
{
    const int layout = AnoLayout(Exercicio);
    if (const TAnoLayout* v = Valor(layout))
        return *v;
    const TAnoModulo* escolhido = &Anos().first();
    for (const TAnoModulo& a : Anos())
        if (a.ano > Exercicio)
            escolhido = &a; // newest first: the last newer one is the nearest
    return escolhido->valor();
}

IDmGeracao* TDmGeracaoFactory::GetInstanciaDmGeracao(int Exercicio, QObject* Owner, const TAmbienteGeracao& Ambiente)
{
    const int layout = AnoLayout(Exercicio);
    for (const TAnoModulo& a : Anos())
        if (layout != 0 && a.ano == layout)
            return a.criar(Ambiente, Owner);
    return nullptr;
}
