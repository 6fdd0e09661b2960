#include "googleanalytics.h"

#include "app/shared/ini.h"
#include "gacommands.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

namespace {

const QString kSecaoAnalytics = QStringLiteral("analytics");

QMutex g_instanceMutex;
std::shared_ptr<TGoogleAnalytics> g_instance;
TGoogleAnalyticsConfig g_config;

bool conectadoPorQNetworkInformation()
{
    const QNetworkInformation* info = QNetworkInformation::instance();
    // Without a backend the state cannot be told; the hit is then tried and, offline, simply fails.
    if (!info)
        return true;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Online:
    case QNetworkInformation::Reachability::Unknown:
        return true;
    default:
        return false; // disconnected, or only a local network / site without the internet
    }
}

} // namespace

TGoogleAnalytics::TGoogleAnalytics(PrivateTag, const QString& propertyID, const QString& userID,
                                   const TGoogleAnalyticsConfig& config)
    : m_config(config), m_propertyID(propertyID), m_userID(userID)
{
    if (!m_config.online) {
        // Loaded here, on the creating (user-interface) thread; the hit threads only read it.
        if (!QNetworkInformation::instance())
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
        m_config.online = conectadoPorQNetworkInformation;
    }

    const qint64 agora = UnixAgora();
    m_clienteID = GeraClienteID(agora);
    m_sessionID = QString::number(agora);

    m_platform = QSysInfo::prettyProductName();
    static const QRegularExpression numeros(QStringLiteral("^[0-9.]+"));
    m_build = numeros.match(QSysInfo::kernelVersion()).captured(0);
    m_arch = nomeArquitetura(QSysInfo::currentCpuArchitecture());

    m_hits = 0;
    m_lastHit = 0;
    lerIni();

    QString base = m_config.endpoint.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    m_url = base.isEmpty() ? QString() : base + QStringLiteral("/g/collect");
    m_appInfo = TGoogleAnalyticsFactory::New()->AppInfo();
}

TGoogleAnalytics::~TGoogleAnalytics()
{
    // Hits hold the client only weakly; give those in flight a moment to finish. Not when the
    // last reference goes away on a hit's own thread: that hit is one of those waited for.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        TGoogleAnalyticsInvoker::aguardaTodos(500);
}

void TGoogleAnalytics::lerIni()
{
    m_cidade.clear();
    m_estado.clear();
    m_pais.clear();
    m_firstOpen = true;
    if (m_config.iniPath.isEmpty())
        return;
    orvek::ini::IniFile ini(m_config.iniPath);
    if (!ini.load())
        return; // unreadable: no geography, first open
    bool alterado = false;
    auto garante = [&](const QString& chave, const QString& valor) {
        if (!ini.hasKey(kSecaoAnalytics, chave)) {
            ini.writeString(kSecaoAnalytics, chave, valor);
            alterado = true;
        }
    };
    garante(QStringLiteral("cidade"), m_config.cidade);
    garante(QStringLiteral("estado"), m_config.estado);
    garante(QStringLiteral("pais"), QStringLiteral("Brasil"));
    bool primeira = false;
    if (!ini.hasKey(kSecaoAnalytics, QStringLiteral("first_open"))) {
        ini.writeString(kSecaoAnalytics, QStringLiteral("first_open"), QStringLiteral("N"));
        alterado = true;
        primeira = true;
    } else {
        primeira = ini.readString(kSecaoAnalytics, QStringLiteral("first_open")).trimmed() == QLatin1String("S");
    }
    if (alterado)
        ini.save(); // a file that cannot be written still gives its values for this run
    m_cidade = ini.readString(kSecaoAnalytics, QStringLiteral("cidade"));
    m_estado = ini.readString(kSecaoAnalytics, QStringLiteral("estado"));
    m_pais = ini.readString(kSecaoAnalytics, QStringLiteral("pais"));
    m_firstOpen = primeira;
}

