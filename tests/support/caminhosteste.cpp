/*
 * Hands the paths compiled in as build macros to the tests; only the source root can change at run
 * time.
 */
#include "support/caminhosteste.h"
#include "support/programateste.h"

#include <QtGlobal>

namespace fbtest {

QString raizFonte()
{
    const QString env = qEnvironmentVariable("ORVEK_SOURCE_ROOT");
    // A variable that is set but empty counts as unset.
    return env.isEmpty() ? QStringLiteral(ORVEK_RAIZ_FONTE) : env;
}

QString pastaModelos()
{
    return QStringLiteral(ORVEK_FBTEST_CACHE_DIR);
}

QString leitorCompilado()
{
    return QStringLiteral(ORVEK_PKTDUMP);
}

QString programaCompilado()
{
    return QStringLiteral(ORVEK_PROGRAMA);
}

} // namespace fbtest
