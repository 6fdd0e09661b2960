#pragma once
// The small wait window "Aguarde...": borderless, translucent, centred, with a thin gauge that
// shows only when the caller gives it a range. The caller creates it, shows it (not modal),
// does the long work and frees it.
#include <QWidget>

class QLabel;
class TEvGauge;

namespace orvek::app {

class TfrmAguardeVista : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmAguardeVista(QWidget* parent = nullptr);

    QLabel* lblCaption = nullptr;
    TEvGauge* PROGRESS = nullptr;

    // Shows the window and lets it paint before the caller's work starts.
    void mostra();

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace orvek::app