IGoogleAnalyticsPtr TGoogleAnalytics::New(const QString& propertyID, const QString& userID)
{
    QMutexLocker lock(&g_instanceMutex);
    if (!g_instance) {
        g_instance = std::make_shared<TGoogleAnalytics>(PrivateTag{}, propertyID, userID, g_config);
    } else {
        g_instance->GooglePropertyID(propertyID);
        g_instance->UserID(userID);
    }
    return g_instance;
}

void TGoogleAnalytics::setConfiguracao(const TGoogleAnalyticsConfig& config)
{
    QMutexLocker lock(&g_instanceMutex);
    g_config = config;
}

void TGoogleAnalytics::liberaInstancia()
{
    std::shared_ptr<TGoogleAnalytics> old;
    {
        QMutexLocker lock(&g_instanceMutex);
        old.swap(g_instance);
    }
}

std::shared_ptr<TGoogleAnalytics> TGoogleAnalytics::Create(const QString& propertyID, const QString& userID,
                                                           const TGoogleAnalyticsConfig& config)
{
    return std::make_shared<TGoogleAnalytics>(PrivateTag{}, propertyID, userID, config);
}

QString TGoogleAnalytics::GooglePropertyID() const
{
    QMutexLocker lock(&m_mutex);
    return m_propertyID;
}

IGoogleAnalytics& TGoogleAnalytics::GooglePropertyID(const QString& value)
{
    QMutexLocker lock(&m_mutex);
    m_propertyID = value;
    return *this;
}

QString TGoogleAnalytics::ClienteID() const
{
    QMutexLocker lock(&m_mutex);
    return m_clienteID;
}

IGoogleAnalytics& TGoogleAnalytics::ClienteID(const QString& value)
{
    QMutexLocker lock(&m_mutex);
    m_clienteID = value;
    return *this;
}

QString TGoogleAnalytics::UserID() const
{
    QMutexLocker lock(&m_mutex);
    return m_userID;
}

IGoogleAnalytics& TGoogleAnalytics::UserID(const QString& value)
{
    QMutexLocker lock(&m_mutex);
    m_userID = value;
    return *this;
}

QString TGoogleAnalytics::SystemPlatform() const
{
    return m_platform;
}
QString TGoogleAnalytics::ScreenResolution() const
{
    return m_config.screenResolution;
}

QString TGoogleAnalytics::URL() const
{
    QMutexLocker lock(&m_mutex);
    return m_url;
}

IGoogleAnalytics& TGoogleAnalytics::URL(const QString& value)
{
    QMutexLocker lock(&m_mutex);
    m_url = value;
    return *this;
}

qint64 TGoogleAnalytics::UnixAgora()
{
    const QDateTime local = QDateTime::currentDateTime();
    return QDateTime(local.date(), local.time(), Qt::UTC).toSecsSinceEpoch();
}

QString TGoogleAnalytics::GeraClienteID(qint64 unixTime)
{
    QRandomGenerator* rnd = QRandomGenerator::global();
    QString id;
    id.reserve(24);
    id.append(QLatin1Char(char('1' + rnd->bounded(7))));
    for (int i = 1; i < 10; ++i)
        id.append(QLatin1Char(char('0' + rnd->bounded(9))));
    return id + QLatin1Char('.') + QString::number(unixTime);
}

QString TGoogleAnalytics::nomeArquitetura(const QString& cpu)
{
    if (cpu == QLatin1String("x86_64"))
        return QStringLiteral("arIntelX64");
    if (cpu == QLatin1String("i386") || cpu == QLatin1String("i686"))
        return QStringLiteral("arIntelX86");
    if (cpu == QLatin1String("arm64"))
        return QStringLiteral("arARM64");
    if (cpu.startsWith(QLatin1String("arm")))
        return QStringLiteral("arARM32");
    return cpu;
}

void TGoogleAnalytics::ValidaPropertyID() const
{
    if (GooglePropertyID().trimmed().isEmpty())
        throw EGoogleAnalyticsError(QStringLiteral("Google Property ID \"TID\" não informado!"));
}

