/*
 * Builds a small four-operation calculator window and carries its result back to a numeric edit.
 * Digits collect as text in FLastEnter, while FValBuffer holds the running value and FOperator the
 * operation waiting for its second number. An operator or equals lets apply combine the two and
 * show2 display the outcome; FEnterChanged tells whether a number was entered since the last
 * operator. One form serves one edit after another, so open resets this state before loading a new
 * value.
 */
#include "components/ui/frmdbnumedcalc.h"

#include "components/ui/edbnum.h"
#include "components/ui/evlocale.h"
#include "components/ui/evpopup.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr int kFormW = 137;
constexpr int kFormH = 205;
// These characters are both button captions and operator codes. BtnBaseOpClick must be given them
// and not the keyboard's * and /, which apply would ignore.
const QChar kMul(u'\u00D7');
const QChar kDiv(u'\u00F7');
} // namespace

TFrmDBNumEdCalc::TFrmDBNumEdCalc(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Calculadora"));
    setFixedSize(123, 166);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(3, 3, 3, 3);
    v->setSpacing(3);
    m_panel = this;
    PanDisplay = new QLabel(QStringLiteral("0"), this);
    PanDisplay->setObjectName(QStringLiteral("PanDisplay"));
    PanDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PanDisplay->setFrameShape(QFrame::Panel);
    PanDisplay->setFrameShadow(QFrame::Sunken);
    PanDisplay->setAutoFillBackground(true);
    PanDisplay->setBackgroundRole(QPalette::Base);
    PanDisplay->setFixedHeight(20);
    QFont bold = PanDisplay->font();
    bold.setBold(true);
    PanDisplay->setFont(bold);
    PanDisplay->installEventFilter(this);
    v->addWidget(PanDisplay);

    auto* grid = new QGridLayout();
    grid->setSpacing(2);
    const QChar sep = EvLocale::decimalSeparator();
    struct B
    {
        const char* name;
        QString text;
        int row, col;
    };
    const B buttons[] = {
        {"BtnCE", QStringLiteral("CE"), 0, 0},  {"BtnC", QStringLiteral("C"), 0, 1},   {"BtnSgn", QStringLiteral("±"), 0, 2},
        {"BtnPerc", QStringLiteral("%"), 0, 3}, {"Btn7", QStringLiteral("7"), 1, 0},   {"Btn8", QStringLiteral("8"), 1, 1},
        {"Btn9", QStringLiteral("9"), 1, 2},    {"BtnMult", QString(kMul), 1, 3},      {"Btn4", QStringLiteral("4"), 2, 0},
        {"Btn5", QStringLiteral("5"), 2, 1},    {"Btn6", QStringLiteral("6"), 2, 2},   {"BtnDiv", QString(kDiv), 2, 3},
        {"Btn1", QStringLiteral("1"), 3, 0},    {"Btn2", QStringLiteral("2"), 3, 1},   {"Btn3", QStringLiteral("3"), 3, 2},
        {"BtnSub", QStringLiteral("-"), 3, 3},  {"Btn0", QStringLiteral("0"), 4, 0},   {"BtnSep", QString(sep), 4, 1},
        {"BtnRes", QStringLiteral("="), 4, 2},  {"BtnAdd", QStringLiteral("+"), 4, 3},
    };
    for (const B& b : buttons) {
        auto* btn = new QPushButton(b.text, this);
        const QString name = QString::fromLatin1(b.name);
        btn->setObjectName(name);
        // Without focus on the buttons, keys typed after a click still reach keyPressEvent.
        btn->setFocusPolicy(Qt::NoFocus);
        btn->setFixedSize(27, 20);
        if (name == QLatin1String("BtnCE") || name == QLatin1String("BtnC"))
            btn->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
        else if (name == QLatin1String("BtnRes"))
            btn->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold"));
        grid->addWidget(btn, b.row, b.col);
        // b is captured by copy because the buttons array dies with the constructor. A digit
        // button has a four-character name ending in a digit: Btn7 passes, while BtnC has the
        // length but ends in a letter.
        connect(btn, &QPushButton::clicked, this, [this, name, b] {
            if (name == QLatin1String("BtnSep") || (name.size() == 4 && name.at(3).isDigit()))
                BtnNumClick(b.text.at(0));
            else if (name == QLatin1String("BtnAdd"))
                BtnBaseOpClick(u'+');
            else if (name == QLatin1String("BtnSub"))
                BtnBaseOpClick(u'-');
            else if (name == QLatin1String("BtnMult"))
                BtnBaseOpClick(kMul);
            else if (name == QLatin1String("BtnDiv"))
                BtnBaseOpClick(kDiv);
            else if (name == QLatin1String("BtnRes"))
                BtnResClick();
            else if (name == QLatin1String("BtnCE"))
                BtnCEClick();
            else if (name == QLatin1String("BtnC"))
                BtnCClick();
            else if (name == QLatin1String("BtnSgn"))
                BtnSgnClick();
            else if (name == QLatin1String("BtnPerc"))
                BtnPercClick();
        });
    }
    v->addLayout(grid);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    v->addWidget(line);
    auto* h = new QHBoxLayout();
    h->setSpacing(2);
    auto* cancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    for (QPushButton* b : {cancel, ok}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setFixedHeight(20);
        h->addWidget(b);
    }
    connect(cancel, &QPushButton::clicked, this, &TFrmDBNumEdCalc::BtnCancelClick);
    connect(ok, &QPushButton::clicked, this, &TFrmDBNumEdCalc::BtnOKClick);
    v->addLayout(h);
}

