#include "label.h"

#include "accesskeys.h"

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
    // QLabel takes its access key only while it has a buddy.
    setBuddy(control);
}

void TLabel::FitText()
{
    const int needed = fontMetrics().horizontalAdvance(StripAccessKeyMarks(text()));
    if (needed > width())
        resize(needed, height());
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitText();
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
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                          foregroundRole());
}
