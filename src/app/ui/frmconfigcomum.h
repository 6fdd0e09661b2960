#pragma once
// What the settings screens and the manual-entry list share: the 25-pixel title bar with its
// gradient, the look of their bottom buttons, the control tag, and the Enter / arrow moves
// between boxes.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

class QAbstractButton;

namespace orvek::app::ui {

// Title bar: vertical gradient from $A7A653 to black, white bold text.
class TituloGradiente : public QWidget
{
    Q_OBJECT
public:
    explicit TituloGradiente(const QString& texto, QWidget* parent = nullptr);
    QString texto() const { return m_label->text(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* m_label;
};

// A bottom-bar button of the settings screens (91 x 35, frame $743C00, face $F0F4F4, hand cursor).
QPushButton* BotaoConfig(const QString& texto, QWidget* parent, int tag = 2);

// The control's tag (the program's marks 2, 55, 77, 99); 0 when none.
int TagDe(const QWidget* w);
void DefineTag(QWidget* w, int tag);

// Enter or Down moves the focus to the next control in tab order, Up to the previous one.
void InstalaNavegacaoSetas(QWidget* box);

} // namespace orvek::app::ui
