#include "gacommands.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>

namespace galines {

QString nameOf(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? line : line.left(eq);
}

QString valueOf(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1);
}

int indexOfName(const QStringList& lines, const QString& name)
{
    for (int i = 0; i < lines.size(); ++i)
        if (nameOf(lines.at(i)).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString value(const QStringList& lines, const QString& name)
{
    const int i = indexOfName(lines, name);
    return i < 0 ? QString() : valueOf(lines.at(i));
}

void setValue(QStringList& lines, const QString& name, const QString& value)
{
    const int i = indexOfName(lines, name);
    if (value.isEmpty()) {
        if (i >= 0)
            lines.removeAt(i);
        return;
    }
    const QString line = name + QLatin1Char('=') + value;
    if (i >= 0)
        lines[i] = line;
    else
        lines.append(line);
}

} // namespace galines

// ---------------------------------------------------------------------------------------------

IGoogleAppInfoPtr TGoogleAppInfo::New()
{
    return std::make_shared<TGoogleAppInfo>();
}

void TGoogleAppInfo::PrepareParams(QStringList& params) const
{
    galines::setValue(params, QStringLiteral("an"), QStringLiteral("%1 %2").arg(AppName(), AppVersion()));
}

// ---------------------------------------------------------------------------------------------

IGooglePageViewPtr TGoogleAnalyticsPageView::New(const IGoogleAnalyticsPtr& parent)
{
    return std::make_shared<TGoogleAnalyticsPageView>(parent);
}

ICommandPtr TGoogleAnalyticsPageView::Execute()
{
    // The host name is kept for the interface but the hit does not carry it.
    if (const IGoogleAnalyticsPtr parent = FParent.lock()) {
        QStringList params;
        parent->PrepareParams(params);
        galines::setValue(params, QStringLiteral("en"), QStringLiteral("page_view"));
        galines::setValue(params, QStringLiteral("dl"), FPage);
        galines::setValue(params, QStringLiteral("dt"), FTitle);
        parent->SendRequest(params, QStringList());
    }
    return shared_from_this();
}

IGoogleFirstVisitPtr TGoogleAnalyticsFirstVisit::New(const IGoogleAnalyticsPtr& parent)
{
    return std::make_shared<TGoogleAnalyticsFirstVisit>(parent);
}

ICommandPtr TGoogleAnalyticsFirstVisit::Execute()
{
    if (const IGoogleAnalyticsPtr parent = FParent.lock()) {
        QStringList params;
        parent->PrepareParams(params);
        galines::setValue(params, QStringLiteral("en"), QStringLiteral("first_visit"));
        galines::setValue(params, QStringLiteral("dl"), FPage);
        galines::setValue(params, QStringLiteral("dt"), FTitle);
        parent->SendRequest(params, QStringList());
    }
    return shared_from_this();
}

IGoogleScreenViewPtr TGoogleAnalyticsScreenView::New(const IGoogleAnalyticsPtr& parent)
{
    return std::make_shared<TGoogleAnalyticsScreenView>(parent);
}

ICommandPtr TGoogleAnalyticsScreenView::Execute()
{
    if (const IGoogleAnalyticsPtr parent = FParent.lock()) {
        QStringList params;
        parent->PrepareParams(params);
        galines::setValue(params, QStringLiteral("en"), QStringLiteral("screen_view"));
        QStringList body;
        const IGoogleAppInfoPtr info = parent->AppInfo();
        galines::setValue(body, QStringLiteral("app_name"), info ? info->AppName() : QString());
        galines::setValue(body, QStringLiteral("screen_name"), FScreenName);
        parent->SendRequest(params, body);
    }
    return shared_from_this();
}

IGoogleExceptionPtr TGoogleAnalyticsException::New(const IGoogleAnalyticsPtr& parent)
{
    return std::make_shared<TGoogleAnalyticsException>(parent);
}

ICommandPtr TGoogleAnalyticsException::Execute()
{
    if (const IGoogleAnalyticsPtr parent = FParent.lock()) {
        QStringList params;
        parent->PrepareParams(params);
        galines::setValue(params, QStringLiteral("en"), QStringLiteral("error"));
        QStringList body;
        galines::setValue(body, QStringLiteral("description"), FDescription);
        galines::setValue(body, QStringLiteral("fatal"), FisFatal ? QStringLiteral("-1") : QStringLiteral("0"));
        parent->SendRequest(params, body);
    }
    return shared_from_this();
}

IGoogleEventPtr TGoogleAnalyticsEvent::New(const IGoogleAnalyticsPtr& parent)
{
    return std::make_shared<TGoogleAnalyticsEvent>(parent);
}

IGoogleEvent& TGoogleAnalyticsEvent::EventParam(const QString& name, const QString& value)
{
    FParams.append(name + QLatin1Char('=') + value);
    return *this;
}

ICommandPtr TGoogleAnalyticsEvent::Execute()
{
    if (const IGoogleAnalyticsPtr parent = FParent.lock()) {
        QStringList params;
        parent->PrepareParams(params);
        galines::setValue(params, QStringLiteral("en"), FAction);
        parent->SendRequest(params, FParams);
    }
    return shared_from_this();
}

// ---------------------------------------------------------------------------------------------

IGoogleAnalyticsFactoryPtr TGoogleAnalyticsFactory::New()
{
    return std::make_shared<TGoogleAnalyticsFactory>();
}

IGoogleAppInfoPtr TGoogleAnalyticsFactory::AppInfo()
{
    return TGoogleAppInfo::New();
}

IGoogleScreenViewPtr TGoogleAnalyticsFactory::ScreeView(const IGoogleAnalyticsPtr& parent)
{
    return TGoogleAnalyticsScreenView::New(parent);
}

IGooglePageViewPtr TGoogleAnalyticsFactory::PageView(const IGoogleAnalyticsPtr& parent)
{
    return TGoogleAnalyticsPageView::New(parent);
}

IGoogleFirstVisitPtr TGoogleAnalyticsFactory::FirstVisit(const IGoogleAnalyticsPtr& parent)
{
    return TGoogleAnalyticsFirstVisit::New(parent);
}

IGoogleEventPtr TGoogleAnalyticsFactory::Event(const IGoogleAnalyticsPtr& parent)
{
    return TGoogleAnalyticsEvent::New(parent);
}

IGoogleExceptionPtr TGoogleAnalyticsFactory::Exception(const IGoogleAnalyticsPtr& parent)
{
    return TGoogleAnalyticsException::New(parent);
}

// ---------------------------------------------------------------------------------------------

namespace {
std::atomic<int> g_hitsAtivos{0};
}

IInvokerPtr TGoogleAnalyticsInvoker::New()
{
    return std::make_shared<TGoogleAnalyticsInvoker>();
}

IInvoker& TGoogleAnalyticsInvoker::Add(ICommandPtr value)
{
    if (value)
        FList.append(std::move(value));
    return *this;
}

IInvoker& TGoogleAnalyticsInvoker::Execute()
{
    for (const ICommandPtr& command : std::as_const(FList)) {
        ++g_hitsAtivos;
        // The thread holds its command; a failed hit must never reach the user.
        QThread* thread = QThread::create([command]() {
            try {
                command->Execute();
            } catch (...) {
            }
            --g_hitsAtivos;
        });
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start();
    }
    return *this;
}

int TGoogleAnalyticsInvoker::ativos()
{
    return g_hitsAtivos.load();
}

bool TGoogleAnalyticsInvoker::aguardaTodos(int timeoutMs)
{
    // Keeps the calling thread's events flowing: a local server in a test answers from it.
    QElapsedTimer timer;
    timer.start();
    while (g_hitsAtivos.load() > 0 && timer.elapsed() < timeoutMs) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return g_hitsAtivos.load() == 0;
}
