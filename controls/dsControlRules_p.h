// SPDX-License-Identifier: MIT
#pragma once

// The rules the formatted edit and the combo box follow alike: when Enter
// moves on to the next control, which focus changes enter or leave a
// control, the palette that system colours are resolved against, and the
// text colour that stands out from the background shown.

#include "controls/dsColors.h"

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

// The text colour to paint on `background`. The control's own text colour
// (a design's black, chosen for the light backgrounds it was drawn on) stays
// wherever it reads; where it does not (a dark theme's background, or a
// light locator colour under a dark theme's light text), the surroundings'
// text colour takes over, and where that does not read either, black or
// white.
inline QColor TextColorOn(const QColor &background, const QColor &own, const QColor &surrounding)
{
    // The contrast that text needs to be read with ease.
    constexpr double Readable = 4.5;
    if (ContrastRatio(own, background) >= Readable)
        return own;
    if (ContrastRatio(surrounding, background) >= Readable)
        return surrounding;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}