TFrmDBNumEdCalc* TFrmDBNumEdCalc::instance()
{
    static QPointer<TFrmDBNumEdCalc> form;
    if (!form)
        form = new TFrmDBNumEdCalc();
    return form;
}

QPoint TFrmDBNumEdCalc::placeFor(const QRect& e, const QSize& form, const QRect& desktop)
{
    return EvPopup::placeFor(e, form, desktop, QSize(kFormW, kFormH));
}

void TFrmDBNumEdCalc::open(TEvDBNumEdit* edit)
{
    m_edit = edit;
    move(placeFor(EvPopup::onScreen(edit), frameGeometry().size(), EvPopup::desktopOf(edit)));
    // Reset zeroes FValBuffer, so the edit's value has to be loaded after it. FLastEnter stays
    // empty, which lets an operator pressed first work on that value: 50, then + 5 =, gives 55.
    Reset();
    FValBuffer = edit->Value();
    setDisplay(TEvDBNumEdit::plainNotation(FValBuffer));
    EvPopup::showActive(this);
}

QString TFrmDBNumEdCalc::display() const
{
    return PanDisplay->text();
}

void TFrmDBNumEdCalc::setDisplay(const QString& s)
{
    PanDisplay->setText(s);
}

double TFrmDBNumEdCalc::typed() const
{
    return FLastEnter.isEmpty() ? 0.0 : TEvDBNumEdit::valueOf(FLastEnter);
}

void TFrmDBNumEdCalc::Reset()
{
    FValBuffer = 0;
    FLastEnter.clear();
    FOperator = QChar();
    FEnterChanged = false;
}

// Adds one character to the entry. Comma, point and middle dot become the current decimal
// separator, a second separator is ignored, and the entry stops growing at 14 characters, a
// leading minus included.
void TFrmDBNumEdCalc::BtnNumClick(QChar c)
{
    const QChar sep = EvLocale::decimalSeparator();
    if (c == u',' || c == u'.' || c == u'\u00B7')
        c = sep;
    if (c == sep && FLastEnter.contains(sep))
        return;
    if (!(c.isDigit() || c == sep) || FLastEnter.size() >= 14)
        return;
    FLastEnter += c;
    FEnterChanged = true;
    setDisplay(FLastEnter);
}

void TFrmDBNumEdCalc::Backspace()
{
    FLastEnter.chop(1);
    setDisplay(FLastEnter.isEmpty() ? QStringLiteral("0") : FLastEnter);
}

void TFrmDBNumEdCalc::apply()
{
    const double x = typed();
    if (FOperator == u'+')
        FValBuffer += x;
    else if (FOperator == u'-')
        FValBuffer -= x;
    else if (FOperator == kMul)
        FValBuffer *= x;
    else if (FOperator == kDiv) {
        if (x == 0) {
            // Reset drops the pending operation, and the "E" displayed afterwards keeps show2 from
            // writing the zeroed FValBuffer over it.
            Reset();
            setDisplay(QStringLiteral("E"));
            return;
        }
        FValBuffer /= x;
    }
}

void TFrmDBNumEdCalc::show2()
{
    if (display() == QLatin1String("E"))
        return;
    // From 1e15 up, in either sign, the result is shown as E, which BtnOKClick does not hand over.
    setDisplay(std::fabs(FValBuffer) >= 1e15 ? QStringLiteral("E") : TEvDBNumEdit::plainNotation(FValBuffer));
}

// Chains operations from left to right without precedence: 2 + 3 × 4 = gives 20, because × first
// applies the waiting + and leaves 5 in FValBuffer. With no number entered since the last
// operator, only the operator is replaced, so 8 + - 3 = gives 5.
void TFrmDBNumEdCalc::BtnBaseOpClick(QChar op)
{
    if (FEnterChanged && !FOperator.isNull()) {
        apply();
        show2();
        FLastEnter.clear();
    } else if (FValBuffer == 0 || !FLastEnter.isEmpty()) {
        FValBuffer = typed();
        FLastEnter.clear();
    }
    FOperator = op;
    FEnterChanged = false;
}

