#include "generation/y2025/grupos2025.h"

#include "generation/framework/registroescritores.h"

void RegistrarPrevidencia2025(TRegistroEscritores& familias, QStringList& tags)
{
    Q_UNUSED(familias);
    Q_UNUSED(tags);
}
