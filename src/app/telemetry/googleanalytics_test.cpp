/*
 * Runs the analytics client against a local HTTP stub and checks the requests that reach it. The
 * fixture supplies the stub, a temporary settings file and an online flag, and config() ties a
 * client to all three. Hits leave on their own threads while the stub answers from the main
 * thread's events, so a test that expects hits sends them, calls esperaHits to pump events, and
 * only then reads the stub's log. Tests that expect silence also wait for the threads before
 * counting. TearDown does the same before the fixture's members are destroyed.
 */
#include "app/shared/ini.h"
#include "app/telemetry/gacommands.h"
#include "app/telemetry/googleanalytics.h"

#include "support/servidorhttpteste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_googleanalytics {

namespace {

const QString kTid = QStringLiteral("G-AB12CD34EF");

// Keeps the main thread's events flowing (the stub answers from them) until the stub has seen
// `n` requests and every hit thread has ended.
void esperaHits(HttpStub& stub, int n, int timeoutMs = 8000)
{
    QElapsedTimer t;
    t.start();
    // A timeout is not reported: the loop just ends, so callers must check stub.count() themselves
    // before indexing the log.
    while (stub.count() < n && t.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    // Seeing n requests does not mean their threads have finished. The full timeout is given again
    // here, separately from the time the loop used.
    TGoogleAnalyticsInvoker::aguardaTodos(timeoutMs);
}

// Lists the parameter names in the order sent, repeats included, which a lookup by name cannot
// show. For "/g/collect?v=2&tid=G-1" it gives v, tid.
QStringList nomesDaQuery(const QByteArray& rawTarget)
{
    QStringList names;
    const QByteArray query = rawTarget.mid(rawTarget.indexOf('?') + 1);
    // The split comes before the percent-decoding, so an encoded "&" inside a value does not start
    // a new pair.
    for (const QByteArray& pair : query.split('&'))
        names << QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(pair.indexOf('='))));
    return names;
}

class TelemetryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs without a
        // usable directory and settings file.
        ASSERT_TRUE(dir.isValid());
        stub.on("GET", QStringLiteral("/g/collect"), HttpStubResponse::empty(204));
        iniPath = dir.filePath(QStringLiteral("Zeva.ini"));
        QFile f(iniPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file starts with no [analytics] section, so the first client made on it counts as a
        // first run. The Ano entry lets a test check that other sections survive the client's
        // writes.
        f.write("[ZEVA]\r\nAno=2026\r\n");
    }

    void TearDown() override
    {
        // Threads are waited for first because they may still be talking to the stub. The shared
        // instance goes next, since its configuration can hold the callback from config(), which
        // points into this fixture.
        TGoogleAnalyticsInvoker::aguardaTodos(5000);
        TGoogleAnalytics::liberaInstancia();
    }

    // The country is left unset, yet tests expect "Brasil" in the hits and in the settings file,
    // so they also cover that default.
    TGoogleAnalyticsConfig config() const
    {
        TGoogleAnalyticsConfig c;
        c.iniPath = iniPath;
        c.endpoint = stub.baseUrl();
        c.cidade = QStringLiteral("Cuiabá");
        c.estado = QStringLiteral("MT");
        c.screenResolution = QStringLiteral("1920x1080");
        c.colorDepth = QStringLiteral("24-bits");
        // Captures the fixture, not the flag's value: a later change to online is seen by existing
        // clients, and the callback must not outlive the fixture.
        c.online = [this] { return online.load(); };
        return c;
    }

    std::shared_ptr<TGoogleAnalytics> cliente(const QString& user = QStringLiteral("JOAO"))
    {
        auto ga = TGoogleAnalytics::Create(kTid, user, config());
        ga->AppInfo()->AppName(QStringLiteral("Dadire"));
        ga->AppInfo()->AppVersion(QStringLiteral("9.1.0.7"));
        return ga;
    }

    QTemporaryDir dir;
    QString iniPath;
    HttpStub stub;
    // Atomic so that the callback in config() may be called from a thread other than the test's.
    std::atomic<bool> online{true};
};

