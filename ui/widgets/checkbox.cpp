// SPDX-License-Identifier: MIT
#include "ui/widgets/checkbox.h"

#include "ui/widgets/indicatoroutline_p.h"
#include "ui/widgets/textfit_p.h"

#include <QKeyEvent>
#include <QStyleOptionButton>

// Forwards toggled as OnClick, so setting the state the box already has raises nothing, and adds
// width fitting, key events and a stronger outline around the base class's own handling.
TCheckBox::TCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, &TCheckBox::OnClick);
}

bool TCheckBox::event(QEvent *event)
{
    // The base class goes first, so that sizeHint already reflects the change when the width is
    // fitted.
    const bool handled = QCheckBox::event(event);
    if (CaptionRoomChanges(event->type()))
        FitWidth(this, sizeHint().width(), m_designWidth);
    return handled;
}

void TCheckBox::keyPressEvent(QKeyEvent *event)
{
    // Tab and Backtab move the focus before any character is made of them.
    const bool navigation = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!navigation && !event->text().isEmpty()) {
        QChar key = event->text().at(0);
        emit OnKeyPress(key);
    }
    // Gets the original event, whatever a handler did to key.
    QCheckBox::keyPressEvent(event);
}

void TCheckBox::initStyleOption(QStyleOptionButton *option) const
{
    QCheckBox::initStyleOption(option);
    StrengthenIndicatorOutline(option->palette, QPalette::Window, QPalette::WindowText);
}
