/*
 * Turns a single exercise argument into its layout year, then prints that year's value line by
 * line, or one error line.
 */
#include "generation/valorano.h"

#include "generation/dmgeracaofactory.h"
#include "generation/escritores/anolayout.h"

#include <QTextStream>

int ImprimirValorAno(const QStringList& argumentos, QTextStream& saida)
{
    bool ok = false;
    const int exercicio = argumentos.size() == 1 ? argumentos.first().toInt(&ok) : 0;
    const int anoLayout = ok ? TDmGeracaoFactory::AnoLayout(exercicio) : 0;
    // A null value covers both failures, and ok picks the message: "2018" parses but has no
    // layout, "dois mil" does not parse.
    const TAnoLayout* valor = anoLayout ? TDmGeracaoFactory::Valor(anoLayout) : nullptr;
    if (!valor) {
        saida << (ok ? QStringLiteral("ERRO: o exercício %1 não tem leiaute de geração nesta versão.").arg(exercicio)
                     : QStringLiteral("ERRO: informe o exercício com quatro dígitos: --valor-ano AAAA"))
              << Qt::endl;
        return 3;
    }
    for (const QString& linha : TextoAnoLayout(*valor))
        saida << linha << '\n';
    saida.flush();
    return 0;
}
