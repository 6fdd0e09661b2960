// The process-wide settings of the document-flow client back to blank before each test, so that
// no address or token of another test leaks into it.
#pragma once

#include "docflow/filemanager/filemanagerconfig.h"
#include "docflow/tramova/tramovaconfig.h"

inline void ReiniciaConfigFluxo()
{
    TTramovaConfig& c = TTramovaConfig::GetInstance();
    c.setAccessToken(QString());
    c.setRefreshToken(QString());
    c.setTramovaApiUrl(QString());
    c.setTramovaUrl(QString());
    TFileManagerConfig::GetInstance().reinicia();
}
