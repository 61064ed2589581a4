// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

// Triggers an action when the widget it watches is double-clicked with the
// left mouse button, as long as the action is enabled. It belongs to the
// widget and leaves every other event to it.
class TDoubleClickAction : public QObject
{
    Q_OBJECT

public:
    TDoubleClickAction(QWidget *watched, QAction *action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QAction> m_action;
};
