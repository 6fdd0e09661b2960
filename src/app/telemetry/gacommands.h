#pragma once
// The hit commands of the analytics client, their factory, the invoker that runs each command on
// a thread of its own, and the application information that contributes the "an" parameter.
//
// A command holds its client only weakly, so a hit still in flight never keeps the client alive;
// the thread that runs a command holds the command. Each command keeps copies of its values, so
// the caller may drop or change its own lists as soon as the command is handed over.
#include "gainterfaces.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

// Read by the hit threads while the user-interface thread may set it again (the program-wide
// accessor names the application on every call), hence the lock.
class TGoogleAppInfo : public IGoogleAppInfo
{
public:
    static IGoogleAppInfoPtr New();

    QString AppName() const override { return get(FAppName); }
    void AppName(const QString& value) override { set(FAppName, value); }
    QString AppVersion() const override { return get(FAppVersion); }
    void AppVersion(const QString& value) override { set(FAppVersion, value); }
    QString AppID() const override { return get(FAppID); }
    void AppID(const QString& value) override { set(FAppID, value); }
    QString AppInstalerID() const override { return get(FAppInstalerID); }
    void AppInstalerID(const QString& value) override { set(FAppInstalerID, value); }
    QString AppLicense() const override { return get(FAppLicense); }
    void AppLicense(const QString& value) override { set(FAppLicense, value); }
    QString AppEdition() const override { return get(FAppEdition); }
    void AppEdition(const QString& value) override { set(FAppEdition, value); }
    void PrepareParams(QStringList& params) const override;

private:
    QString get(const QString& field) const
    {
        QMutexLocker lock(&m_mutex);
        return field;
    }
    void set(QString& field, const QString& value)
    {
        QMutexLocker lock(&m_mutex);
        field = value;
    }

    mutable QMutex m_mutex;
    QString FAppName, FAppVersion, FAppID, FAppInstalerID, FAppLicense, FAppEdition;
};

class TGoogleAnalyticsPageView : public ICommand,
                                 public IGooglePageView,
                                 public std::enable_shared_from_this<TGoogleAnalyticsPageView>
{
public:
    explicit TGoogleAnalyticsPageView(const IGoogleAnalyticsPtr& parent) : FParent(parent) {}
    static IGooglePageViewPtr New(const IGoogleAnalyticsPtr& parent);

    QString DocumentHostName() const override { return FHostName; }
    IGooglePageView& DocumentHostName(const QString& value) override
    {
        FHostName = value;
        return *this;
    }
    QString Page() const override { return FPage; }
    IGooglePageView& Page(const QString& value) override
    {
        FPage = value;
        return *this;
    }
    QString Title() const override { return FTitle; }
    IGooglePageView& Title(const QString& value) override
    {
        FTitle = value;
        return *this;
    }
    ICommandPtr Send() override { return shared_from_this(); }
    ICommandPtr Execute() override;

private:
    std::weak_ptr<IGoogleAnalytics> FParent;
    QString FHostName, FPage, FTitle;
};

class TGoogleAnalyticsFirstVisit : public ICommand,
                                   public IGoogleFirstVisit,
                                   public std::enable_shared_from_this<TGoogleAnalyticsFirstVisit>
{
public:
    explicit TGoogleAnalyticsFirstVisit(const IGoogleAnalyticsPtr& parent) : FParent(parent) {}
    static IGoogleFirstVisitPtr New(const IGoogleAnalyticsPtr& parent);

    QString DocumentHostName() const override { return FHostName; }
    IGoogleFirstVisit& DocumentHostName(const QString& value) override
    {
        FHostName = value;
        return *this;
    }
    QString Page() const override { return FPage; }
    IGoogleFirstVisit& Page(const QString& value) override
    {
        FPage = value;
        return *this;
    }
    QString Title() const override { return FTitle; }
    IGoogleFirstVisit& Title(const QString& value) override
    {
        FTitle = value;
        return *this;
    }
    ICommandPtr Send() override { return shared_from_this(); }
    ICommandPtr Execute() override;

private:
    std::weak_ptr<IGoogleAnalytics> FParent;
    QString FHostName, FPage, FTitle;
};

