#include "app/ui/frmaguarde.h"

#include "components/ui/egauge.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace orvek::app {

TfrmAguardeVista::TfrmAguardeVista(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmAguardeVista"));
    setFixedSize(187, 45);
    setWindowOpacity(220.0 / 255.0);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xF7, 0xF7, 0xF7));
    setPalette(p);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 4, 8, 4);
    lay->setSpacing(2);
    lblCaption = new QLabel(QStringLiteral("Aguarde..."), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont f = lblCaption->font();
    f.setBold(true);
    lblCaption->setFont(f);
    lblCaption->setAlignment(Qt::AlignCenter);
    lay->addWidget(lblCaption);
    PROGRESS = new TEvGauge(this);
    PROGRESS->setObjectName(QStringLiteral("PROGRESS"));
    PROGRESS->setGaugeStyle(TEvGaugeStyle::gsBar);
    PROGRESS->setMinValue(0);
    PROGRESS->setMaxValue(1);
    PROGRESS->setFixedHeight(6);
    lay->addWidget(PROGRESS);
}

void TfrmAguardeVista::showEvent(QShowEvent* e)
{
    PROGRESS->setVisible(PROGRESS->MaxValue() != 1);
    lblCaption->setText(QStringLiteral("Aguarde..."));
    if (QScreen* s = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())) {
        const QRect r = s->availableGeometry();
        move(r.center() - rect().center());
    }
    QWidget::showEvent(e);
}

void TfrmAguardeVista::mostra()
{
    show();
    raise();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace orvek::app