TEST_F(TelemetryTest, PageViewCarriesTheCommonParametersInOrderAndTheHeaders)
{
    auto ga = cliente();
    ga->PageView(QStringLiteral("TFrmGeral"), QStringLiteral("Geral"));
    esperaHits(stub, 1);
    // Fatal on purpose: at(0) below needs a request in the log.
    ASSERT_EQ(stub.count(), 1);
    const HttpStubRequest& r = stub.requests().at(0);
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.path, QStringLiteral("/g/collect"));
    EXPECT_EQ(r.queryValue("v"), QStringLiteral("2"));
    EXPECT_EQ(r.queryValue("tid"), kTid);
    EXPECT_EQ(r.queryValue("cid"), ga->ClienteID());
    EXPECT_EQ(r.queryValue("uid"), QStringLiteral("JOAO"));
    EXPECT_EQ(r.queryValue("sr"), QStringLiteral("1920x1080"));
    EXPECT_EQ(r.queryValue("an"), QStringLiteral("Dadire 9.1.0.7"));
    EXPECT_EQ(r.queryValue("geoid"), QStringLiteral("Cuiabá,MT,Brasil"));
    EXPECT_EQ(r.queryValue("sd"), QStringLiteral("24-bits"));
    EXPECT_EQ(r.queryValue("sid"), ga->sessionID());
    EXPECT_EQ(r.queryValue("seg"), QStringLiteral("1"));
    EXPECT_EQ(r.queryValue("_ss"), QStringLiteral("1"));
    EXPECT_EQ(r.queryValue("en"), QStringLiteral("page_view"));
    EXPECT_EQ(r.queryValue("dl"), QStringLiteral("TFrmGeral"));
    EXPECT_EQ(r.queryValue("dt"), QStringLiteral("Geral"));

    const QStringList expected = {"v",  "tid", "cid", "uid", "ul",  "sr",  "uap", "uapv", "uapa", "an", "ds", "geoid", "de",
                                  "sd", "gtm", "uaw", "_s",  "sid", "sct", "seg", "_ee",  "_ss",  "en", "dl", "dt"};
    QStringList names = nomesDaQuery(r.rawTarget);
    // Platform values may be blank on some machines, in which case they are left out.
    QStringList want = expected;
    for (const char* optional : {"uap", "uapv", "uapa"})
        if (!names.contains(QLatin1String(optional)))
            want.removeAll(QLatin1String(optional));
    // Comparing whole lists checks the order and also catches an extra or repeated parameter,
    // which the single lookups above would miss.
    EXPECT_EQ(names, want);

    EXPECT_EQ(r.header("authority"), "127.0.0.1");
    EXPECT_EQ(r.header("accept"), "*/*");
    EXPECT_EQ(r.header("accept-language"), "pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7");
    EXPECT_EQ(r.header("sec-ch-ua"), "\"Dadire\";v=\"9.1.0.7\"");
    EXPECT_EQ(r.header("sec-ch-ua-mobile"), "?0");
    EXPECT_EQ(r.header("sec-fetch-mode"), "no-cors");
}

TEST_F(TelemetryTest, EachValueIsEncodedOnItsOwn)
{
    auto ga = cliente();
    // Each special character could break a query if sent raw: "&tid=X" would add a second tid, "+"
    // could be read back as a space, "#" would start a fragment. The literal "%20" must come back
    // as those three characters, so "%" has to be encoded too.
    const QString page = QStringLiteral("a&tid=X+y #ção/%20?");
    ga->PageView(page, QStringLiteral("T=1&2"));
    esperaHits(stub, 1);
    ASSERT_EQ(stub.count(), 1);
    const HttpStubRequest& r = stub.requests().at(0);
    EXPECT_EQ(r.queryValue("dl"), page);
    EXPECT_EQ(r.queryValue("dt"), QStringLiteral("T=1&2"));
    EXPECT_EQ(r.queryValue("tid"), kTid); // not overridden by the page's text
    EXPECT_EQ(r.rawTarget.count('&') + 1, nomesDaQuery(r.rawTarget).size());
    EXPECT_FALSE(r.rawTarget.contains(' '));
    EXPECT_FALSE(r.rawTarget.contains('#'));
}

