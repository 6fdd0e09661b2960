/*
 * Shows a small borderless month calendar for a date edit and writes the chosen date back to it.
 * An open call attaches the edit, which places the form and takes the starting date, and then
 * shows the form. Clicks, arrow keys and the month buttons all change m_active, and FillMonth then
 * derives the caption, the first grid date and the highlighted cell from it. The grid stores no
 * dates: it asks the form for each cell while painting. Double click or Enter runs choose and then
 * closeToEdit, whereas Escape and the close button only close.
 */
#include "components/ui/frmdateedcal.h"

#include "components/ui/edateed.h"
#include "components/ui/edbdate.h"
#include "components/ui/evlocale.h"
#include "components/ui/evpopup.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kColW = 25;
constexpr int kRowH = 15;
// The width is seven 25-pixel columns plus a 2-pixel margin on each side: 175 + 4 = 179. In
// height, 131 less 4 for margins, 1 for spacing and 105 for the grid leaves 21 for the caption
// row, enough for its 18-pixel buttons.
constexpr int kFormW = 179;
constexpr int kFormH = 131;
} // namespace

// The day grid: row 0 holds the weekday names and rows 1 to 6 hold 42 consecutive dates. It keeps
// only the highlighted cell and passes every choice to the form.
class TEvCalendarGrid : public QWidget
{
public:
    explicit TEvCalendarGrid(TFrmDateEdCal* form) : QWidget(form), m_form(form)
    {
        setFixedSize(7 * kColW, 7 * kRowH);
        setFocusPolicy(Qt::StrongFocus);
        const QLocale loc = EvLocale::locale();
        // Sunday first.
        for (int i = 0; i < 7; ++i) {
            // QLocale numbers days from Monday 1 to Sunday 7, so column 0 asks for day 7 and
            // columns 1 to 6 match their own numbers. Some locales end short names with a dot,
            // which is cut to save width.
            QString n = loc.dayName(i == 0 ? 7 : i, QLocale::ShortFormat);
            if (n.endsWith(QLatin1Char('.')))
                n.chop(1);
            m_dayNames << n;
        }
    }

    // The highlighted cell as x = column and y = row, with y from 1 because row 0 is the header.
    // FillMonth sets it.
    QPoint current;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QPalette& pal = palette();
        for (int c = 0; c < 7; ++c) {
            const QRect r(c * kColW, 0, kColW, kRowH);
            p.fillRect(r, pal.color(QPalette::Button));
            p.setPen(pal.color(QPalette::Highlight));
            p.drawText(r, Qt::AlignCenter, m_dayNames.at(c));
        }
        for (int row = 1; row < 7; ++row) {
            for (int c = 0; c < 7; ++c) {
                const QRect r(c * kColW, row * kRowH, kColW, kRowH);
                const QDate d = m_form->cellDate(row, c);
                const bool cur = current == QPoint(c, row);
                p.fillRect(r, cur ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
                QColor text = cur ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text);
                // Days of the neighbouring months are grey. The highlight takes precedence, so its
                // text stays readable on the highlight colour.
                if (!cur && d.month() != m_form->activeDate().month())
                    text = QColor(0x80, 0x80, 0x80);
                p.setPen(text);
                p.drawText(r, Qt::AlignCenter, QString::number(d.day()));
            }
        }
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        EvPopup::dragMove(m_form, e, m_dragFrom);
        // Integer division turns pixels into a cell: x = 60, y = 40 gives column 2, row 2. A press
        // on the header gives row 0 and selects nothing.
        const int c = int(e->position().x()) / kColW;
        const int row = int(e->position().y()) / kRowH;
        if (row >= 1 && row < 7 && c >= 0 && c < 7)
            m_form->StrGridClick(row, c);
    }

    void mouseMoveEvent(QMouseEvent* e) override { EvPopup::dragMove(m_form, e, m_dragFrom); }

    // The first press of a double click has already made the cell's date active, so this only has
    // to accept it.
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            m_form->StrGridDblClick();
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_form->StrGridDblClick();
            return;
        case Qt::Key_Escape:
            // Handling Escape here keeps it from reaching QDialog's own reject, so the focus goes
            // back to the edit as with the close button.
            m_form->closeToEdit();
            return;
        case Qt::Key_Left:
            // Arrows move by real dates, not cells: Right on 31 January gives 1 February, and the
            // grid refills for the new month.
            m_form->setActiveDate(m_form->activeDate().addDays(-1));
            return;
        case Qt::Key_Right:
            m_form->setActiveDate(m_form->activeDate().addDays(1));
            return;
        case Qt::Key_Up:
            m_form->setActiveDate(m_form->activeDate().addDays(-7));
            return;
        case Qt::Key_Down:
            m_form->setActiveDate(m_form->activeDate().addDays(7));
            return;
        default:
            QWidget::keyPressEvent(e);
        }
    }

