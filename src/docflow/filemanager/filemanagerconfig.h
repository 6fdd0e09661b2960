// Process-wide settings of the file-manager layer: the file and auth service addresses and the
// tokens. Filled from the document-flow configuration before use; the token renewal may write
// from a background task, so every access is guarded.
#pragma once

#include <QMutex>
#include <QString>

class TFileManagerConfig
{
public:
    static TFileManagerConfig& GetInstance();

    QString AccessToken() const;
    // Blank: no change; a value beginning with "bearer" (any case) is kept, else "bearer " is put first.
    void setAccessToken(const QString& v);
    QString RefreshToken() const;
    void setRefreshToken(const QString& v);
    QString FileServerURL() const;
    void setFileServerURL(const QString& v);
    QString AuthServerURL() const;
    void setAuthServerURL(const QString& v);
    bool ShowNovaPasta() const;
    void setShowNovaPasta(bool v);
    bool ShowSubPastas() const;
    void setShowSubPastas(bool v);

    // Back to the state of first use (tests).
    void reinicia();

    TFileManagerConfig(const TFileManagerConfig&) = delete;
    TFileManagerConfig& operator=(const TFileManagerConfig&) = delete;

private:
    TFileManagerConfig() = default;
    static QString comEsquema(const QString& v, const QString& atual);

    mutable QMutex m_mutex;
    QString FAccessToken;
    QString FRefreshToken;
    QString FFileServerURL;
    QString FAuthServerURL;
    bool FShowNovaPasta = true;
    bool FShowSubPastas = true;
};
