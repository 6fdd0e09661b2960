// orvek_gerar: one generation run without a window (see geracaolinhacomando.h).
#include "generation/geracaolinhacomando.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream saida(stdout);
    return ExecutarGeracaoLinhaComando(app.arguments().mid(1), saida);
}