void TGoogleAnalytics::dispara(const ICommandPtr& command)
{
    TGoogleAnalyticsInvoker::New()->Add(command).Execute();
    m_lastHit = UnixAgora();
}

IGoogleAnalytics& TGoogleAnalytics::Event(const QString& action, const QStringList& params)
{
    ValidaPropertyID();
    IGoogleEventPtr event = TGoogleAnalyticsFactory::New()->Event(shared_from_this());
    event->Action(action).EventParams(params);
    dispara(event->Send());
    return *this;
}

IGoogleAnalytics& TGoogleAnalytics::Exception(const QString& description, bool isFatal)
{
    ValidaPropertyID();
    IGoogleExceptionPtr ex = TGoogleAnalyticsFactory::New()->Exception(shared_from_this());
    ex->Description(description).isFatal(isFatal);
    dispara(ex->Send());
    return *this;
}

IGoogleAnalytics& TGoogleAnalytics::ScreenView(const QString& screenName)
{
    ValidaPropertyID();
    IGoogleScreenViewPtr view = TGoogleAnalyticsFactory::New()->ScreeView(shared_from_this());
    view->ScreenName(screenName);
    dispara(view->Send());
    return *this;
}

IGoogleAnalytics& TGoogleAnalytics::PageView(const QString& page, const QString& title)
{
    ValidaPropertyID();
    IGooglePageViewPtr view = TGoogleAnalyticsFactory::New()->PageView(shared_from_this());
    view->Page(page).Title(title);
    dispara(view->Send());
    return *this;
}

IGoogleAnalytics& TGoogleAnalytics::FirstVisit(const QString& page, const QString& title)
{
    ValidaPropertyID();
    IGoogleFirstVisitPtr visit = TGoogleAnalyticsFactory::New()->FirstVisit(shared_from_this());
    visit->Page(page).Title(title);
    dispara(visit->Send());
    return *this;
}

IGoogleAnalytics& TGoogleAnalytics::FormOpen(const QString& formName)
{
    ValidaPropertyID();
    IGooglePageViewPtr view = TGoogleAnalyticsFactory::New()->PageView(shared_from_this());
    view->Page(formName);
    dispara(view->Send());
    return *this;
}

IGoogleAnalytics& TGoogleAnalytics::StartSession(const QString& page, const QString& title)
{
    QStringList params;
    params << QStringLiteral("user_city=") + m_cidade << QStringLiteral("user_region=") + m_estado
           << QStringLiteral("user_country=") + m_pais
           << QStringLiteral("app_version=") + (m_appInfo ? m_appInfo->AppVersion() : QString())
           << QStringLiteral("user_login=") + UserID();
    Event(QStringLiteral("session_start"), params);
    if (m_firstOpen) {
        FirstVisit(page, title);
        m_firstOpen = false;
    }
    return *this;
}

IGoogleAnalytics& TGoogleAnalytics::EndSession()
{
    Event(QStringLiteral("session_end"), QStringList());
    m_lastHit = 0;
    m_lastPrepared = 0;
    return *this;
}

