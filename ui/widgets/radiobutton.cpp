// SPDX-License-Identifier: MIT
#include "ui/widgets/radiobutton.h"

#include "ui/widgets/indicatoroutline_p.h"
#include "ui/widgets/textfit_p.h"

#include <QStyleOptionButton>

TRadioButton::TRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
    // Qt unselects the other auto-exclusive buttons before it reports the
    // new one as checked.
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            emit OnClick();
    });
}

bool TRadioButton::event(QEvent *event)
{
    const bool handled = QRadioButton::event(event);
    if (CaptionRoomChanges(event->type()))
        FitWidth(this, sizeHint().width(), m_designWidth);
    return handled;
}

void TRadioButton::initStyleOption(QStyleOptionButton *option) const
{
    QRadioButton::initStyleOption(option);
    StrengthenIndicatorOutline(option->palette, QPalette::Window, QPalette::WindowText);
}
