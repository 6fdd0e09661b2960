#include "components/ui/evbuttonedit.h"

#include "components/ui/eveditbutton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

TEvButtonEdit::TEvButtonEdit(QPixmap (*defaultGlyph)(), QWidget* parent) : QLineEdit(parent), m_defaultGlyph(defaultGlyph)
{
    m_background = new QWidget(this);
    m_background->setAutoFillBackground(true);
    m_button = new TEvEditButton(m_background);
    m_button->setGlyph(m_defaultGlyph());
    connect(m_button, &QToolButton::clicked, this, &TEvButtonEdit::clickButton);
    relayout();
}

void TEvButtonEdit::setGlyph(const QPixmap& pm)
{
    m_button->setGlyph(pm.isNull() ? m_defaultGlyph() : pm);
}

QString TEvButtonEdit::HintBtn() const
{
    return m_button->toolTip();
}
void TEvButtonEdit::setHintBtn(const QString& s)
{
    m_button->setToolTip(s);
}

void TEvButtonEdit::setShowButton(bool b)
{
    m_showButton = b;
    relayout();
}

void TEvButtonEdit::clickButton()
{
    if (!buttonEnabled())
        return;
    if (OnBtnClick)
        OnBtnClick(this);
    else
        showPopup();
}

QColor TEvButtonEdit::disabledTextColor() const
{
    return palette().color(QPalette::Disabled, QPalette::Text);
}

void TEvButtonEdit::paintEvent(QPaintEvent* e)
{
    m_button->setEnabled(buttonEnabled());
    if (hasFocus()) {
        QLineEdit::paintEvent(e);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    const QMargins m = textMargins();
    r = r.adjusted(m.left() + 2, m.top(), -m.right() - 2, -m.bottom());
    p.setPen(isEnabled() ? palette().color(QPalette::Text) : disabledTextColor());
    p.setFont(font());
    p.drawText(r, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, unfocusedText());
}

void TEvButtonEdit::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    relayout();
}

void TEvButtonEdit::relayout()
{
    evLayoutEditButton(this, m_background, m_button, m_showButton);
}
