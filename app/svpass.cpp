// SPDX-License-Identifier: MIT
// The program: the main window, run until it is closed.

#include "app/application.h"
#include "app/commandline.h"
#include "ui/language.h"
#include "ui/tmain.h"
#include "engine/svlocale.h"

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = AnswerInformationOptions(argc, argv))
        return *answered;
    return RunAsProgram(argc, argv, [] {
        if (const std::optional<int> rejected = RejectUnknownArguments(TApplication::arguments()))
            return *rejected;
        UseLanguage(svlocale::systemLanguage());
        TfmMain fmMain;
        fmMain.show();
        return TApplication::exec();
    });
}
