// Process-wide configuration of the document-flow service client: the service addresses and the
// current bearer tokens. Written by the login (which may run on a background thread) and by any
// token renewal, read by every request: every access is guarded.
#pragma once

#include <QMutex>
#include <QString>

class TTramovaConfig
{
public:
    static TTramovaConfig& GetInstance();

    // API base address; every REST path is appended to it. Always kept with a final "/".
    QString TramovaApiUrl() const;
    void setTramovaApiUrl(const QString& url);
    // Current access token, stored with its scheme ("Bearer " + token).
    QString AccessToken() const;
    void setAccessToken(const QString& token);
    // Current refresh token, stored the same way.
    QString RefreshToken() const;
    void setRefreshToken(const QString& token);
    // Web base address on which the browser links are built. Always kept with a final "/".
    QString TramovaUrl() const;
    void setTramovaUrl(const QString& url);
    // Address to which the service's web pages return.
    QString CallbackUrl() const;
    void setCallbackUrl(const QString& url);

    // The file service's fallback account, used (HTTP Basic) when no access token is held.
    // It comes from the installation's settings; there is no built-in account.
    QString FallbackUsuario() const;
    QString FallbackSenha() const;
    void setFallbackAccount(const QString& usuario, const QString& senha);

    TTramovaConfig(const TTramovaConfig&) = delete;
    TTramovaConfig& operator=(const TTramovaConfig&) = delete;

private:
    TTramovaConfig();

    static QString comBarra(const QString& url);
    // One field read or written under the lock.
    QString lido(const QString& campo) const;
    void grava(QString& campo, const QString& valor);

    mutable QMutex m_mutex;
    QString m_tramovaApiUrl;
    QString m_accessToken;
    QString m_refreshToken;
    QString m_tramovaUrl;
    QString m_callbackUrl;
    QString m_fallbackUsuario;
    QString m_fallbackSenha;
};
