#pragma once
// What the date and number edits share: the small button at the right end with its background
// window, what a click on it does, and the painting of the unfocused edit, which shows a text
// of each edit's own choosing.
#include <QLineEdit>
#include <QPixmap>
#include <functional>

class TEvEditButton;

class TEvButtonEdit : public QLineEdit
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    void setGlyph(const QPixmap& pm); // a null picture reloads the edit's own picture
    QString HintBtn() const;
    void setHintBtn(const QString& s);
    bool ShowButton() const { return m_showButton; }
    void setShowButton(bool b);

    TNotifyEvent OnBtnClick; // replaces the edit's pop-up when set
    void clickButton();

protected:
    TEvButtonEdit(QPixmap (*defaultGlyph)(), QWidget* parent);

    virtual bool buttonEnabled() const = 0;
    // The pop-up of the edit (calendar, calculator).
    virtual void showPopup() = 0;
    // What the unfocused edit shows, and its colour while disabled.
    virtual QString unfocusedText() const = 0;
    virtual QColor disabledTextColor() const;

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void relayout();
    TEvEditButton* editButton() const { return m_button; }

    bool m_focused = false;

private:
    QPixmap (*m_defaultGlyph)();
    bool m_showButton = false;
    QWidget* m_background = nullptr;
    TEvEditButton* m_button = nullptr;
};
