#pragma once
// The small wait window "Aguarde...": borderless, translucent, centred, with a thin gauge that
// shows only when the caller gives it a range. The caller creates it, shows it (not modal),
// does the long work and frees it. A window that waits for the user (a report's preview, a
// file dialog, a message) ends the work the box stood for: every wait box then closes, so none
// stays over the window the user has to read or answer.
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
    // Closes every wait box that is open.
    static void fechaAbertas();

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace orvek::app
