#pragma once
// The resolved value of an exercise's layout year, printed whole: every parameter of the
// policy and the families, every layout field and every load type's dispatch list, one line
// each (TextoAnoLayout). For reading a year without walking the chain of year files that
// derive it, and for comparing two years with diff.
//
//   orvek_gerar --valor-ano 2022
//
// Exit codes: 0 printed, 3 bad arguments (an exercise this build does not generate).
#include <QStringList>

class QTextStream;

int ImprimirValorAno(const QStringList& argumentos, QTextStream& saida);
