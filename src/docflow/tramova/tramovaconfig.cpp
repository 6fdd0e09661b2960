/*
 * Keeps the client's addresses and tokens in one process-wide object whose fields are copied in
 * and out under a single mutex. The lock covers one call at a time, so values read by two getters
 * may belong to different updates.
 */
#include "tramovaconfig.h"

#include <QMutexLocker>

TTramovaConfig& TTramovaConfig::GetInstance()
{
    // Created on the first call; the language guarantees that concurrent first calls construct it
    // once.
    static TTramovaConfig instance;
    return instance;
}

// The addresses have no built-in values: the integration settings fill them before the first call.
TTramovaConfig::TTramovaConfig() : m_tramovaApiUrl(comBarra(QString())), m_tramovaUrl(comBarra(QString())) {}

QString TTramovaConfig::comBarra(const QString& url)
{
    return url.endsWith(QLatin1Char('/')) ? url : url + QLatin1Char('/');
}

QString TTramovaConfig::lido(const QString& campo) const
{
    // campo is a reference, so the returned copy is made while the lock is held.
    QMutexLocker lock(&m_mutex);
    return campo;
}

void TTramovaConfig::grava(QString& campo, const QString& valor)
{
    QMutexLocker lock(&m_mutex);
    campo = valor;
}

QString TTramovaConfig::TramovaApiUrl() const
{
    return lido(m_tramovaApiUrl);
}
void TTramovaConfig::setTramovaApiUrl(const QString& url)
{
    grava(m_tramovaApiUrl, comBarra(url));
}
QString TTramovaConfig::AccessToken() const
{
    return lido(m_accessToken);
}
void TTramovaConfig::setAccessToken(const QString& token)
{
    grava(m_accessToken, token);
}
QString TTramovaConfig::RefreshToken() const
{
    return lido(m_refreshToken);
}
void TTramovaConfig::setRefreshToken(const QString& token)
{
    grava(m_refreshToken, token);
}
QString TTramovaConfig::TramovaUrl() const
{
    return lido(m_tramovaUrl);
}
void TTramovaConfig::setTramovaUrl(const QString& url)
{
    grava(m_tramovaUrl, comBarra(url));
}
QString TTramovaConfig::CallbackUrl() const
{
    return lido(m_callbackUrl);
}
void TTramovaConfig::setCallbackUrl(const QString& url)
{
    grava(m_callbackUrl, url);
}
QString TTramovaConfig::FallbackUsuario() const
{
    return lido(m_fallbackUsuario);
}
QString TTramovaConfig::FallbackSenha() const
{
    return lido(m_fallbackSenha);
}

void TTramovaConfig::setFallbackAccount(const QString& usuario, const QString& senha)
{
    // One lock for both fields, so no reader gets in between the two assignments.
    QMutexLocker lock(&m_mutex);
    m_fallbackUsuario = usuario;
    m_fallbackSenha = senha;
}
