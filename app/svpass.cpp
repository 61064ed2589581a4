// The program: builds the engine's character tables, runs the window, and
// releases the tables when the window has been closed.

#include "application.h"
#include "messagebox.h"
#include "svpuzzle.h"
#include "tmain.h"

#include <QIcon>

int main(int argc, char *argv[])
{
    // The tables exist before anything of the user interface does.
    svpuzzle::BuildCharTables();

    int exitCode = 0;
    {
        TApplication application(argc, argv);
        QApplication::setApplicationDisplayName(
            QStringLiteral("Skelvane + Morrowick Password Generator"));
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.svpass"));
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/svpass.png")));
        svpuzzle::SetErrorReporter(
            [](const std::string &message) { ShowErrorBox(QString::fromStdString(message)); });

        TfmMain fmMain;
        fmMain.show();
        exitCode = TApplication::exec();

        // No box can be shown once the application object is gone.
        svpuzzle::SetErrorReporter({});
    }

    svpuzzle::ReleaseCharTables();
    return exitCode;
}
