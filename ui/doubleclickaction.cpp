// SPDX-License-Identifier: MIT
#include "ui/doubleclickaction.h"

#include <QAction>
#include <QMouseEvent>
#include <QWidget>

// Installs itself as an event filter on the watched widget, which is also its parent, and triggers
// the action on a left double-click before passing the event on to the default handling.
TDoubleClickAction::TDoubleClickAction(QWidget *watched, QAction *action)
    : QObject(watched)
    , m_action(action)
{
    watched->installEventFilter(this);
}

bool TDoubleClickAction::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_action
        && m_action->isEnabled())
        m_action->trigger();
    return QObject::eventFilter(watched, event);
}