class TGoogleAnalyticsScreenView : public ICommand,
                                   public IGoogleScreenView,
                                   public std::enable_shared_from_this<TGoogleAnalyticsScreenView>
{
public:
    explicit TGoogleAnalyticsScreenView(const IGoogleAnalyticsPtr& parent) : FParent(parent) {}
    static IGoogleScreenViewPtr New(const IGoogleAnalyticsPtr& parent);

    QString ScreenName() const override { return FScreenName; }
    IGoogleScreenView& ScreenName(const QString& value) override
    {
        FScreenName = value;
        return *this;
    }
    ICommandPtr Send() override { return shared_from_this(); }
    ICommandPtr Execute() override;

private:
    std::weak_ptr<IGoogleAnalytics> FParent;
    QString FScreenName;
};

class TGoogleAnalyticsException : public ICommand,
                                  public IGoogleException,
                                  public std::enable_shared_from_this<TGoogleAnalyticsException>
{
public:
    explicit TGoogleAnalyticsException(const IGoogleAnalyticsPtr& parent) : FParent(parent) {}
    static IGoogleExceptionPtr New(const IGoogleAnalyticsPtr& parent);

    QString Description() const override { return FDescription; }
    IGoogleException& Description(const QString& value) override
    {
        FDescription = value;
        return *this;
    }
    bool isFatal() const override { return FisFatal; }
    IGoogleException& isFatal(bool value) override
    {
        FisFatal = value;
        return *this;
    }
    ICommandPtr Send() override { return shared_from_this(); }
    ICommandPtr Execute() override;

private:
    std::weak_ptr<IGoogleAnalytics> FParent;
    QString FDescription;
    bool FisFatal = false;
};

class TGoogleAnalyticsEvent : public ICommand, public IGoogleEvent, public std::enable_shared_from_this<TGoogleAnalyticsEvent>
{
public:
    explicit TGoogleAnalyticsEvent(const IGoogleAnalyticsPtr& parent) : FParent(parent) {}
    static IGoogleEventPtr New(const IGoogleAnalyticsPtr& parent);

    QString Action() const override { return FAction; }
    IGoogleEvent& Action(const QString& value) override
    {
        FAction = value;
        return *this;
    }
    QStringList EventParams() const override { return FParams; }
    // Keeps its own copy: the caller's list may be gone before the hit thread reads it.
    IGoogleEvent& EventParams(const QStringList& value) override
    {
        FParams = value;
        return *this;
    }
    IGoogleEvent& EventParam(const QString& name, const QString& value) override;
    ICommandPtr Send() override { return shared_from_this(); }
    ICommandPtr Execute() override;

private:
    std::weak_ptr<IGoogleAnalytics> FParent;
    QString FAction;
    QStringList FParams;
};

class TGoogleAnalyticsFactory : public IGoogleAnalyticsFactory
{
public:
    static IGoogleAnalyticsFactoryPtr New();

    IGoogleAppInfoPtr AppInfo() override;
    IGoogleScreenViewPtr ScreeView(const IGoogleAnalyticsPtr& parent) override;
    IGooglePageViewPtr PageView(const IGoogleAnalyticsPtr& parent) override;
    IGoogleFirstVisitPtr FirstVisit(const IGoogleAnalyticsPtr& parent) override;
    IGoogleEventPtr Event(const IGoogleAnalyticsPtr& parent) override;
    IGoogleExceptionPtr Exception(const IGoogleAnalyticsPtr& parent) override;
};

class TGoogleAnalyticsInvoker : public IInvoker
{
public:
    static IInvokerPtr New();

    IInvoker& Add(ICommandPtr value) override;
    IInvoker& Execute() override;

    // Hit threads started and not yet finished (all invokers): the client waits on it when it
    // goes away, and tests use it to know when every hit has been sent.
    static int ativos();
    // Waits until no hit thread is running or the time is up; true when none is left.
    static bool aguardaTodos(int timeoutMs);

private:
    QList<ICommandPtr> FList;
};