TEST_F(TelemetryTest, CommandsSendTheirOwnParameters)
{
    auto ga = cliente();
    ga->Exception(QStringLiteral("Falha grave"), true);
    // Waiting after each command makes the log order match the call order. Without it the threads
    // could overtake one another and the rs.at(n) and seg checks below would be unreliable.
    esperaHits(stub, 1);
    ga->Exception(QStringLiteral("Falha leve"), false);
    esperaHits(stub, 2);
    ga->ScreenView(QStringLiteral("Principal"));
    esperaHits(stub, 3);
    // Each item is split into name and value and sent with the "ep." prefix: "mes=12" becomes
    // ep.mes with 12. An item with an empty value, such as "vazio=", is left out.
    ga->Event(QStringLiteral("gerou"), {QStringLiteral("layout=LEI"), QStringLiteral("vazio="), QStringLiteral("mes=12")});
    esperaHits(stub, 4);
    ga->PageView(QStringLiteral("TFrmX"), QString());
    esperaHits(stub, 5);
    ga->FormOpen(QStringLiteral("TFrmY"));
    esperaHits(stub, 6);
    ASSERT_EQ(stub.count(), 6);
    const auto& rs = stub.requests();

    // Finds an exception hit by its text and returns a pointer into the log, or null if none
    // matches, hence the ASSERT before either pointer is used.
    auto byDescription = [&](const QString& d) -> const HttpStubRequest* {
        for (const auto& r : rs)
            if (r.queryValue("ep.description") == d)
                return &r;
        return nullptr;
    };
    const HttpStubRequest* fatal = byDescription(QStringLiteral("Falha grave"));
    const HttpStubRequest* leve = byDescription(QStringLiteral("Falha leve"));
    ASSERT_TRUE(fatal && leve);
    EXPECT_EQ(fatal->queryValue("en"), QStringLiteral("error"));
    // The fatal flag travels as a number, -1 for true and 0 for false.
    EXPECT_EQ(fatal->queryValue("ep.fatal"), QStringLiteral("-1"));
    EXPECT_EQ(leve->queryValue("ep.fatal"), QStringLiteral("0"));

    EXPECT_EQ(rs.at(2).queryValue("en"), QStringLiteral("screen_view"));
    EXPECT_EQ(rs.at(2).queryValue("ep.app_name"), QStringLiteral("Dadire"));
    EXPECT_EQ(rs.at(2).queryValue("ep.screen_name"), QStringLiteral("Principal"));

    const HttpStubRequest& ev = rs.at(3);
    EXPECT_EQ(ev.queryValue("en"), QStringLiteral("gerou"));
    EXPECT_EQ(ev.queryValue("ep.layout"), QStringLiteral("LEI"));
    EXPECT_EQ(ev.queryValue("ep.mes"), QStringLiteral("12"));
    EXPECT_FALSE(ev.hasQuery("ep.vazio"));
    const QStringList names = nomesDaQuery(ev.rawTarget);
    // The event's own parameters come after all the common ones, in the order they were passed.
    EXPECT_EQ(names.mid(names.size() - 2), (QStringList{"ep.layout", "ep.mes"}));

    EXPECT_TRUE(rs.at(4).hasQuery("dl"));
    EXPECT_FALSE(rs.at(4).hasQuery("dt"));
    EXPECT_EQ(rs.at(5).queryValue("en"), QStringLiteral("page_view"));
    EXPECT_EQ(rs.at(5).queryValue("dl"), QStringLiteral("TFrmY"));
    EXPECT_FALSE(rs.at(5).hasQuery("dt"));

    QStringList segs;
    for (const auto& r : rs)
        segs << r.queryValue("seg");
    // The counter rises by one per hit, whatever the command, starting from 1 for a new client.
    EXPECT_EQ(segs, (QStringList{"1", "2", "3", "4", "5", "6"}));
}

