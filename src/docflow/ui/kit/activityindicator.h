// A spinning busy indicator (dots turning around a centre).
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

class TActivityIndicator final : public QWidget
{
    Q_OBJECT
public:
    explicit TActivityIndicator(QWidget* parent = nullptr, int lado = 48, QColor cor = Qt::white);

    void setAnimate(bool on);
    bool animate() const { return FTimer.isActive(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QTimer FTimer;
    int FPasso = 0;
    QColor FCor;
};
