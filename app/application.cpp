#include "application.h"

#include "deferredicon_p.h"
#include "messagebox.h"

#include <exception>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The name the window system knows the program by (WM_CLASS on X11,
    // matched by the desktop entry's StartupWMClass); the desktop file name
    // is the Wayland application id and names the entry with the title.
    setApplicationName(QStringLiteral("svpass"));
    setDesktopFileName(QStringLiteral("org.example.svpass"));
    // The built-in icon is the 256-pixel image of the icon theme's set.
    setWindowIcon(DeferredIcon(QStringLiteral(":/icons/svpass.png"), QSize(256, 256)));
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowErrorBox(tr("An unknown error occurred."));
    }
    return false;
}
