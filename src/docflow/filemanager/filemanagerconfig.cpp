/*
 * Keeps the settings behind one mutex: each getter copies its value and each setter replaces it
 * while holding GUARDA, so a reader on another thread gets the old or the new text whole. Two
 * reads in a row are not one step, as a renewal may change the access token between them.
 * Addresses and flags are stored as given, while tokens pass through comEsquema first.
 */
#include "filemanagerconfig.h"

#include <QMutexLocker>

TFileManagerConfig& TFileManagerConfig::GetInstance()
{
    static TFileManagerConfig instancia;
    return instancia;
}

// Takes no lock, so the setters can call it while holding m_mutex, which is not recursive. "abc"
// becomes "bearer abc" and "Bearer abc" stays as it is.
QString TFileManagerConfig::comEsquema(const QString& v, const QString& atual)
{
    if (v.trimmed().isEmpty())
        return atual;
    if (v.toLower().startsWith(QLatin1String("bearer")))
        return v;
    return QStringLiteral("bearer ") + v;
}

#define GUARDA QMutexLocker trava(&m_mutex)

QString TFileManagerConfig::AccessToken() const
{
    GUARDA;
    return FAccessToken;
}
void TFileManagerConfig::setAccessToken(const QString& v)
{
    GUARDA;
    FAccessToken = comEsquema(v, FAccessToken);
}
QString TFileManagerConfig::RefreshToken() const
{
    GUARDA;
    return FRefreshToken;
}
void TFileManagerConfig::setRefreshToken(const QString& v)
{
    GUARDA;
    FRefreshToken = comEsquema(v, FRefreshToken);
}
QString TFileManagerConfig::FileServerURL() const
{
    GUARDA;
    return FFileServerURL;
}
void TFileManagerConfig::setFileServerURL(const QString& v)
{
    GUARDA;
    FFileServerURL = v;
}
QString TFileManagerConfig::AuthServerURL() const
{
    GUARDA;
    return FAuthServerURL;
}
void TFileManagerConfig::setAuthServerURL(const QString& v)
{
    GUARDA;
    FAuthServerURL = v;
}
bool TFileManagerConfig::ShowNovaPasta() const
{
    GUARDA;
    return FShowNovaPasta;
}
void TFileManagerConfig::setShowNovaPasta(bool v)
{
    GUARDA;
    FShowNovaPasta = v;
}
bool TFileManagerConfig::ShowSubPastas() const
{
    GUARDA;
    return FShowSubPastas;
}
void TFileManagerConfig::setShowSubPastas(bool v)
{
    GUARDA;
    FShowSubPastas = v;
}

// Clears the members directly: the setters would lock again, and a blank token would leave the old
// one in place.
void TFileManagerConfig::reinicia()
{
    GUARDA;
    FAccessToken.clear();
    FRefreshToken.clear();
    FFileServerURL.clear();
    FAuthServerURL.clear();
    FShowNovaPasta = true;
    FShowSubPastas = true;
}
