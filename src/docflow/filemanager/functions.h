// Small utilities of the file-manager layer: sizes, MIME types, the temporary folder and the
// HTTP request every call starts from.
#pragma once

#include "docflow/tramova/tramovahttp.h"

#include <QLocale>
#include <QString>

class TFunctions
{
public:
    static constexpr int kTempoLimiteMs = 900000;

    // "1,5 KB": the value in the largest unit it does not exceed 1024 of, pattern "###0.##".
    static QString FormatFileSize(qint64 AFileSize, const QLocale& locale = QLocale());
    static QString GetFileMIMEType(const QString& AFilePath);
    // Size in bytes; -1 when the file cannot be opened.
    static qint64 GetFileSize(const QString& AFilePath);
    // The system's temporary folder, with a final separator.
    static QString GetTempDirectory();
    // The layer's request settings: time-outs, Keep-Alive, user agent, JSON in UTF-8 and the
    // access token (or the file service's fallback account when no token is held).
    static TTramovaHttpPedido GetNewHTTPRequest();
};
