/*
 * Formats sizes, looks up MIME types, finds the temporary folder and builds the base HTTP request.
 * The helpers keep no state of their own; the request builder reads the credentials from the two
 * configuration singletons on each call.
 */
#include "functions.h"

#include "filemanagerconfig.h"

#include "docflow/tramova/tramovaconfig.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>

#include <cmath>

QString TFunctions::FormatFileSize(qint64 AFileSize, const QLocale& locale)
{
    static const char* const unidades[] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    int e = 0;
    // The comparison is strict: 1024 stays "1024 Bytes", while 1536 moves up once and gives 1.5.
    // The limit of 8 keeps the index inside the nine units.
    while (e < 8 && double(AFileSize) > std::pow(1024.0, e + 1))
        ++e;
    const double valor = double(AFileSize) / std::pow(1024.0, e);
    // "###0.##": up to two decimals, none when they are zero, no thousands separator
    QString texto = QString::number(valor, 'f', 2);
    // "1.50" becomes "1.5" and "2.00" becomes "2".
    if (texto.contains(QLatin1Char('.'))) {
        while (texto.endsWith(QLatin1Char('0')))
            texto.chop(1);
        if (texto.endsWith(QLatin1Char('.')))
            texto.chop(1);
    }
    // Done last, since the trimming above looks for a point.
    texto.replace(QLatin1Char('.'), locale.decimalPoint());
    return texto + QLatin1Char(' ') + QString::fromLatin1(unidades[e]);
}

QString TFunctions::GetFileMIMEType(const QString& AFilePath)
{
    // Only the name is matched, so the file need not exist.
    return QMimeDatabase().mimeTypeForFile(AFilePath, QMimeDatabase::MatchExtension).name();
}

qint64 TFunctions::GetFileSize(const QString& AFilePath)
{
    QFile f(AFilePath);
    // An unreadable file gives -1, which keeps it apart from an empty one with 0.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.size();
}

QString TFunctions::GetTempDirectory()
{
    QString p = QDir::toNativeSeparators(QDir::tempPath());
    if (!p.endsWith(QDir::separator()))
        p += QDir::separator();
    return p;
}

TTramovaHttpPedido TFunctions::GetNewHTTPRequest()
{
    TTramovaHttpPedido p;
    p.tempoLimiteMs = kTempoLimiteMs;
    p.cabecalhos.append(TTramovaCabecalho{"Connection", "Keep-Alive"});
    p.cabecalhos.append(TTramovaCabecalho{"User-Agent",
                                          "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                                          "Chrome/58.0.3029.96 Safari/537.36"});
    p.cabecalhos.append(TTramovaCabecalho{"Content-Type", "application/json; charset=utf-8"});
    const QString token = TFileManagerConfig::GetInstance().AccessToken();
    if (!token.trimmed().isEmpty()) {
        // The token goes out as held, with no scheme put before it.
        p.cabecalhos.append(TTramovaCabecalho{"Authorization", token.toUtf8()});
    } else {
        const TTramovaConfig& c = TTramovaConfig::GetInstance();
        if (!c.FallbackUsuario().isEmpty())
            p.cabecalhos.append(TTramovaCabecalho{
                "Authorization", "Basic " + (c.FallbackUsuario() + QLatin1Char(':') + c.FallbackSenha()).toUtf8().toBase64()});
    }
    return p;
}
