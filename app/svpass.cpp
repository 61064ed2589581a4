// The program: the main window, run until it is closed.

#include "application.h"
#include "tmain.h"

int main(int argc, char *argv[])
{
    return RunAsProgram(argc, argv, [] {
        TfmMain fmMain;
        fmMain.show();
        return TApplication::exec();
    });
}
