// Progress of a wait window, moved by the background work: every change is carried out on the
// user-interface thread, the caller waiting for it.
#pragma once

#include <QPointer>
#include <QProgressBar>

#include <functional>
#include <memory>

class IProgressBarContract
{
public:
    virtual ~IProgressBarContract() = default;
    virtual int Max() const = 0;
    virtual int Position() const = 0;
    virtual IProgressBarContract& SetMax(int Value) = 0;
    virtual IProgressBarContract& Step(int Value) = 0;
    virtual IProgressBarContract& SetPosition(int Value) = 0;
    virtual IProgressBarContract& Show() = 0;
    virtual IProgressBarContract& Hide() = 0;
};
using IProgressBar = std::shared_ptr<IProgressBarContract>;

class TProgressBarDefault final : public IProgressBarContract
{
public:
    static IProgressBar New(QProgressBar* AProgressBar);
    explicit TProgressBarDefault(QProgressBar* AProgressBar);
    ~TProgressBarDefault() override { FProgressBar = nullptr; }

    int Max() const override;
    int Position() const override;
    IProgressBarContract& SetMax(int Value) override;
    IProgressBarContract& Step(int Value) override;
    IProgressBarContract& SetPosition(int Value) override;
    IProgressBarContract& Show() override;
    IProgressBarContract& Hide() override;

private:
    // Runs f on the gauge on the user-interface thread and repaints it.
    IProgressBarContract& naBarra(const std::function<void(QProgressBar&)>& f);

    // The gauge may go with its window before the provider: then nothing happens.
    QPointer<QProgressBar> FProgressBar;
};
