// SPDX-License-Identifier: MIT
#pragma once

// The window the combo box tests run in.

#include <QLineEdit>
#include <QWidget>
#include <QtTest>

// A window with the combo box first in the tab order and an edit after it.
template <class Combo>
struct ComboWindow
{
    ComboWindow()
    {
        window.resize(320, 240);
        combo = new Combo(&window);
        combo->setGeometry(8, 21, 89, 21);
        next = new QLineEdit(&window);
        next->setGeometry(8, 120, 89, 21);
    }

    bool Show()
    {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }

    // Shown, with the keyboard focus in the combo box.
    bool ShowFocused()
    {
        if (!Show())
            return false;
        combo->setFocus();
        return QTest::qWaitFor([this] { return combo->hasFocus(); });
    }

    QWidget window;
    Combo *combo;
    QLineEdit *next;
};