void TGoogleAnalytics::PrepareParams(QStringList& params)
{
    const qint64 hit = ++m_hits;
    QString tid, cid, uid, cidade, estado, pais;
    {
        QMutexLocker lock(&m_mutex);
        tid = m_propertyID;
        cid = m_clienteID;
        uid = m_userID;
    }
    using galines::setValue;
    setValue(params, QStringLiteral("v"), QStringLiteral("2"));
    setValue(params, QStringLiteral("tid"), tid);
    setValue(params, QStringLiteral("cid"), cid);
    setValue(params, QStringLiteral("uid"), uid);
    setValue(params, QStringLiteral("ul"), QStringLiteral("pt-br"));
    setValue(params, QStringLiteral("sr"), m_config.screenResolution);
    setValue(params, QStringLiteral("uap"), m_platform);
    setValue(params, QStringLiteral("uapv"), m_build);
    setValue(params, QStringLiteral("uapa"), m_arch);
    if (m_appInfo)
        m_appInfo->PrepareParams(params);
    setValue(params, QStringLiteral("ds"), QStringLiteral("app"));
    setValue(params, QStringLiteral("geoid"), m_cidade + QLatin1Char(',') + m_estado + QLatin1Char(',') + m_pais);
    setValue(params, QStringLiteral("de"), QStringLiteral("UTF-8"));
    setValue(params, QStringLiteral("sd"), m_config.colorDepth);
    setValue(params, QStringLiteral("gtm"), QStringLiteral("6gtw47"));
    setValue(params, QStringLiteral("uaw"), QStringLiteral("0"));
    setValue(params, QStringLiteral("_s"), QStringLiteral("1"));
    setValue(params, QStringLiteral("sid"), m_sessionID);
    setValue(params, QStringLiteral("sct"), QStringLiteral("1"));
    setValue(params, QStringLiteral("seg"), QString::number(hit));
    setValue(params, QStringLiteral("_ee"), QStringLiteral("1"));
    // Compared with the previous hit's own time: the caller stamps its time only after the
    // thread has started, so that stamp may or may not belong to this very hit.
    const qint64 agora = UnixAgora();
    const qint64 anterior = m_lastPrepared.exchange(agora);
    setValue(params, QStringLiteral("_ss"), agora > anterior ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TGoogleAnalytics::Conectado() const
{
    try {
        return m_config.online ? m_config.online() : true;
    } catch (...) {
        return false;
    }
}

QByteArray TGoogleAnalytics::MontaURL(const QStringList& params) const
{
    QByteArray url = URL().toUtf8();
    if (params.isEmpty())
        return url;
    QByteArrayList pares;
    pares.reserve(params.size());
    for (const QString& line : params)
        pares.append(QUrl::toPercentEncoding(galines::nameOf(line)) + '=' + QUrl::toPercentEncoding(galines::valueOf(line)));
    return url + '?' + pares.join('&');
}

void TGoogleAnalytics::SendRequest(QStringList params, const QStringList& body)
{
    const QString user = UserID().trimmed();
    if (user.isEmpty() || user.compare(QLatin1String("MASTER"), Qt::CaseInsensitive) == 0)
        return;
    if (!Conectado())
        return;
    const QUrl base(URL());
    if (!base.isValid() || base.host().isEmpty()
        || (base.scheme() != QLatin1String("http") && base.scheme() != QLatin1String("https")))
        return; // no collection endpoint configured

    for (const QString& line : body)
        galines::setValue(params, QStringLiteral("ep.") + galines::nameOf(line), galines::valueOf(line));

    const QUrl url = QUrl::fromEncoded(MontaURL(params), QUrl::StrictMode);
    if (!url.isValid())
        return;

    const QString appName = m_appInfo ? m_appInfo->AppName() : QString();
    const QString appVersion = m_appInfo ? m_appInfo->AppVersion() : QString();
    QNetworkRequest request(url);
    request.setRawHeader("authority", QUrl(m_config.endpoint.trimmed()).host().toUtf8());
    request.setRawHeader("accept", "*/*");
    request.setRawHeader("accept-language", "pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7");
    request.setRawHeader("content-length", "0");
    request.setRawHeader("sec-ch-ua", ("\"" + appName + "\";v=\"" + appVersion + "\"").toUtf8());
    request.setRawHeader("sec-ch-ua-mobile", "?0");
    request.setRawHeader("sec-ch-ua-platform", "\"Windows\"");
    request.setRawHeader("sec-fetch-mode", "no-cors");
    request.setRawHeader("sec-fetch-site", "cross-site");
    request.setTransferTimeout(m_config.requestTimeoutMs);

    // Runs on the hit's own thread: a manager of its own and a local loop until the answer,
    // which is not read; errors are ignored.
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    delete reply;
}

// ---------------------------------------------------------------------------------------------

namespace {

QMutex g_contextoMutex;
AnalyticsContexto g_contexto;
QStringList g_excluidosExtras;

const QSet<QString>& excluidosFixos()
{
    static const QSet<QString> nomes = {QStringLiteral("TfrmAguardeVista"),
                                        QStringLiteral("TFrmFundo"),
                                        QStringLiteral("TFrmFundo2"),
                                        QStringLiteral("TFrmFundo3"),
                                        QStringLiteral("TFrmFundo4"),
                                        QStringLiteral("TFrmFundo5"),
                                        QStringLiteral("TFrmAguarde"),
                                        QStringLiteral("TFrmPesquisaEmpresa"),
                                        QStringLiteral("TFrmEspera"),
                                        QStringLiteral("TFrmSelecionaEntidade"),
                                        QStringLiteral("TFrmSelEntidade"),
                                        QStringLiteral("TfrmCarregando"),
                                        QStringLiteral("TFrmConectando"),
                                        QStringLiteral("TFrmAtuModulo"),
                                        QStringLiteral("TFrmDiretorio"),
                                        QStringLiteral("TFrmSenha"),
                                        QStringLiteral("TForm1")};
    return nomes;
}

} // namespace

void ConfiguraAnalytics(const AnalyticsContexto& contexto)
{
    AnalyticsContexto c = contexto;
    QStringList extras;
    if (!c.config.iniPath.isEmpty()) {
        orvek::ini::IniFile ini(c.config.iniPath);
        if (ini.load()) {
            if (c.config.endpoint.trimmed().isEmpty())
                c.config.endpoint = ini.readString(kSecaoAnalytics, QLatin1String(kAnalyticsEndpointKey)).trimmed();
            if (c.measurementID.trimmed().isEmpty())
                c.measurementID = ini.readString(kSecaoAnalytics, QLatin1String(kAnalyticsMeasurementKey)).trimmed();
            static const QRegularExpression sep(QStringLiteral("[;,]"));
            for (const QString& nome :
                 ini.readString(kSecaoAnalytics, QLatin1String(kAnalyticsExcluidosKey)).split(sep, Qt::SkipEmptyParts))
                if (!nome.trimmed().isEmpty())
                    extras.append(nome.trimmed());
        }
    }
    TGoogleAnalytics::setConfiguracao(c.config);
    QMutexLocker lock(&g_contextoMutex);
    g_contexto = c;
    g_excluidosExtras = extras;
}

IGoogleAnalyticsPtr InstanciaAnalytics()
{
    AnalyticsContexto c;
    {
        QMutexLocker lock(&g_contextoMutex);
        c = g_contexto;
    }
    IGoogleAnalyticsPtr ga;
    {
        QMutexLocker lock(&g_instanceMutex);
        ga = g_instance;
    }
    if (!ga)
        ga = TGoogleAnalytics::New(c.measurementID, QString());
    if (const IGoogleAppInfoPtr info = ga->AppInfo()) {
        info->AppName(QStringLiteral("Dadire"));
        info->AppVersion(c.appVersion.isEmpty() ? QCoreApplication::applicationVersion() : c.appVersion);
    }
    try {
        ga->UserID(c.login ? c.login() : QString());
    } catch (...) {
        ga->UserID(QString());
    }
    return ga;
}

bool AnalyticsFormularioExcluido(const QString& className)
{
    if (excluidosFixos().contains(className))
        return true;
    QMutexLocker lock(&g_contextoMutex);
    return g_excluidosExtras.contains(className);
}

void AnalyticsPageView(const QString& title, const QString& path)
{
    try {
        if (AnalyticsFormularioExcluido(path))
            return;
        InstanciaAnalytics()->PageView(path, title);
    } catch (...) {
        // A page view that cannot be sent has no effect on the form.
    }
}

void AnalyticsFormularioExibido(const QString& className)
{
    AnalyticsPageView(className, className);
}
