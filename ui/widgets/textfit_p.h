// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>

class QWidget;

// Captioned controls (labels, check boxes, radio buttons, groups) keep their
// design width while their caption fits it. With a wider font they widen to
// what the caption needs, into the free room to their right: up to the
// parent's edge (inside its frame), or a little short of the nearest shown
// sibling standing beside them. They never narrow below the design width.

// Widens `control` for a caption needing `needed` pixels, or narrows it back
// towards its design width when the room has become smaller. `designWidth`
// is the control's record of its design width: -1 until the first call,
// which takes the width the control has then.
void FitWidth(QWidget *control, int needed, int &designWidth);

// The events after which a caption may need another width: the window is
// complete (polished, so every sibling bounding the room is there), or the
// font or the style has changed.
inline bool CaptionRoomChanges(QEvent::Type type)
{
    return type == QEvent::Polish || type == QEvent::FontChange || type == QEvent::StyleChange;
}

// The width `control` may take from its left edge without running into its
// parent's frame or a shown sibling beside it.
int RoomToTheRight(const QWidget *control);
