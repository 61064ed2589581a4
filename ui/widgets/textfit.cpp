// SPDX-License-Identifier: MIT
#include "ui/widgets/textfit_p.h"

#include <QWidget>

#include <algorithm>

namespace {

// Between a widened caption and the sibling it stops at.
constexpr int kSiblingGap = 4;

} // namespace

int RoomToTheRight(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return QWIDGETSIZE_MAX;
    const QRect own = control->geometry();
    // QRect::right() is the last pixel inside, so one is added to make the edge exclusive.
    int right = parent->contentsRect().right() + 1;
    for (const QObject *object : parent->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(object);
        // isVisibleTo() also counts siblings while the window itself is not shown yet; isVisible()
        // would miss them then.
        if (!sibling || sibling == control || sibling->isWindow() || !sibling->isVisibleTo(parent))
            continue;
        const QRect other = sibling->geometry();
        const bool beside = other.top() <= own.bottom() && other.bottom() >= own.top();
        if (beside && other.left() > own.left())
            right = std::min(right, other.left() - kSiblingGap);
    }
    return right - own.left();
}

void FitWidth(QWidget *control, int needed, int &designWidth)
{
    if (designWidth < 0)
        designWidth = control->width();
    // Room below the design width, even negative, is raised to it.
    const int room = std::max(designWidth, RoomToTheRight(control));
    // A smaller need alone never narrows the control; only less room does. Width 100, needed 130
    // and room 120 give 120; needed 60 leaves 100.
    const int width = std::min(std::max(control->width(), needed), room);
    if (width != control->width())
        control->resize(width, control->height());
}