// One reason for silence per row. Every row keeps the other conditions favourable, so a hit that
// gets out points at the one rule under test.
struct Silencio
{
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores, as gtest requires.
    const char* caso;
    QString user;
    bool online;
    bool endpoint;
};

class TelemetrySilenceTest : public TelemetryTest, public ::testing::WithParamInterface<Silencio>
{};

TEST_P(TelemetrySilenceTest, NothingIsSent)
{
    const Silencio s = GetParam();
    online = s.online;
    TGoogleAnalyticsConfig c = config();
    if (!s.endpoint)
        c.endpoint.clear();
    // Built directly rather than through cliente(), which would always use the complete
    // configuration.
    auto ga = TGoogleAnalytics::Create(kTid, s.user, c);
    ga->PageView(QStringLiteral("TFrmGeral"), QStringLiteral("TFrmGeral"));
    ga->Event(QStringLiteral("x"), {QStringLiteral("a=1")});
    EXPECT_TRUE(TGoogleAnalyticsInvoker::aguardaTodos(8000));
    // The stub needs the main thread's events to notice a request. Without these passes a count of
    // zero could just mean that a request was still waiting to be read.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(stub.count(), 0) << s.caso;
}

// The padded and blank rows show that the user is trimmed before it is judged: " MASTER " counts
// as MASTER and two spaces count as no user.
INSTANTIATE_TEST_SUITE_P(Casos, TelemetrySilenceTest,
                         ::testing::Values(Silencio{"master", QStringLiteral("MASTER"), true, true},
                                           Silencio{"master_padded", QStringLiteral(" MASTER "), true, true},
                                           Silencio{"empty_user", QStringLiteral("  "), true, true},
                                           Silencio{"offline", QStringLiteral("JOAO"), false, true},
                                           Silencio{"no_endpoint", QStringLiteral("JOAO"), true, false}),
                         [](const ::testing::TestParamInfo<Silencio>& p) { return std::string(p.param.caso); });

TEST_F(TelemetryTest, HitIsSentOffTheCallingThread)
{
    // Answers 600 ms late, so a PageView that waited for its reply could not meet the 300 ms limit
    // below.
    stub.on("GET", QStringLiteral("/g/collect"), HttpStubResponse::empty(204).withDelay(600));
    auto ga = cliente();
    QElapsedTimer t;
    t.start();
    ga->PageView(QStringLiteral("TFrmLento"), QStringLiteral("TFrmLento"));
    EXPECT_LT(t.elapsed(), 300);
    // No events have been processed since the call, so the stub cannot have answered yet and the
    // hit's thread must still be running.
    EXPECT_GE(TGoogleAnalyticsInvoker::ativos(), 1);
    esperaHits(stub, 1);
    EXPECT_EQ(stub.count(), 1);
    EXPECT_EQ(TGoogleAnalyticsInvoker::ativos(), 0);
}

TEST_F(TelemetryTest, EmptyMeasurementIdIsRefusedBeforeAnyThread)
{
    // Create accepts a blank id; the refusal comes with the first hit, as an exception on the
    // calling thread where it can be caught.
    auto ga = TGoogleAnalytics::Create(QStringLiteral("  "), QStringLiteral("JOAO"), config());
    try {
        ga->PageView(QStringLiteral("TFrmGeral"), QStringLiteral("TFrmGeral"));
        FAIL() << "no exception";
    } catch (const EGoogleAnalyticsError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Google Property ID \"TID\" não informado!"));
    }
    EXPECT_EQ(TGoogleAnalyticsInvoker::ativos(), 0);
}

