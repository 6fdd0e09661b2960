// orvek_gerar: one generation run without a window (see geracaolinhacomando.h), or
// with --piso the timing of a run's recorded main queries (consultasregistradas.h), or
// with --valor-ano the resolved value of an exercise's layout year (valorano.h).
#include "generation/consultasregistradas.h"
#include "generation/geracaolinhacomando.h"
#include "generation/valorano.h"
#include "platform/alocacao.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    // Large blocks go back to the system once freed, from the first (platform/alocacao.h).
    alocacao::DevolveBlocosGrandesAoSistema();
    QCoreApplication app(argc, argv);
    QTextStream saida(stdout);
    const QStringList argumentos = app.arguments().mid(1);
    // Its usage, whatever else was typed with it.
    if (argumentos.contains(QLatin1String("--help")) || argumentos.contains(QLatin1String("-h"))) {
        saida << TextoAjudaLinhaComando();
        return 0;
    }
    if (argumentos.value(0) == QLatin1String("--piso"))
        return ExecutarPisoConsultas(argumentos, saida);
    if (argumentos.value(0) == QLatin1String("--valor-ano"))
        return ImprimirValorAno(argumentos.mid(1), saida);
    return ExecutarGeracaoLinhaComando(argumentos, saida);
}
