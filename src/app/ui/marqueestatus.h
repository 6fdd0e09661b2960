#pragma once
// A status-bar pane whose text scrolls from right to left and comes back in from the right
// edge. One timer moves a paint offset; it runs only while the pane is shown (a minimised
// window hides it), so an idle program does not repaint.
#include <QFrame>
#include <QString>
#include <QTimer>

namespace orvek::app {

class TMarqueeStatus : public QFrame
{
    Q_OBJECT
public:
    explicit TMarqueeStatus(const QString& texto = {}, QWidget* parent = nullptr);

    QString text() const { return m_texto; }
    void setText(const QString& texto);
    // Milliseconds between two steps.
    int scrollDelay() const { return m_timer.interval(); }
    void setScrollDelay(int ms);
    // Where the text starts, in pixels from the left of the pane's contents.
    int deslocamento() const { return m_x; }
    bool rolando() const { return m_timer.isActive(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void passo();
    void mede();

    QString m_texto;
    QTimer m_timer;
    int m_larguraTexto = 0;
    int m_x = 0;
};

} // namespace orvek::app
