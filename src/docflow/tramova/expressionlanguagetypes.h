// Operators of the document-flow service's list filters and the codes the service understands.
#pragma once

#include <QString>

enum class TCondicaoFiltro {
    IGUAL,         // "eq"
    MAIOR,         // "gt"
    MAIOR_IGUAL,   // "ge"
    MENOR,         // "lt"
    MENOR_IGUAL,   // "le"
    DIFERENTE,     // "ne"
    INTERVALO,     // "gap": within a range (two values)
    COMECE,        // "begin"
    CONTENHA,      // "c"
    TERMINE,       // "eeq"
    NAO_NULO,      // "nnull" (no value)
    NULO,          // "null" (no value)
    SEQUENCIA,     // "seq": one of a list of values
    INTERVALO_NAO, // "ngap"
    COMECE_NAO,    // "nbegin"
    CONTENHA_NAO,  // "nc"
    TERMINE_NAO,   // "neeq"
    SEQUENCIA_NAO, // "nseq"
    MES_IGUAL,     // "meq"
    ANO_IGUAL      // "yeq"
};

QString CodigoCondicao(TCondicaoFiltro condicao);
