// The program: builds the engine's character tables, runs the window, and
// releases the tables when the window has been closed.

#include "application.h"
#include "messagebox.h"
#include "svpuzzle.h"
#include "tmain.h"

int main(int argc, char *argv[])
{
    // The tables exist before anything of the user interface does.
    svpuzzle::BuildCharTables();

    int exitCode = 0;
    {
        TApplication application(argc, argv);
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
