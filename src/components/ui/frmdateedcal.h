#pragma once
// The month calendar that drops down from the date edits. One form per edit family,
// created on first use and reused; it serves one edit at a time.
#include <QDate>
#include <QDialog>
#include <QPointer>

class QLabel;
class QToolButton;
class TEvDateEditBase;
class TEvCalendarGrid;

class TFrmDateEdCal : public QDialog
{
    Q_OBJECT
public:
    static TFrmDateEdCal* instance();

    // Positions the form under (or over) the edit, takes its date (today when empty),
    // fills the month and shows it: modal for the plain edit.
    virtual void open(TEvDateEditBase* edit);

    QDate activeDate() const { return m_active; }
    void setActiveDate(const QDate& d); // refills when the month changes
    QString monthCaption() const;
    // The 42 days shown, row by row from the Sunday on or before the 1st.
    QDate cellDate(int row, int col) const;
    QPoint currentCell() const;
    TEvDateEditBase* edit() const { return m_edit; }

    // Arrow of the month up-down: step +1 or -1; Shift moves years, Ctrl ten years.
    void UpDownMonthClick(int step, Qt::KeyboardModifiers mods);
    void StrGridClick(int row, int col);
    // Hands the active date to the edit and closes.
    void StrGridDblClick();
    // Closes and gives the activation and focus back to the edit (choice, Escape, close button).
    void closeToEdit();
    QLabel* PanMonth() const { return m_panMonth; }

    // Where the form goes for an edit at screen position (x, y) with the given sizes.
    static QPoint placeFor(const QRect& editOnScreen, const QSize& form, const QRect& desktop);

protected:
    explicit TFrmDateEdCal(QWidget* parent = nullptr);
    // Takes the edit, moves next to it and shows the month of its date (today when empty).
    void attach(TEvDateEditBase* edit);
    virtual void choose();
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void FillMonth();

    QPointer<TEvDateEditBase> m_edit;

private:
    void setPanelActive(bool active);
    friend class TEvCalendarGrid;

    QDate m_active;
    QDate m_start;
    QLabel* m_panMonth = nullptr;
    QToolButton* m_btnClose = nullptr;
    QToolButton* m_btnPrev = nullptr;
    QToolButton* m_btnNext = nullptr;
    TEvCalendarGrid* m_grid = nullptr;
    QPoint m_dragFrom;
};

// The data-aware family's calendar: shown modeless, it puts the dataset into edit mode
// before handing the date over.
class TFrmDBDateEdCal : public TFrmDateEdCal
{
    Q_OBJECT
public:
    static TFrmDBDateEdCal* instance();
    void open(TEvDateEditBase* edit) override;

protected:
    using TFrmDateEdCal::TFrmDateEdCal;
    void choose() override;
};