void TFrmDBNumEdCalc::BtnResClick()
{
    // Equals needs both an operator and a second number, so pressing it again does not repeat the
    // operation. The result stays in FValBuffer for the next operator to continue from.
    if (!FEnterChanged || FOperator.isNull())
        return;
    apply();
    show2();
    FLastEnter.clear();
    FOperator = QChar();
    FEnterChanged = false;
}

// Clears the entry, the running value and the operator, where BtnCClick clears the entry alone.
void TFrmDBNumEdCalc::BtnCEClick()
{
    Reset();
    setDisplay(QStringLiteral("0"));
}

void TFrmDBNumEdCalc::BtnCClick()
{
    FLastEnter.clear();
    setDisplay(QStringLiteral("0"));
}

void TFrmDBNumEdCalc::BtnSgnClick()
{
    // The sign goes on the entry when there is one, so 12 becomes -12 and then 12 again; otherwise
    // the running value is negated. A zero with no entry is left alone.
    if (FValBuffer == 0 || !FLastEnter.isEmpty()) {
        if (FLastEnter.isEmpty())
            return;
        if (FLastEnter.startsWith(QLatin1Char('-')))
            FLastEnter.remove(0, 1);
        else
            FLastEnter.prepend(QLatin1Char('-'));
        setDisplay(FLastEnter);
    } else {
        FValBuffer = -FValBuffer;
        show2();
    }
}

void TFrmDBNumEdCalc::BtnPercClick()
{
    if (FLastEnter.isEmpty())
        return;
    // The entry becomes that percentage of the running value and still waits for its operator: 200
    // + 10 % turns the entry into 20, and = gives 220. The cut to 14 characters matches the limit
    // in BtnNumClick.
    FLastEnter = TEvDBNumEdit::plainNotation(typed() / 100 * FValBuffer).left(14);
    setDisplay(FLastEnter);
}

void TFrmDBNumEdCalc::BtnOKClick()
{
    // The edit receives the displayed text, so an operation still waiting is not carried out: 12 +
    // 3 and then OK hands over 3.
    const QString result = display();
    close();
    if (result != QLatin1String("E") && m_edit) {
        m_edit->takeCalculatorText(result);
    } else if (m_edit) {
        EvPopup::giveBackFocus(m_edit);
        m_edit->selectAll();
    }
}

void TFrmDBNumEdCalc::BtnCancelClick()
{
    close();
    if (m_edit)
        EvPopup::giveBackFocus(m_edit);
}

// The base class handler is not called and every key is accepted, so Escape clears the calculator
// instead of closing it, and Enter acts as equals instead of pressing a default button.
void TFrmDBNumEdCalc::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    const int key = e->key();
    if (key == Qt::Key_Backspace) {
        Backspace();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        BtnResClick();
    } else if (key == Qt::Key_Escape) {
        BtnCEClick();
    } else if (t.size() == 1) {
        const QChar c = t.at(0);
        if (c.isDigit() || c == u',' || c == u'.' || c == u'\u00B7' || c == EvLocale::decimalSeparator())
            BtnNumClick(c);
        else if (c == u'+')
            BtnBaseOpClick(u'+');
        else if (c == u'-')
            BtnBaseOpClick(u'-');
        else if (c == u'*')
            BtnBaseOpClick(kMul);
        else if (c == u'/')
            BtnBaseOpClick(kDiv);
        else if (c == u'%')
            BtnPercClick();
        else if (c == u'=')
            BtnResClick();
        else if (c == u'C' || c == u'c')
            BtnCClick();
        else if (c == u'T' || c == u't')
            BtnSgnClick();
        else if (c == u'O' || c == u'o')
            BtnOKClick();
    }
    e->accept();
}

bool TFrmDBNumEdCalc::event(QEvent* e)
{
    // Losing the activation closes the form when the edit asks for it; the isVisible test leaves
    // an already hidden form alone.
    if (e->type() == QEvent::WindowDeactivate && m_edit && m_edit->AutoHideCalculator() && isVisible())
        close();
    return QDialog::event(e);
}

void TFrmDBNumEdCalc::mousePressEvent(QMouseEvent* e)
{
    // A press on the background is passed on as if it came from PanDisplay, because eventFilter
    // moves the form for that object alone.
    eventFilter(PanDisplay, e);
}

void TFrmDBNumEdCalc::mouseMoveEvent(QMouseEvent* e)
{
    eventFilter(PanDisplay, e);
}

bool TFrmDBNumEdCalc::eventFilter(QObject* o, QEvent* e)
{
    // Dragging the display or the background moves the form.
    if (o == PanDisplay)
        EvPopup::dragMove(this, e, m_dragFrom);
    return QDialog::eventFilter(o, e);
}
