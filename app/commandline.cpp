// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include "engine/svlocale.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Looked up as it stands: the catalogue has it whole.
constexpr std::string_view kHelp = svlocale::translatable(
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
    "-platform NAME (xcb, wayland or offscreen) and -style NAME.\n");

int Print(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    // The flush pushes buffered text out, so a failed write, as on a full disk, becomes exit
    // status 1 instead of passing unnoticed.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

std::optional<int> AnswerInformationOptions(int argc, char **argv)
{
    // Set before any text is looked up. RejectUnknownArguments relies on it too, since main calls
    // UseLanguage only after that check.
    svlocale::setLanguage(svlocale::systemLanguage());
    // The first match decides: "--version --help" prints the version. Other arguments are passed
    // over, so "-style NAME --help" still prints the help.
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        // "--" ends the options, so "svpass -- --help" prints no help.
        if (std::strcmp(argument, "--") == 0)
            break;
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0)
            return Print(svlocale::translated(kHelp));
        if (std::strcmp(argument, "--version") == 0)
            return Print("svpass " SVPASS_VERSION "\n");
    }
    return std::nullopt;
}

std::optional<int> RejectUnknownArguments(const QStringList &arguments)
{
    // Element 0 is the program's name, so a size below 2 means nothing is left over, and at(1)
    // below is in range.
    if (arguments.size() < 2)
        return std::nullopt;
    const QString &first = arguments.at(1);
    const std::string what(first.startsWith(QLatin1Char('-')) ? svlocale::translated("unknown option")
                                                              : svlocale::translated("unexpected argument"));
    const std::string hint(svlocale::translated("Try 'svpass --help' for more information."));
    std::fprintf(stderr, "svpass: %s '%s'\n%s\n", what.c_str(), first.toLocal8Bit().constData(), hint.c_str());
    return 2;
}
