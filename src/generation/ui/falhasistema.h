#pragma once
// The system's reasons for a failed file operation, in the user's words: the run log keeps the
// system's own text (what support reads), the form's messages and file rows say it in Portuguese.
#include <QString>

// The text with each common failure the system names in it (no permission, disk full, missing
// folder, file in use, read-only disk, file too large, input/output error) replaced by its
// Portuguese wording; any other text is returned as it is.
QString TraduzFalhaSistema(const QString& texto);
