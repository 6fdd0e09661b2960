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

int TProgressBarDefault::Max() const { return FProgressBar ? FProgressBar->maximum() : 0; }

int TProgressBarDefault::Position() const { return FProgressBar ? FProgressBar->value() : 0; }

IProgressBarContract& TProgressBarDefault::SetMax(int Value)
{
    kit::ExecutaNaInterface([&] {
        if (!FProgressBar)
            return;
        FProgressBar->setMaximum(Value);
        FProgressBar->repaint();
    });
    return *this;
}

IProgressBarContract& TProgressBarDefault::Step(int Value)
{
    kit::ExecutaNaInterface([&] {
        if (!FProgressBar)
            return;
        if (FProgressBar->isHidden())
            FProgressBar->show();
        FProgressBar->setValue(FProgressBar->value() + Value);
        FProgressBar->repaint();
    });
    return *this;
}

IProgressBarContract& TProgressBarDefault::SetPosition(int Value)
{
    kit::ExecutaNaInterface([&] {
        if (!FProgressBar)
            return;
        FProgressBar->setValue(Value);
        FProgressBar->repaint();
    });
    return *this;
}

IProgressBarContract& TProgressBarDefault::Show()
{
    kit::ExecutaNaInterface([&] {
        if (FProgressBar) {
            FProgressBar->show();
            FProgressBar->repaint();
        }
    });
    return *this;
}

IProgressBarContract& TProgressBarDefault::Hide()
{
    kit::ExecutaNaInterface([&] {
        if (FProgressBar) {
            FProgressBar->hide();
            FProgressBar->repaint();
        }
    });
    return *this;
}
