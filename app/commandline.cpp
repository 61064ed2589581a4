// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr char kHelp[] =
    "Usage: svpass [options]\n"
    "\n"
    "Makes the passwords of the Skelvane and Morrowick puzzle game in a window,\n"
    "and reads them back (Password > Read Password...). svpass-cli does the same\n"
    "from a terminal.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Show this help.\n"
    "      --version  Show the version.\n"
    "\n"
    "The options every Qt program takes are accepted too, among them\n"
    "-platform NAME (xcb, wayland or offscreen) and -style NAME.\n";

int Print(const char *text)
{
    std::fputs(text, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

std::optional<int> AnswerInformationOptions(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            break;
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0)
            return Print(kHelp);
        if (std::strcmp(argument, "--version") == 0)
            return Print("svpass " SVPASS_VERSION "\n");
    }
    return std::nullopt;
}

std::optional<int> RejectUnknownArguments(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    const QString &first = arguments.at(1);
    const char *what = first.startsWith(QLatin1Char('-')) ? "unknown option" : "unexpected argument";
    std::fprintf(stderr, "svpass: %s '%s'\nTry 'svpass --help' for more information.\n", what,
                 first.toLocal8Bit().constData());
    return 2;
}
