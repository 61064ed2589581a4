// SPDX-License-Identifier: MIT
#pragma once

// What the references for the start-up of svpass share with the program's
// window: the window flags, the title, a client area of the design's size
// and the menu bar with the same menus and items.

#include <QMainWindow>

inline constexpr Qt::WindowFlags kReferenceWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// Gives `window` (made with kReferenceWindowFlags) the title, `client` as its
// client area at the design's size, and the menu bar.
void SetUpReferenceWindow(QMainWindow &window, QWidget *client);