TEST_F(TelemetryTest, FirstRunWritesAnalyticsSectionAndSendsFirstVisitOnce)
{
    {
        auto ga = cliente();
        EXPECT_TRUE(ga->primeiraAbertura());
        ga->StartSession(QStringLiteral("TFrmPrincipal"), QStringLiteral("Principal"));
        // A first run sends two hits from one StartSession. Their threads may arrive in either
        // order, so the event names are sorted before they are compared.
        esperaHits(stub, 2);
    }
    orvek::ini::IniFile ini(iniPath);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readString("analytics", "cidade"), QStringLiteral("Cuiabá"));
    EXPECT_EQ(ini.readString("analytics", "estado"), QStringLiteral("MT"));
    EXPECT_EQ(ini.readString("analytics", "pais"), QStringLiteral("Brasil"));
    // This stored "N" is what makes the second client below report that it is not a first run.
    EXPECT_EQ(ini.readString("analytics", "first_open"), QStringLiteral("N"));
    EXPECT_EQ(ini.readString("ZEVA", "Ano"), QStringLiteral("2026"));

    ASSERT_EQ(stub.count(), 2);
    QStringList ens;
    for (const auto& r : stub.requests())
        ens << r.queryValue("en");
    ens.sort();
    EXPECT_EQ(ens, (QStringList{"first_visit", "session_start"}));
    for (const auto& r : stub.requests())
        if (r.queryValue("en") == QLatin1String("session_start")) {
            EXPECT_EQ(r.queryValue("ep.user_city"), QStringLiteral("Cuiabá"));
            EXPECT_EQ(r.queryValue("ep.user_country"), QStringLiteral("Brasil"));
            EXPECT_EQ(r.queryValue("ep.app_version"), QStringLiteral("9.1.0.7"));
            EXPECT_EQ(r.queryValue("ep.user_login"), QStringLiteral("JOAO"));
        }

    // Empties the log so that the counts below cover the second client alone.
    stub.clearLog();
    auto ga2 = cliente();
    EXPECT_FALSE(ga2->primeiraAbertura());
    ga2->StartSession(QStringLiteral("TFrmPrincipal"), QStringLiteral("Principal"));
    esperaHits(stub, 1);
    ASSERT_EQ(stub.count(), 1);
    EXPECT_EQ(stub.requests().at(0).queryValue("en"), QStringLiteral("session_start"));
    ga2->EndSession();
    // Ending the session sets the hit counter back to 0.
    EXPECT_EQ(ga2->ultimoHit(), 0);
}

TEST_F(TelemetryTest, ClientIdHasTheExpectedShape)
{
    // A first digit from 1 to 7, nine digits from 0 to 8, a dot, then the time passed in, for
    // example 3048812760.1700000000.
    const QRegularExpression shape(QStringLiteral("^[1-7][0-8]{9}\\.1700000000$"));
    // The digits vary from call to call, so one id could fit the pattern by luck; many draws make
    // a digit outside the ranges likely to show.
    for (int i = 0; i < 500; ++i) {
        const QString id = TGoogleAnalytics::GeraClienteID(1700000000);
        ASSERT_TRUE(shape.match(id).hasMatch()) << id.toStdString();
    }
    auto ga = cliente();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-7][0-8]{9}\\.")).match(ga->ClienteID()).hasMatch());
    // The session id is the same value as the part of the client id after the dot.
    EXPECT_TRUE(ga->ClienteID().endsWith(QLatin1Char('.') + ga->sessionID()));
}

