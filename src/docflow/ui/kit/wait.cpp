#include "wait.h"

#include "activityindicator.h"
#include "kitbase.h"

#include "app/shared/excecao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QThreadPool>

#include <exception>

// ---- TFrmWait ------------------------------------------------------------------------------

TFrmWait::TFrmWait(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrmWait"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The wait window itself is never disabled by the block it brings.
    kit::SetTag(this, -1);
    kit::PintaPainelEscuro(this);
    setWindowOpacity(150.0 / 255.0);

    ActivityIndicator = new TActivityIndicator(this, 48, Qt::white);
    ActivityIndicator->move(17, 29);

    lblTitle = kit::RotuloPainel(this, QStringLiteral("lblTitle"), QStringLiteral("Title"), QRect(80, 29, 306, 20),
                                 Qt::AlignLeft | Qt::AlignVCenter);
    QFont ft = lblTitle->font();
    ft.setPixelSize(15);
    lblTitle->setFont(ft);

    lblSubTitle = kit::RotuloPainel(this, QStringLiteral("lblSubTitle"), QStringLiteral("Sub Title"), QRect(80, 57, 306, 40),
                                    Qt::AlignLeft | Qt::AlignTop);
    QFont fs = lblSubTitle->font();
    fs.setPixelSize(13);
    lblSubTitle->setFont(fs);

    pbWait = new QProgressBar(this);
    pbWait->setObjectName(QStringLiteral("pbWait"));
    pbWait->setGeometry(0, height() - 5, width(), 5);
    pbWait->setTextVisible(false);
    pbWait->setStyleSheet(QStringLiteral("QProgressBar{border:0;background:white;}"
                                         "QProgressBar::chunk{background:rgb(0,96,96);}"));
    pbWait->hide();
}

TFrmWait::~TFrmWait()
{
    if (FBlockControl)
        FBlockControl->removeEventFilter(this);
    FBlockUI.reset();
    if (FDoOnDestroy)
        FDoOnDestroy();
}

void TFrmWait::SetBlockControl(QWidget* AControl)
{
    FBlockControl = AControl;
}

void TFrmWait::ShowBlockUI()
{
    if (!FBlockControl)
        return;
    FBlockUI = TBlockUI::New(FBlockControl);
    FBlockControl->installEventFilter(this);
}

void TFrmWait::Centraliza()
{
    if (FBlockControl && parentWidget() == FBlockControl) {
        move((FBlockControl->width() - width()) / 2, (FBlockControl->height() - height()) / 2);
        return;
    }
    QRect area;
    if (QWidget* principal = kit::FormPrincipal())
        area = principal->frameGeometry();
    else if (QScreen* tela = QGuiApplication::primaryScreen())
        area = tela->availableGeometry();
    if (area.isValid())
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void TFrmWait::reject()
{
    // The window goes with the work, not with Esc.
}

void TFrmWait::closeEvent(QCloseEvent* e)
{
    e->ignore();
}

bool TFrmWait::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FBlockControl && event->type() == QEvent::Resize) {
        Centraliza();
        raise();
    }
    return QDialog::eventFilter(watched, event);
}

// ---- TWait ---------------------------------------------------------------------------------

TWait::TWait(const QString& ATitle)
{
    kit::ExecutaNaInterface([this] {
        FWaitForm = new TFrmWait(kit::FormPrincipal());
        FWaitForm->lblSubTitle->clear();
        FProgressBar = TProgressBarDefault::New(FWaitForm->pbWait);
    });
    FShowScreen = true;
    SetTitle(ATitle);
}

TWait::~TWait()
{
    FProgressBar.reset();
    kit::ExecutaNaInterface([this] {
        if (FWaitForm) {
            TFrmWait* f = FWaitForm;
            FWaitForm = nullptr;
            f->SetDoOnDestroy({});
            delete f;
        }
    });
}

TWait& TWait::SetTitle(const QString& ATitle)
{
    kit::ExecutaNaInterface([&] {
        if (FWaitForm) {
            FWaitForm->lblTitle->setText(ATitle);
            FWaitForm->lblTitle->repaint();
        }
    });
    return *this;
}

TWait& TWait::SetSubTitle(const QString& ASubTitle)
{
    kit::ExecutaNaInterface([&] {
        if (!FWaitForm)
            return;
        FWaitForm->lblSubTitle->setText(ASubTitle);
        FWaitForm->lblSubTitle->show();
        QFont f = FWaitForm->lblTitle->font();
        f.setPointSize(11);
        FWaitForm->lblTitle->setFont(f);
        FWaitForm->lblTitle->resize(FWaitForm->lblTitle->width(), 20);
        FWaitForm->lblSubTitle->repaint();
    });
    return *this;
}

