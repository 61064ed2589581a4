#pragma once

// The rules the formatted edit and the combo box follow alike: when Enter
// moves on to the next control, which focus changes enter or leave a
// control, and the palette that system colours are resolved against.

#include "dsColors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

// Whether Enter moves the focus on, with the control's option for it set. A
// control that is a window of its own has no form to move within. The
// control moves on before its own Enter handling (commit, OnReturn), so that
// its exit has run and OnReturn finds the focus already moved.
inline bool EnterMovesOn(const QWidget &control, bool enterToTab)
{
    return enterToTab && !control.isWindow();
}

// Focus taken for a moment by a popup (a context menu, the open list of a
// combo box) or by the menu bar: the control is not left, and getting the
// focus back is no new entry.
inline bool IsPassingFocusChange(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

// Whether a focus-in enters the control, given whether it counts as entered
// already. The window coming back to the front gives the focus back to a
// control that never left.
inline bool IsEntry(Qt::FocusReason reason, bool entered)
{
    return !entered && !IsPassingFocusChange(reason);
}

// Whether a focus-out leaves an entered control. The window losing
// activation leaves the focus where it is.
inline bool IsExit(Qt::FocusReason reason, bool entered)
{
    return entered && !IsPassingFocusChange(reason) && reason != Qt::ActiveWindowFocusReason;
}

// The palette a control's system colours are resolved against: the one the
// control would have without its colour rule, which overwrites the Base role
// of its own. That is its parent's, so that a window or a container with a
// palette of its own reaches the pack's controls as it reaches every Qt
// widget inside it; the application's for a control without a parent.
inline QPalette SurroundingPalette(const QWidget &control)
{
    const QWidget *parent = control.parentWidget();
    return parent ? parent->palette() : QApplication::palette(&control);
}

// The colour to paint for `color`, system colours taken from the control's
// surroundings.
inline QColor ResolveColor(TColor color, const QWidget &control)
{
    return (color & clSystemColor) == 0 ? ColorToQColor(color)
                                        : ColorToQColor(color, SurroundingPalette(control));
}
