// Self-closing notifications (toasts): fade in at the top right of the main form, stay a while
// and fade out; a click hides one at once. Each fade runs on a thread of its own and touches the
// form only through the user-interface thread.
#pragma once

#include <QLabel>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <memory>
#include <mutex>
#include <condition_variable>

class TFrmTimer;

class TTimerThread final : public QThread
{
    Q_OBJECT
public:
    TTimerThread(TFrmTimer* AForm, int ACount);
    // Ends the thread at its next step; it never touches the form afterwards.
    void Para();

protected:
    void run() override;

private:
    bool dorme(int ms);
    // Runs f on the form's thread and waits for it; false when stopped meanwhile.
    bool naInterface(std::function<void()> f);

    TFrmTimer* FForm;
    int FCount;
    std::atomic<bool> FParar{false};
    std::mutex FMutex;
    std::condition_variable FCond;
};

class TFrmTimer final : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmTimer(QWidget* parent = nullptr);
    ~TFrmTimer() override;

    QString Mensagem() const;
    void SetMensagem(const QString& AValue);

    int Alpha() const { return FAlpha.load(); }
    void SetAlpha(int AValue);
    // How long the toast stays at full strength (ms), fixed when it is shown.
    int TempoExibicao() const { return FTempoExibicao; }
    void EsconderPorClique();

    // Toasts placed and standing (starts at 1).
    static int Contagem();

    QLabel* lblMessagem = nullptr;
    QLabel* imgLogoNorvalis = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::atomic<int> FAlpha{0};
    bool FEscondidoPorClique = false;
    int FTempoExibicao = 0;
    TTimerThread* FThread = nullptr;
};

class IDialogTimerContract
{
public:
    virtual ~IDialogTimerContract() = default;
    virtual void Show(const QString& AContent) = 0;
};
using IDialogTimer = std::shared_ptr<IDialogTimerContract>;

class TDialogTimerInfo final : public IDialogTimerContract
{
public:
    static IDialogTimer New() { return std::make_shared<TDialogTimerInfo>(); }
    void Show(const QString& AContent) override;
};

class TDialogTimerWarning final : public IDialogTimerContract
{
public:
    static IDialogTimer New() { return std::make_shared<TDialogTimerWarning>(); }
    void Show(const QString& AContent) override;
};
