#include "progressbar.h"

#include "kitbase.h"

IProgressBar TProgressBarDefault::New(QProgressBar* AProgressBar)
{
    return std::make_shared<TProgressBarDefault>(AProgressBar);
}

TProgressBarDefault::TProgressBarDefault(QProgressBar* AProgressBar) : FProgressBar(AProgressBar)
{
    kit::ExecutaNaInterface([this] {
        if (FProgressBar)
            FProgressBar->setValue(0);
    });
}

int TProgressBarDefault::Max() const
{
    return FProgressBar ? FProgressBar->maximum() : 0;
}

int TProgressBarDefault::Position() const
{
    return FProgressBar ? FProgressBar->value() : 0;
}

IProgressBarContract& TProgressBarDefault::naBarra(const std::function<void(QProgressBar&)>& f)
{
    kit::ExecutaNaInterface([&] {
        if (!FProgressBar)
            return;
        f(*FProgressBar);
        FProgressBar->repaint();
    });
    return *this;
}

IProgressBarContract& TProgressBarDefault::SetMax(int Value)
{
    return naBarra([Value](QProgressBar& b) { b.setMaximum(Value); });
}

IProgressBarContract& TProgressBarDefault::Step(int Value)
{
    return naBarra([Value](QProgressBar& b) {
        if (b.isHidden())
            b.show();
        b.setValue(b.value() + Value);
    });
}

IProgressBarContract& TProgressBarDefault::SetPosition(int Value)
{
    return naBarra([Value](QProgressBar& b) { b.setValue(Value); });
}

IProgressBarContract& TProgressBarDefault::Show()
{
    return naBarra([](QProgressBar& b) { b.show(); });
}

IProgressBarContract& TProgressBarDefault::Hide()
{
    return naBarra([](QProgressBar& b) { b.hide(); });
}
