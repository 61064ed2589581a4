// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <functional>

// The program's application object: named for the desktop and carrying the
// window icon. A failure that leaves an event handler is shown in an error
// box and the program goes on, instead of ending it.
//
// The application's title ("Skelvane + Morrowick Password Generator") reaches
// the task bar and the desktop's menu through the desktop entry that the
// desktop file name points to. It is deliberately not the application's
// display name: on X11 and Wayland Qt appends that name to every window
// title, and the window and its boxes are to show their own captions only.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// Runs `body` the way the program runs its window, so that a test of the
// whole window starts it the same way: the engine's character tables built
// before anything of the user interface, then the application object, the
// engine's errors shown in an error box while that object lives, and the
// tables released at the end. Returns what `body` returns, or 1 after a
// line on standard error when there is no display to open a window on.
int RunAsProgram(int &argc, char **argv, const std::function<int()> &body);
