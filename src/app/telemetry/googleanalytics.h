#pragma once
// Usage telemetry client: measurement-protocol hits (HTTP GET to "<endpoint>/g/collect").
//
// Nothing is sent for the user MASTER (developer mode), for an empty user, when the computer is
// offline or when no collection endpoint is configured. Every hit goes out from a thread of its
// own and a failed hit is dropped without a message. The endpoint and the measurement ID are
// settings; neither has a built-in value.
#include "gainterfaces.h"

#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

class EGoogleAnalyticsError : public std::runtime_error
{
public:
    explicit EGoogleAnalyticsError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// What the client takes from its surroundings. Screens and the settings file belong to other
// layers, so their values come in here.
struct TGoogleAnalyticsConfig
{
    QString iniPath;          // the suite's settings file (ZEVA.INI); empty: none
    QString endpoint;         // base address of the collection endpoint; empty: nothing is sent
    QString cidade, estado;   // the client's city and state, stored in [analytics] when absent
    QString screenResolution; // "<width>x<height>", empty when not known
    QString colorDepth;       // "<bits>-bits", empty when not known
    // Whether the computer is online; empty: asked of QNetworkInformation.
    std::function<bool()> online;
    int requestTimeoutMs = 15000;
};

class TGoogleAnalytics : public IGoogleAnalytics, public std::enable_shared_from_this<TGoogleAnalytics>
{
    struct PrivateTag
    {};

public:
    TGoogleAnalytics(PrivateTag, const QString& propertyID, const QString& userID, const TGoogleAnalyticsConfig& config);
    ~TGoogleAnalytics() override;

    // The program-wide client: the first call creates it with the configuration given to
    // setConfiguracao; later calls only set the measurement ID and the user ID.
    static IGoogleAnalyticsPtr New(const QString& propertyID, const QString& userID);
    static void setConfiguracao(const TGoogleAnalyticsConfig& config);
    static void liberaInstancia(); // drops the program-wide client (end of run, tests)
    // A client of its own, outside the program-wide one.
    static std::shared_ptr<TGoogleAnalytics> Create(const QString& propertyID, const QString& userID,
                                                    const TGoogleAnalyticsConfig& config);

    QString GooglePropertyID() const override;
    IGoogleAnalytics& GooglePropertyID(const QString& value) override;
    QString ClienteID() const override;
    IGoogleAnalytics& ClienteID(const QString& value) override;
    QString UserID() const override;
    IGoogleAnalytics& UserID(const QString& value) override;
    QString SystemPlatform() const override;
    QString ScreenResolution() const override;
    QString URL() const override;
    IGoogleAnalytics& URL(const QString& value) override;
    IGoogleAppInfoPtr AppInfo() const override { return m_appInfo; }

    IGoogleAnalytics& Event(const QString& action, const QStringList& params) override;
    IGoogleAnalytics& Exception(const QString& description, bool isFatal) override;
    IGoogleAnalytics& ScreenView(const QString& screenName) override;
    IGoogleAnalytics& PageView(const QString& page, const QString& title) override;
    IGoogleAnalytics& FirstVisit(const QString& page, const QString& title) override;
    IGoogleAnalytics& FormOpen(const QString& formName) override;
    IGoogleAnalytics& StartSession(const QString& page, const QString& title) override;
    IGoogleAnalytics& EndSession() override;

    void PrepareParams(QStringList& params) override;
    void SendRequest(QStringList params, const QStringList& body) override;

    // The request URL of a hit: each name and value percent-encoded on its own, so that a value
    // holding "&", "=" or "#" cannot change the query.
    QByteArray MontaURL(const QStringList& params) const;
    bool Conectado() const;

    QString sessionID() const { return m_sessionID; }
    qint64 contadorHits() const { return m_hits.load(); }
    qint64 ultimoHit() const { return m_lastHit.load(); }
    bool primeiraAbertura() const { return m_firstOpen; }
    QString cidade() const { return m_cidade; }
    QString estado() const { return m_estado; }
    QString pais() const { return m_pais; }

    // The local clock read as if it were UTC, in whole seconds.
    static qint64 UnixAgora();
    // Ten digits (the first 1-7, the others 0-8), "." and the Unix time given.
    static QString GeraClienteID(qint64 unixTime);
    static QString nomeArquitetura(const QString& cpuArchitecture);

private:
    void ValidaPropertyID() const;
    void dispara(const ICommandPtr& command);
    void lerIni();

    TGoogleAnalyticsConfig m_config;
    mutable QMutex m_mutex; // the texts below are read by the hit threads
    QString m_propertyID;
    QString m_userID;
    QString m_clienteID;
    QString m_url;
    QString m_sessionID;
    QString m_platform, m_build, m_arch;
    QString m_cidade, m_estado, m_pais;
    bool m_firstOpen = true;
    std::atomic<qint64> m_hits{0};
    std::atomic<qint64> m_lastHit{0};
    std::atomic<qint64> m_lastPrepared{0}; // time of the latest prepared hit (_ss)
    IGoogleAppInfoPtr m_appInfo;
};

// ---------------------------------------------------------------------------------------------
// The program-wide accessor and the page view of a shown form.

struct AnalyticsContexto
{
    TGoogleAnalyticsConfig config;  // endpoint left empty: taken from [analytics] "endpoint"
    QString measurementID;          // empty: taken from [analytics] "measurement_id"
    QString appVersion;             // the executable's version
    std::function<QString()> login; // the session user's login; may throw
};

// Keys of [analytics] that hold the telemetry settings.
inline constexpr const char* kAnalyticsEndpointKey = "endpoint";
inline constexpr const char* kAnalyticsMeasurementKey = "measurement_id";
// Further form class names kept out of the page views (forms of the suite's sibling
// programs), separated by ";" or ",".
inline constexpr const char* kAnalyticsExcluidosKey = "formularios_excluidos";

void ConfiguraAnalytics(const AnalyticsContexto& contexto);
// Creates the program-wide client on first use, then names the application and the user.
IGoogleAnalyticsPtr InstanciaAnalytics();
// Whether a form class is kept out of the page views (exact, case-sensitive).
bool AnalyticsFormularioExcluido(const QString& className);
// What the form interposer calls when a form is shown: a page view named after its class.
// Never throws: telemetry must not disturb the screen.
void AnalyticsFormularioExibido(const QString& className);
// The same in the form of the interposers' page-view hook (orvek::app::DatasetContext::pageView):
// the path is the form's class name, checked against the exclusion list.
void AnalyticsPageView(const QString& title, const QString& path);
