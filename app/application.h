#pragma once

#include <QApplication>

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
