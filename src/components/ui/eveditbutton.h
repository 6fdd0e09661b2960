#pragma once
// The small button at the right end of the date and number edits, with its background
// window, and the pictures it shows.
#include <QPixmap>
#include <QToolButton>

class TEvEditButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TEvEditButton(QWidget* parent = nullptr);

    // The glyph strip shows 1 to 4 images side by side (up, disabled, down, held).
    void setGlyph(const QPixmap& strip);
    QPixmap glyph() const { return m_glyph; }
    int glyphCount() const;

    static QPixmap calendarGlyph();
    static QPixmap calculatorGlyph();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_glyph;
};

using TEvBtnDBDateEdit = TEvEditButton;
using TEvBtnDateEdit = TEvEditButton;
using TEvBtnDBNumEdit = TEvEditButton;

class QLineEdit;

// Places the background window and the button at the right end of an edit.
void evLayoutEditButton(QLineEdit* edit, QWidget* background, TEvEditButton* button, bool shown);