private:
    TFrmDateEdCal* m_form;
    QStringList m_dayNames;
    // Drag state for the grid alone; the form keeps its own m_dragFrom for drags on the month
    // caption.
    QPoint m_dragFrom;
};

TFrmDateEdCal::TFrmDateEdCal(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(kFormW, kFormH);
    // The grid's 25 x 15 cells are sized for an 8-point font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(1);
    auto* top = new QWidget(this);
    auto* h = new QHBoxLayout(top);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    m_panMonth = new QLabel(top);
    m_panMonth->setObjectName(QStringLiteral("PanMonth"));
    // A label does not fill its background by default, and the colours set in setPanelActive would
    // not show without this.
    m_panMonth->setAutoFillBackground(true);
    m_panMonth->setContentsMargins(4, 0, 0, 0);
    QFont bold = m_panMonth->font();
    bold.setBold(true);
    m_panMonth->setFont(bold);
    m_panMonth->installEventFilter(this);
    h->addWidget(m_panMonth, 1);
    auto mkBtn = [top, h](const QString& name, Qt::ArrowType arrow, const QString& text) {
        auto* b = new QToolButton(top);
        b->setObjectName(name);
        // The buttons never take focus, so the arrow keys keep working in the grid after a click
        // on them.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 18);
        if (arrow != Qt::NoArrow)
            b->setArrowType(arrow);
        else
            b->setText(text);
        h->addWidget(b);
        return b;
    };
    m_btnPrev = mkBtn(QStringLiteral("UpDownMonthPrev"), Qt::LeftArrow, QString());
    m_btnNext = mkBtn(QStringLiteral("UpDownMonthNext"), Qt::RightArrow, QString());
    m_btnClose = mkBtn(QStringLiteral("BtnClose"), Qt::NoArrow, QStringLiteral("×"));
    connect(m_btnPrev, &QToolButton::clicked, this, [this] { UpDownMonthClick(-1, QApplication::keyboardModifiers()); });
    connect(m_btnNext, &QToolButton::clicked, this, [this] { UpDownMonthClick(1, QApplication::keyboardModifiers()); });
    connect(m_btnClose, &QToolButton::clicked, this, &TFrmDateEdCal::closeToEdit);
    outer->addWidget(top);
    m_grid = new TEvCalendarGrid(this);
    m_grid->setObjectName(QStringLiteral("StrGrid"));
    outer->addWidget(m_grid);
    // FillMonth reads m_active and writes to both the caption and the grid, so all three must be
    // set up before it runs.
    m_active = EvLocale::today();
    setPanelActive(false);
    FillMonth();
}

TFrmDateEdCal* TFrmDateEdCal::instance()
{
    // One form is shared by all callers. The QPointer turns null if the form is deleted, and the
    // next call then builds a new one.
    static QPointer<TFrmDateEdCal> form;
    if (!form) {
        form = new TFrmDateEdCal();
    }
    return form;
}

TFrmDBDateEdCal* TFrmDBDateEdCal::instance()
{
    // A separate static from the base class's, so the two kinds of calendar never share a form.
    static QPointer<TFrmDBDateEdCal> form;
    if (!form)
        form = new TFrmDBDateEdCal();
    return form;
}

QPoint TFrmDateEdCal::placeFor(const QRect& e, const QSize& form, const QRect& desktop)
{
    return EvPopup::placeFor(e, form, desktop, QSize(kFormW, kFormH));
}

// Binds the form to an edit, which must not be null, before it is shown. An empty edit starts at
// today, without anything being written to the edit.
void TFrmDateEdCal::attach(TEvDateEditBase* edit)
{
    m_edit = edit;
    move(placeFor(EvPopup::onScreen(edit), size(), EvPopup::desktopOf(edit)));
    m_active = edit->DateEmpty() ? EvLocale::today() : edit->Date();
    FillMonth();
}

void TFrmDateEdCal::open(TEvDateEditBase* edit)
{
    attach(edit);
    // exec() runs a modal loop, so this returns only after the calendar has closed.
    exec();
}

void TFrmDBDateEdCal::open(TEvDateEditBase* edit)
{
    attach(edit);
    EvPopup::showActive(this);
}