TEST_F(TelemetryTest, ShownFormsSendPageViewsUnlessExcluded)
{
    orvek::ini::IniFile ini(iniPath);
    ASSERT_TRUE(ini.load());
    ini.writeString("analytics", kAnalyticsEndpointKey, stub.baseUrl());
    ini.writeString("analytics", kAnalyticsMeasurementKey, kTid);
    // Entries are separated by semicolons and the space after one is ignored: TFrmIrmao2 is still
    // recognised below.
    ini.writeString("analytics", kAnalyticsExcluidosKey, QStringLiteral("TFrmIrmao1; TFrmIrmao2"));
    ASSERT_TRUE(ini.save());

    QString login = QStringLiteral("MARIA");
    AnalyticsContexto ctx;
    ctx.config = config();
    ctx.config.endpoint.clear(); // from the settings file
    ctx.appVersion = QStringLiteral("9.1.0.7");
    // Captured by reference, because the login is asked for again as forms are shown; the switch
    // to MASTER further down works without configuring again.
    ctx.login = [&login] { return login; };
    ConfiguraAnalytics(ctx);

    // Only TFrmIrmao2 comes from the settings file; the other three names are excluded by built-in
    // rules. None of them may send, which the count of exactly one after TFrmGeral confirms.
    for (const char* excluded : {"TFrmFundo2", "TForm1", "TfrmCarregando", "TFrmIrmao2"})
        AnalyticsFormularioExibido(QLatin1String(excluded));
    EXPECT_TRUE(AnalyticsFormularioExcluido(QStringLiteral("TFrmIrmao1")));
    EXPECT_FALSE(AnalyticsFormularioExcluido(QStringLiteral("TFRMFUNDO2"))); // case counts
    AnalyticsFormularioExibido(QStringLiteral("TFrmGeral"));
    esperaHits(stub, 1);
    ASSERT_EQ(stub.count(), 1);
    const HttpStubRequest& r = stub.requests().at(0);
    EXPECT_EQ(r.queryValue("dl"), QStringLiteral("TFrmGeral"));
    // The form hook has only the form's name, so it serves as both location and title.
    EXPECT_EQ(r.queryValue("dt"), QStringLiteral("TFrmGeral"));
    EXPECT_EQ(r.queryValue("uid"), QStringLiteral("MARIA"));
    EXPECT_EQ(r.queryValue("an"), QStringLiteral("Dadire 9.1.0.7"));

    // Developer mode: the login becomes MASTER and nothing more goes out.
    login = QStringLiteral("MASTER");
    AnalyticsFormularioExibido(QStringLiteral("TFrmGeral"));
    TGoogleAnalyticsInvoker::aguardaTodos(5000);
    EXPECT_EQ(stub.count(), 1);

    // A login that cannot be read leaves the user empty: still nothing.
    ctx.login = []() -> QString { throw std::runtime_error("sem sessão"); };
    ConfiguraAnalytics(ctx);
    AnalyticsFormularioExibido(QStringLiteral("TFrmGeral"));
    TGoogleAnalyticsInvoker::aguardaTodos(5000);
    EXPECT_EQ(stub.count(), 1);
    // The exception thrown by the login callback does not escape the hook; the user ends up empty,
    // which is one of the silent cases.
    EXPECT_EQ(InstanciaAnalytics()->UserID(), QString());
}

TEST_F(TelemetryTest, MissingMeasurementIdIsSwallowedByTheFormHook)
{
    AnalyticsContexto ctx;
    ctx.config = config();
    ctx.login = [] { return QStringLiteral("JOAO"); };
    ConfiguraAnalytics(ctx); // no measurement_id in the settings file
    // Calling PageView directly with a blank id throws, but showing a form must not fail because
    // of analytics. User, endpoint and online flag are all valid here, so the absent id is the
    // only reason nothing is sent.
    EXPECT_NO_THROW(AnalyticsFormularioExibido(QStringLiteral("TFrmGeral")));
    TGoogleAnalyticsInvoker::aguardaTodos(5000);
    EXPECT_EQ(stub.count(), 0);
}

} // namespace

} // namespace teste_googleanalytics
