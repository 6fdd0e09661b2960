#include "generation/dmgeracaofactory.h"

#include "generation/y2025/dmarqs2025.h"
#include "generation/y2026/dmarqs2026.h"

#include <QObject>

int TDmGeracaoFactory::AnoLayout(int Exercicio)
{
    if (Exercicio == 2019 || Exercicio == 2020)
        return 2020;
    if (Exercicio >= 2021 && Exercicio <= 2026)
        return Exercicio;
    return 0;
}

IDmGeracao* TDmGeracaoFactory::GetInstanciaDmGeracao(int Exercicio, QObject* Owner, const TAmbienteGeracao& Ambiente)
{
    switch (AnoLayout(Exercicio)) {
    case 2026:
        return new TDmArqs_2026(Ambiente, Owner);
    case 2025:
        return new TDmArqs_2025(Ambiente, Owner);
    default:
        // The modules of the 2020 to 2024 layouts join here as they are built.
        return nullptr;
    }
}
