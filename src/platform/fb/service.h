#pragma once
// The services API (service_mgr) of a Firebird server or of the embedded engine.
#include "platform/fb/attachment.h"

#include <QString>

namespace fb {

struct ServerVersion
{
    QString text;    // as the server gives it, e.g. "LI-V3.0.11.33637 Firebird 3.0"
    int major = 0;   // 3
    int minor = 0;   // 0
    int release = 0; // 11
    int build = 0;   // 33637
};

// Asks the server of params.database (its host and port; the embedded engine for
// a local path) for its version, with params.user / params.password. fb::Error on failure.
ServerVersion serverVersion(const ConnectParams& params);

} // namespace fb
