/*
 * Shows toasts that fade in, stand for a while, fade out and delete themselves. mostraToast()
 * builds the window on the interface thread, and its first showEvent() starts a worker that does
 * only the waiting; each opacity change and the final close are posted back to the interface
 * thread. The toast counter is shared by all of them and sets both where a new one is placed and
 * how long it stands. The window's destructor stops the worker and joins it, so the worker never
 * outlives its form.
 */
#include "dialogtimer.h"

#include "kitbase.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSemaphore>
#include <QGuiApplication>

#include <chrono>

namespace {

// Placed toasts + 1; touched only on the user-interface thread.
int g_contagem = 1;

QPixmap logo()
{
    QPixmap p(48, 48);
    // A new pixmap has undefined content, so the corners outside the circle must be cleared.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0, 96, 96));
    g.setPen(QPen(Qt::white, 2));
    g.drawEllipse(QRectF(2, 2, 44, 44));
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(26);
    g.setFont(f);
    g.drawText(QRectF(2, 2, 44, 44), Qt::AlignCenter, QStringLiteral("i"));
    return p;
}

} // namespace

// ---- TTimerThread --------------------------------------------------------------------------

TTimerThread::TTimerThread(TFrmTimer* AForm, int ACount) : FForm(AForm), FCount(ACount) {}

void TTimerThread::Para()
{
    {
        // Setting the flag under the mutex keeps the wake-up from falling between the sleeper's
        // test of the flag and its wait.
        std::lock_guard<std::mutex> g(FMutex);
        FParar = true;
    }
    FCond.notify_all();
}

// Returns true when the full time has passed and false as soon as a stop is requested.
bool TTimerThread::dorme(int ms)
{
    std::unique_lock<std::mutex> g(FMutex);
    return !FCond.wait_for(g, std::chrono::milliseconds(ms), [this] { return FParar.load(); });
}

// Runs f on the interface thread and waits for it; false means the worker must stop. The semaphore
// is shared because the queued call can outlast this wait.
bool TTimerThread::naInterface(std::function<void()> f)
{
    if (FParar)
        return false;
    // The form is the call's context: if it goes first the call is dropped, and the wait below
    // ends with the stop request.
    auto feito = std::make_shared<QSemaphore>(0);
    QMetaObject::invokeMethod(
        FForm,
        [f = std::move(f), feito] {
            f();
            feito->release();
        },
        Qt::QueuedConnection);
    // Waits in slices of 20 ms instead of blocking outright: the destructor may hold the interface
    // thread in wait(), and the queued call would then never run.
    while (!feito->tryAcquire(1, 20))
        if (FParar)
            return false;
    return !FParar;
}

void TTimerThread::run()
{
    TFrmTimer* form = FForm;
    // Steps of 10 every 50 ms take 20 rounds from 0 to 200, about one second; the fade-out mirrors
    // it.
    while (form->Alpha() < 200) {
        if (!dorme(50) || !naInterface([form] { form->SetAlpha(form->Alpha() + 10); }))
            return;
    }
    if (!dorme(FCount * 1000 + 500))
        return;
    while (form->Alpha() != 0) {
        if (!dorme(50) || !naInterface([form] { form->SetAlpha(form->Alpha() - 10); }))
            return;
    }
    // Closing deletes the form, and its destructor joins this thread, so nothing may touch the
    // form after this call.
    naInterface([form] { form->close(); });
}

// ---- TFrmTimer -----------------------------------------------------------------------------

TFrmTimer::TFrmTimer(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("FrmTimer"));
    // Nobody keeps a pointer to a toast, so close() has to free it.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    kit::PintaPainelEscuro(this);

    imgLogoNorvalis = new QLabel(this);
    imgLogoNorvalis->setObjectName(QStringLiteral("imgLogoNorvalis"));
    imgLogoNorvalis->setGeometry(13, 31, 48, 48);
    imgLogoNorvalis->setPixmap(logo());

    lblMessagem = kit::RotuloPainel(this, QStringLiteral("lblMessagem"), QString(), QRect(69, 31, 322, 48),
                                    Qt::AlignLeft | Qt::AlignVCenter);
    QFont f = lblMessagem->font();
    f.setPointSize(10);
    lblMessagem->setFont(f);

    // Fully transparent until the fade brings it in.
    SetAlpha(0);
    lblMessagem->clear();

    // Top right of the main form, below the toasts already standing.
    QRect area;
    bool maximizada = false;
    if (QWidget* principal = kit::FormPrincipal()) {
        area = principal->frameGeometry();
        maximizada = principal->isMaximized();
    } else if (QScreen* tela = QGuiApplication::primaryScreen()) {
        area = tela->availableGeometry();
    }
    const int margem = maximizada ? 17 : 12;
    // The first toast sits 35 pixels below the top. With a counter of 3 and a height of 100, the
    // offset is 35 + 2 * 105 = 245.
    move(area.left() + area.width() - width() - margem, area.top() + 35 + (g_contagem - 1) * (height() + 5));
    ++g_contagem;
}

TFrmTimer::~TFrmTimer()
{
    // A clicked toast has already given up its place, so it must not be counted down twice.
    if (!FEscondidoPorClique)
        --g_contagem;
    // A QThread must not be destroyed while running, so it is stopped and joined before the
    // delete.
    if (FThread) {
        FThread->Para();
        FThread->wait();
        delete FThread;
    }
}

int TFrmTimer::Contagem()
{
    return g_contagem;
}

QString TFrmTimer::Mensagem() const
{
    return lblMessagem->text();
}

void TFrmTimer::SetMensagem(const QString& AValue)
{
    lblMessagem->setText(AValue);
    lblMessagem->repaint();
}

void TFrmTimer::SetAlpha(int AValue)
{
    FAlpha = qBound(0, AValue, 255);
    // The fade's peak of 200 gives an opacity of about 0.78, so a toast stays slightly
    // see-through.
    setWindowOpacity(FAlpha / 255.0);
    update();
}

void TFrmTimer::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Showing the window again must not start a second worker.
    if (FThread)
        return;
    // The constructor has already raised the counter, so a lone toast sees 2 and stands for 2500
    // ms; with one more standing it is 3500 ms.
    FTempoExibicao = g_contagem * 1000 + 500;
    FThread = new TTimerThread(this, g_contagem);
    FThread->start();
}

void TFrmTimer::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    EsconderPorClique();
}

void TFrmTimer::EsconderPorClique()
{
    if (FEscondidoPorClique)
        return;
    // Frees the place at once, without waiting for the destructor; the flag set next tells the
    // destructor so.
    --g_contagem;
    FEscondidoPorClique = true;
    hide();
    close();
}

// ---- TDialogTimerInfo / TDialogTimerWarning ----------------------------------------------------

namespace {

void mostraToast(const QString& texto, const QColor* cor)
{
    // The lambda captures by reference, and cor may point to a local of the caller, so it must
    // finish before this function returns.
    kit::ExecutaNaInterface([&] {
        auto* f = new TFrmTimer(kit::FormPrincipal());
        if (cor) {
            QPalette pal = f->palette();
            pal.setColor(QPalette::Window, *cor);
            f->setPalette(pal);
        }
        f->SetMensagem(texto);
        f->show();
    });
}

} // namespace

void TDialogTimerInfo::Show(const QString& AContent)
{
    mostraToast(AContent, nullptr);
}

void TDialogTimerWarning::Show(const QString& AContent)
{
    const QColor laranja(248, 148, 6);
    mostraToast(AContent, &laranja);
}