TWait& TWait::HideSubTitle()
{
    kit::ExecutaNaInterface([&] {
        if (!FWaitForm)
            return;
        FWaitForm->lblSubTitle->hide();
        QFont f = FWaitForm->lblTitle->font();
        f.setPointSize(12);
        FWaitForm->lblTitle->setFont(f);
        FWaitForm->lblTitle->resize(FWaitForm->lblTitle->width(), 48);
    });
    return *this;
}

TWait& TWait::SetWidth(int AWidth)
{
    kit::ExecutaNaInterface([&] {
        if (!FWaitForm)
            return;
        const int diferenca = AWidth - FWaitForm->width();
        FWaitForm->setFixedWidth(AWidth);
        FWaitForm->move(FWaitForm->x() - diferenca / 2, FWaitForm->y());
        FWaitForm->pbWait->setGeometry(0, FWaitForm->height() - 5, AWidth, 5);
    });
    return *this;
}

TWait& TWait::SetAlphaBlendValue(int AValue)
{
    kit::ExecutaNaInterface([&] {
        if (FWaitForm)
            FWaitForm->setWindowOpacity(qBound(0, AValue, 255) / 255.0);
    });
    return *this;
}

TWait& TWait::SetBlockControl(QWidget* AWinControl)
{
    kit::ExecutaNaInterface([&] {
        if (FWaitForm)
            FWaitForm->SetBlockControl(AWinControl);
    });
    return *this;
}

TWait& TWait::SetMainProcess(std::function<void()> AMainProcedure)
{
    FMainProcess = std::move(AMainProcedure);
    return *this;
}

TWait& TWait::SetFinallyProcess(std::function<void()> AFinnalyProcedure)
{
    FFinnalyProcess = std::move(AFinnalyProcedure);
    return *this;
}

TWait& TWait::SetShowScreen(bool AValue)
{
    FShowScreen = AValue;
    return *this;
}

QString TWait::Content() const
{
    QString t;
    kit::ExecutaNaInterface([&] {
        if (FWaitForm)
            t = FWaitForm->lblTitle->text();
    });
    return t;
}

void TWait::Synchronize(const std::function<void()>& f)
{
    kit::ExecutaNaInterface(f);
}

void TWait::Start(std::function<void()> AProcess)
{
    std::function<void()> corpo = FMainProcess ? FMainProcess : std::move(AProcess);
    FEmStart = true;
    QThreadPool::globalInstance()->start([this, corpo] {
        std::exception_ptr erro;
        try {
            if (corpo)
                corpo();
        } catch (...) {
            // every failure of the work reaches the user; none is left on the pool thread
            erro = std::current_exception();
        }
        kit::ExecutaNaInterface([this, erro] {
            if (erro)
                TrataExcecao(erro);
            Finaliza();
        });
    });
    if (FShowScreen)
        ShowWaitForm();
    FEmStart = false;
    if (FApagarAoSair)
        delete this;
}

void TWait::ShowWaitForm()
{
    TFrmWait* f = FWaitForm;
    if (!f)
        return;
    if (f->lblSubTitle->text().isEmpty())
        HideSubTitle();
    if (QWidget* controle = f->BlockControl()) {
        f->setParent(controle, Qt::Widget);
        f->SetDoOnDestroy([this] { FWaitForm = nullptr; });
        f->ShowBlockUI();
        f->Centraliza();
        f->show();
        f->raise();
        f->ActivityIndicator->setAnimate(true);
        QCoreApplication::processEvents();
        return;
    }
    f->setWindowModality(Qt::ApplicationModal);
    f->Centraliza();
    f->ActivityIndicator->setAnimate(true);
    QPointer<TFrmWait> janela = f;
    if (!FTerminou)
        f->exec();
    delete janela.data();
}

void TWait::Finaliza()
{
    FTerminou = true;
    if (FShowScreen && FWaitForm) {
        TFrmWait* f = FWaitForm;
        FWaitForm = nullptr;
        f->SetDoOnDestroy({});
        if (f->BlockControl() && f->parentWidget() == f->BlockControl()) {
            delete f;
        } else {
            // ends the modal loop of Start, which then frees the window
            f->done(QDialog::Accepted);
            if (!FEmStart)
                delete f;
        }
    }
    if (FFinnalyProcess) {
        try {
            FFinnalyProcess();
        } catch (...) {
            TrataExcecao(std::current_exception());
        }
    }
    if (FEmStart)
        FApagarAoSair = true;
    else
        delete this;
}
