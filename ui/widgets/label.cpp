// SPDX-License-Identifier: MIT
#include "ui/widgets/label.h"

#include "ui/widgets/accesskeys.h"
#include "ui/widgets/textfit_p.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString &caption)
{
    setText(caption);
    FitText();
}

void TLabel::SetFocusControl(QWidget *control)
{
    m_focusControl = control;
    UpdateBuddy();
}

void TLabel::SetNamedControl(QWidget *control)
{
    m_namedControl = control;
    UpdateBuddy();
}

void TLabel::UpdateBuddy()
{
    // QLabel takes its access key only while it has a buddy, and the buddy
    // is what accessibility tools take the label to name.
    setBuddy(m_focusControl ? m_focusControl.data() : m_namedControl.data());
}

bool TLabel::event(QEvent *event)
{
    // Without a focus control the access key is taken and does nothing, as
    // when the label has no buddy at all.
    if (event->type() == QEvent::Shortcut && !m_focusControl)
        return true;
    const bool handled = QLabel::event(event);
    if (CaptionRoomChanges(event->type()))
        FitText();
    return handled;
}

int TLabel::TextWidth() const
{
    return fontMetrics().horizontalAdvance(StripAccessKeyMarks(text()));
}

void TLabel::FitText()
{
    FitWidth(this, TextWidth(), m_designWidth);
}


void TLabel::paintEvent(QPaintEvent *)
{
    // QLabel shows the mark literally when the label has no buddy; the marked
    // letter is to be underlined either way.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    int flags = int(alignment()) | Qt::TextSingleLine | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    QRect area = contentsRect();
    const int needed = TextWidth();
    if (needed > area.width() && area.width() > 0) {
        // Condensed to the room it has, never cut.
        painter.translate(area.left(), 0);
        painter.scale(qreal(area.width()) / needed, 1);
        area = QRect(0, area.top(), needed, area.height());
    }
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(),
                          foregroundRole());
}
