// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Shows `window` and makes it the active window, so that focus, access keys
// and arrow keys behave as they do for a user. False if it never became
// active.
[[nodiscard]] inline bool showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}
