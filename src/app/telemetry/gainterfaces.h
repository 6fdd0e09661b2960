#pragma once
// Usage telemetry: the interfaces of the analytics client, its hit commands, their factory and
// the invoker that sends each hit from a thread of its own.
//
// Objects are reference counted (std::shared_ptr) and created by a class function New; setters
// and actions return the same interface so that calls chain. Parameter lists are lists of
// "name=value" lines.
#include <QString>
#include <QStringList>

#include <memory>

class ICommand;
class IInvoker;
class IGoogleAppInfo;
class IGoogleEvent;
class IGoogleException;
class IGoogleScreenView;
class IGooglePageView;
class IGoogleFirstVisit;
class IGoogleAnalyticsFactory;
class IGoogleAnalytics;

using ICommandPtr = std::shared_ptr<ICommand>;
using IInvokerPtr = std::shared_ptr<IInvoker>;
using IGoogleAppInfoPtr = std::shared_ptr<IGoogleAppInfo>;
using IGoogleEventPtr = std::shared_ptr<IGoogleEvent>;
using IGoogleExceptionPtr = std::shared_ptr<IGoogleException>;
using IGoogleScreenViewPtr = std::shared_ptr<IGoogleScreenView>;
using IGooglePageViewPtr = std::shared_ptr<IGooglePageView>;
using IGoogleFirstVisitPtr = std::shared_ptr<IGoogleFirstVisit>;
using IGoogleAnalyticsFactoryPtr = std::shared_ptr<IGoogleAnalyticsFactory>;
using IGoogleAnalyticsPtr = std::shared_ptr<IGoogleAnalytics>;

class ICommand
{
public:
    virtual ~ICommand() = default;
    // Builds and sends the hit, on whatever thread calls it.
    virtual ICommandPtr Execute() = 0;
};

class IInvoker
{
public:
    virtual ~IInvoker() = default;
    virtual IInvoker& Add(ICommandPtr value) = 0;
    // Starts one thread per command and returns at once.
    virtual IInvoker& Execute() = 0;
};

class IGoogleAppInfo
{
public:
    virtual ~IGoogleAppInfo() = default;
    virtual QString AppName() const = 0;
    virtual void AppName(const QString& value) = 0;
    virtual QString AppVersion() const = 0;
    virtual void AppVersion(const QString& value) = 0;
    virtual QString AppID() const = 0;
    virtual void AppID(const QString& value) = 0;
    virtual QString AppInstalerID() const = 0;
    virtual void AppInstalerID(const QString& value) = 0;
    virtual QString AppLicense() const = 0;
    virtual void AppLicense(const QString& value) = 0;
    virtual QString AppEdition() const = 0;
    virtual void AppEdition(const QString& value) = 0;
    // Adds "an" = name + " " + version.
    virtual void PrepareParams(QStringList& params) const = 0;
};

class IGoogleEvent
{
public:
    virtual ~IGoogleEvent() = default;
    virtual QString Action() const = 0;
    virtual IGoogleEvent& Action(const QString& value) = 0;
    virtual QStringList EventParams() const = 0;
    virtual IGoogleEvent& EventParams(const QStringList& value) = 0;
    virtual IGoogleEvent& EventParam(const QString& name, const QString& value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGoogleException
{
public:
    virtual ~IGoogleException() = default;
    virtual QString Description() const = 0;
    virtual IGoogleException& Description(const QString& value) = 0;
    virtual bool isFatal() const = 0;
    virtual IGoogleException& isFatal(bool value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGoogleScreenView
{
public:
    virtual ~IGoogleScreenView() = default;
    virtual QString ScreenName() const = 0;
    virtual IGoogleScreenView& ScreenName(const QString& value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGooglePageView
{
public:
    virtual ~IGooglePageView() = default;
    virtual QString DocumentHostName() const = 0;
    virtual IGooglePageView& DocumentHostName(const QString& value) = 0;
    virtual QString Page() const = 0;
    virtual IGooglePageView& Page(const QString& value) = 0;
    virtual QString Title() const = 0;
    virtual IGooglePageView& Title(const QString& value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGoogleFirstVisit
{
public:
    virtual ~IGoogleFirstVisit() = default;
    virtual QString DocumentHostName() const = 0;
    virtual IGoogleFirstVisit& DocumentHostName(const QString& value) = 0;
    virtual QString Page() const = 0;
    virtual IGoogleFirstVisit& Page(const QString& value) = 0;
    virtual QString Title() const = 0;
    virtual IGoogleFirstVisit& Title(const QString& value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGoogleAnalyticsFactory
{
public:
    virtual ~IGoogleAnalyticsFactory() = default;
    virtual IGoogleAppInfoPtr AppInfo() = 0;
    virtual IGoogleScreenViewPtr ScreeView(const IGoogleAnalyticsPtr& parent) = 0;
    virtual IGooglePageViewPtr PageView(const IGoogleAnalyticsPtr& parent) = 0;
    virtual IGoogleFirstVisitPtr FirstVisit(const IGoogleAnalyticsPtr& parent) = 0;
    virtual IGoogleEventPtr Event(const IGoogleAnalyticsPtr& parent) = 0;
    virtual IGoogleExceptionPtr Exception(const IGoogleAnalyticsPtr& parent) = 0;
};

class IGoogleAnalytics
{
public:
    virtual ~IGoogleAnalytics() = default;
    virtual QString GooglePropertyID() const = 0;
    virtual IGoogleAnalytics& GooglePropertyID(const QString& value) = 0;
    virtual QString ClienteID() const = 0;
    virtual IGoogleAnalytics& ClienteID(const QString& value) = 0;
    virtual QString UserID() const = 0;
    virtual IGoogleAnalytics& UserID(const QString& value) = 0;
    virtual QString SystemPlatform() const = 0;
    virtual QString ScreenResolution() const = 0;
    virtual QString URL() const = 0;
    virtual IGoogleAnalytics& URL(const QString& value) = 0;
    virtual IGoogleAppInfoPtr AppInfo() const = 0;

    virtual IGoogleAnalytics& Event(const QString& action, const QStringList& params) = 0;
    virtual IGoogleAnalytics& Exception(const QString& description, bool isFatal) = 0;
    virtual IGoogleAnalytics& ScreenView(const QString& screenName) = 0;
    virtual IGoogleAnalytics& PageView(const QString& page, const QString& title) = 0;
    virtual IGoogleAnalytics& FirstVisit(const QString& page, const QString& title) = 0;
    virtual IGoogleAnalytics& FormOpen(const QString& formName) = 0;
    virtual IGoogleAnalytics& StartSession(const QString& page, const QString& title) = 0;
    virtual IGoogleAnalytics& EndSession() = 0;

    // Fills the parameters every hit carries.
    virtual void PrepareParams(QStringList& params) = 0;
    // Sends one hit: pParams as query parameters, each line of pBody as an "ep." parameter.
    virtual void SendRequest(QStringList params, const QStringList& body) = 0;
};

// name=value line lists, with the semantics the hits rely on: setting a name already present
// replaces its value in place, an empty value removes the line (so it is never sent).
namespace galines {
int indexOfName(const QStringList& lines, const QString& name);
QString value(const QStringList& lines, const QString& name);
void setValue(QStringList& lines, const QString& name, const QString& value);
QString nameOf(const QString& line);
QString valueOf(const QString& line);
} // namespace galines
