#include "tramovaconfig.h"

#include <QMutexLocker>

TTramovaConfig& TTramovaConfig::GetInstance()
{
    static TTramovaConfig instance;
    return instance;
}

// The addresses have no built-in values: the integration settings fill them before the first call.
TTramovaConfig::TTramovaConfig() : m_tramovaApiUrl(comBarra(QString())), m_tramovaUrl(comBarra(QString())) {}

QString TTramovaConfig::comBarra(const QString& url)
{
    return url.endsWith(QLatin1Char('/')) ? url : url + QLatin1Char('/');
}

QString TTramovaConfig::TramovaApiUrl() const
{
    QMutexLocker lock(&m_mutex);
    return m_tramovaApiUrl;
}

void TTramovaConfig::setTramovaApiUrl(const QString& url)
{
    QMutexLocker lock(&m_mutex);
    m_tramovaApiUrl = comBarra(url);
}

QString TTramovaConfig::AccessToken() const
{
    QMutexLocker lock(&m_mutex);
    return m_accessToken;
}

void TTramovaConfig::setAccessToken(const QString& token)
{
    QMutexLocker lock(&m_mutex);
    m_accessToken = token;
}

QString TTramovaConfig::RefreshToken() const
{
    QMutexLocker lock(&m_mutex);
    return m_refreshToken;
}

void TTramovaConfig::setRefreshToken(const QString& token)
{
    QMutexLocker lock(&m_mutex);
    m_refreshToken = token;
}

QString TTramovaConfig::TramovaUrl() const
{
    QMutexLocker lock(&m_mutex);
    return m_tramovaUrl;
}

void TTramovaConfig::setTramovaUrl(const QString& url)
{
    QMutexLocker lock(&m_mutex);
    m_tramovaUrl = comBarra(url);
}

QString TTramovaConfig::CallbackUrl() const
{
    QMutexLocker lock(&m_mutex);
    return m_callbackUrl;
}

void TTramovaConfig::setCallbackUrl(const QString& url)
{
    QMutexLocker lock(&m_mutex);
    m_callbackUrl = url;
}

QString TTramovaConfig::FallbackUsuario() const
{
    QMutexLocker lock(&m_mutex);
    return m_fallbackUsuario;
}

QString TTramovaConfig::FallbackSenha() const
{
    QMutexLocker lock(&m_mutex);
    return m_fallbackSenha;
}

void TTramovaConfig::setFallbackAccount(const QString& usuario, const QString& senha)
{
    QMutexLocker lock(&m_mutex);
    m_fallbackUsuario = usuario;
    m_fallbackSenha = senha;
}
