// SPDX-License-Identifier: MIT
#include "app/application.h"

#include "app/deferredicon_p.h"
#include "app/displaycheck_p.h"
#include "ui/widgets/messagebox.h"
#include "engine/svpuzzle.h"

#include <QThreadPool>

#include <cstdio>
#include <exception>
#include <memory>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The name the window system knows the program by (WM_CLASS on X11,
    // matched by the desktop entry's StartupWMClass); the desktop file name
    // is the Wayland application id and names the entry with the title.
    setApplicationName(QStringLiteral("svpass"));
    setDesktopFileName(QStringLiteral("org.example.svpass"));
    // Qt's raster engine splits every fill taller than 96 rows into parts
    // run on the global thread pool, starting a thread per part while the
    // pool allows one per processor: the window's first paint started five.
    // Its fills are small, one helper thread keeps up with them, and the
    // program puts nothing else on the pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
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

int RunAsProgram(int &argc, char **argv, const std::function<int()> &body)
{
    if (const std::string missing = MissingDisplay(argc, argv); !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }
    svpuzzle::BuildCharTables();
    int result = 0;
    {
        auto startGuard = std::make_unique<TPlatformStartGuard>();
        TApplication application(argc, argv);
        startGuard.reset();
        svpuzzle::SetErrorReporter(
            [](const std::string &message) { ShowErrorBox(QString::fromStdString(message)); });
        result = body();
        // No box can be shown once the application object is gone.
        svpuzzle::SetErrorReporter({});
    }
    svpuzzle::ReleaseCharTables();
    return result;
}