void TFrmDateEdCal::FillMonth()
{
    // The grid starts on the Sunday on or before the 1st. For 15 May 2024, the 1st is a Wednesday
    // (3), so m_start is 28 April; a 1st on a Sunday gives 7 % 7 = 0 and sits in column 0.
    const QDate first(m_active.year(), m_active.month(), 1);
    // dayOfWeek: Monday 1 .. Sunday 7; the grid starts on Sunday.
    m_start = first.addDays(-(first.dayOfWeek() % 7));
    QString cap = EvLocale::locale().monthName(m_active.month(), QLocale::LongFormat) + QLatin1Char('/')
                  + QString::number(m_active.year());
    // Some locales write month names in lower case. Only a plain a to z initial is raised, as in
    // "maio/2024" to "Maio/2024".
    if (!cap.isEmpty() && cap.at(0) >= u'a' && cap.at(0) <= u'z')
        cap[0] = cap.at(0).toUpper();
    m_panMonth->setText(cap);
    // Continuing with 15 May 2024, the offset is 17 days, giving column 3 and row 17 / 7 + 1 = 3.
    // The largest offset is 6 + 30 = 36, which lands in row 6, so six weeks hold every month.
    const qint64 off = m_start.daysTo(m_active);
    m_grid->current = QPoint(int(off % 7), int(off / 7) + 1);
    m_grid->update();
}

QString TFrmDateEdCal::monthCaption() const
{
    return m_panMonth->text();
}

QDate TFrmDateEdCal::cellDate(int row, int col) const
{
    // The inverse of the cell calculation in FillMonth: row 3, column 3 is m_start plus 17 days.
    // The row counts from 1.
    return m_start.addDays((row - 1) * 7 + col);
}

QPoint TFrmDateEdCal::currentCell() const
{
    return m_grid->current;
}

void TFrmDateEdCal::setActiveDate(const QDate& d)
{
    // An invalid date leaves the calendar as it was, since FillMonth needs a real year and month.
    if (!d.isValid())
        return;
    m_active = d;
    FillMonth();
}

void TFrmDateEdCal::StrGridClick(int row, int col)
{
    setActiveDate(cellDate(row, col));
}

// Moves by one month, by one year with Shift or by ten years with Ctrl; Shift wins when both are
// held. December forward becomes January of the next year.
void TFrmDateEdCal::UpDownMonthClick(int step, Qt::KeyboardModifiers mods)
{
    int y = m_active.year(), m = m_active.month();
    if (mods & Qt::ShiftModifier) {
        y += step;
    } else if (mods & Qt::ControlModifier) {
        y += 10 * step;
    } else {
        m += step;
        if (m > 12) {
            m = 1;
            ++y;
        } else if (m < 1) {
            m = 12;
            --y;
        }
    }
    // The day is cut to the length of the new month, so 31 March forward gives 30 April. The old
    // day is not remembered: going back gives 30 March.
    const int d = qMin(m_active.day(), TEvDateEditBase::daysInMonth(m, y));
    m_active = QDate(y, m, d);
    FillMonth();
}

void TFrmDateEdCal::StrGridDblClick()
{
    choose();
    closeToEdit();
}

void TFrmDateEdCal::closeToEdit()
{
    close();
    // Hand the activation back explicitly: a window manager need not return it to the edit.
    if (m_edit)
        EvPopup::giveBackFocus(m_edit);
}

// Writes the date only when the attached edit is a TEvDateEdit; for another type, or with no edit,
// the cast gives null and nothing happens.
void TFrmDateEdCal::choose()
{
    if (auto* e = qobject_cast<TEvDateEdit*>(m_edit.data())) {
        e->setDate(m_active);
        e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
    }
}

void TFrmDBDateEdCal::choose()
{
    // The database edit receives the date through takeCalendarDate instead of setDate, and focus
    // is left to closeToEdit.
    if (auto* e = qobject_cast<TEvDBDateEdit*>(m_edit.data()))
        e->takeCalendarDate(activeDate());
}

void TFrmDateEdCal::setPanelActive(bool active)
{
    QPalette pal = m_panMonth->palette();
    if (active) {
        pal.setColor(QPalette::Window, QColor(43, 68, 83));
        pal.setColor(QPalette::WindowText, Qt::white);
    } else {
        pal.setColor(QPalette::Window, QColor(0xBF, 0xCD, 0xDB));
        pal.setColor(QPalette::WindowText, QColor(0x43, 0x4E, 0x54));
    }
    m_panMonth->setPalette(pal);
}

// Follows window activation: the caption changes colour, and the grid takes the focus so that keys
// work at once.
bool TFrmDateEdCal::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        setPanelActive(true);
        m_grid->setFocus();
    } else if (e->type() == QEvent::WindowDeactivate) {
        setPanelActive(false);
        // Auto-hide uses plain close(), not closeToEdit, so the focus is not pulled back from the
        // window the user has moved to. A form already hidden is not closed again.
        if (m_edit && m_edit->AutoHideCalendar() && isVisible())
            close();
    }
    return QDialog::event(e);
}

// Sees the caption's events because the constructor installed the form as its filter. The result
// comes from QDialog, so handling a drag does not by itself swallow the event.
bool TFrmDateEdCal::eventFilter(QObject* o, QEvent* e)
{
    // Dragging the month panel moves the borderless form.
    if (o == m_panMonth)
        EvPopup::dragMove(this, e, m_dragFrom);
    return QDialog::eventFilter(o, e);
}
