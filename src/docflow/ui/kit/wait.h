// Slow work on a background task behind the wait window (or with no window at all), its
// exception shown to the user and its final step run on the user-interface thread.
#pragma once

#include "blockui.h"
#include "progressbar.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class TActivityIndicator;

class TFrmWait final : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmWait(QWidget* parent = nullptr);
    ~TFrmWait() override;

    QLabel* lblTitle = nullptr;
    QLabel* lblSubTitle = nullptr;
    QProgressBar* pbWait = nullptr;
    TActivityIndicator* ActivityIndicator = nullptr;

    // The control in which the window is placed and which stays blocked while it shows.
    void SetBlockControl(QWidget* AControl);
    QWidget* BlockControl() const { return FBlockControl; }
    void ShowBlockUI();
    void Centraliza();
    void SetDoOnDestroy(std::function<void()> f) { FDoOnDestroy = std::move(f); }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> FBlockControl;
    IBlockUI FBlockUI;
    std::function<void()> FDoOnDestroy;
};

class TWait final
{
public:
    // Owns itself once started: it frees itself in the finish step.
    explicit TWait(const QString& ATitle = QString());
    ~TWait();

    TWait& SetTitle(const QString& ATitle);
    TWait& SetSubTitle(const QString& ASubTitle);
    TWait& HideSubTitle();
    TWait& SetWidth(int AWidth);
    TWait& SetAlphaBlendValue(int AValue);
    TWait& SetBlockControl(QWidget* AWinControl);
    TWait& SetMainProcess(std::function<void()> AMainProcedure);
    TWait& SetFinallyProcess(std::function<void()> AFinnalyProcedure);
    TWait& SetShowScreen(bool AValue);
    IProgressBar ProgressBar() const { return FProgressBar; }
    QString Content() const;
    TFrmWait* Form() const { return FWaitForm; }

    // Runs the work; the object must not be used afterwards. Without a block control the window
    // is modal and this returns when the work has ended; otherwise it returns at once.
    void Start(std::function<void()> AProcess = {});

    // Runs f on the user-interface thread and waits for it.
    static void Synchronize(const std::function<void()>& f);

private:
    void ShowWaitForm();
    void Finaliza();

    QPointer<TFrmWait> FWaitForm;
    IProgressBar FProgressBar;
    bool FShowScreen = true;
    std::function<void()> FMainProcess;
    std::function<void()> FFinnalyProcess;
    bool FEmStart = false;
    bool FTerminou = false;
    bool FApagarAoSair = false;
};
