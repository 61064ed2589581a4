// SPDX-License-Identifier: MIT
#include "cli/clirun.h"

#include "cli/commandparser.h"
#include "cli/outputstream.h"
#include "cli/requests.h"
#include "cli/valueparsing.h"
#include "engine/svreader.h"

#include <array>

#include <cerrno>
#include <cstring>

namespace svcli {

namespace {

struct Command {
    std::string_view name;
    ParsedArguments (*parse)(const QStringList &arguments);
    const char *summary;
};

// The commands that make a password are named by their mode's short key.
const std::array<Command, 5> kCommands{{
    {svreader::modeShortKey(svreader::ReadMode::Puzzle), parsePuzzleArguments, "The password of the Puzzle mode."},
    {svreader::modeShortKey(svreader::ReadMode::Vs), parseVsArguments, "The password of the Vs. mode (Skelvane)."},
    {svreader::modeShortKey(svreader::ReadMode::StageClear), parseClearArguments,
     "The password of the Stage Clear mode."},
    {"read", parseReadArguments, "What passwords hold and what is wrong with them."},
    {"guide", parseGuideArguments, "A sheet of every stage's password, to print."},
}};

QString topHelp()
{
    QString text = QStringLiteral("Usage: %1 COMMAND [options]\n\n").arg(QLatin1String(kProgramName));
    text += wrapText(QStringLiteral("Makes the passwords of the Skelvane and Morrowick puzzle game, as the "
                                    "svpass window makes them, and reads passwords back."),
                     0);
    // Commands and options share one column for what they do.
    const auto row = [](const QString &name, const QString &what) {
        return QStringLiteral("  %1").arg(name, -16) + what + QLatin1Char('\n');
    };
    text += QStringLiteral("\nCommands:\n");
    for (const Command &command : kCommands)
        text += row(qtext(command.name), QLatin1String(command.summary));
    text += QStringLiteral("\nOptions:\n") + row(QStringLiteral("-h, --help"), QStringLiteral("Show this help."))
        + row(QStringLiteral("    --version"), QStringLiteral("Show the version.")) + QLatin1Char('\n');
    text += QStringLiteral("'%1 COMMAND --help' shows the options of a command.\n").arg(QLatin1String(kProgramName));
    return text;
}

UsageError topError(const QString &message)
{
    return UsageError{QString(), message};
}

QStringList commandNames()
{
    QStringList names;
    for (const Command &command : kCommands)
        names << qtext(command.name);
    return names;
}

void writeUsageError(const UsageError &error, OutputStream &err)
{
    const QString who = error.command.isEmpty()
        ? QLatin1String(kProgramName)
        : QStringLiteral("%1 %2").arg(QLatin1String(kProgramName), error.command);
    const QString text = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(who, error.message);
    err << text.toStdString();
}

} // namespace

ParsedArguments parseArguments(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return topError(QStringLiteral("a command is needed: ") + listOf(commandNames(), QStringLiteral("or")));
    const QString &first = arguments.at(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h"))
        return InformationText{topHelp()};
    if (first == QLatin1String("--version"))
        return InformationText{versionText()};
    for (const Command &command : kCommands) {
        if (first == qtext(command.name))
            return command.parse(arguments.mid(2));
    }
    if (first.startsWith(QLatin1Char('-')))
        return topError(QStringLiteral("unknown option %1; a command comes first: %2")
                            .arg(shownValue(first), listOf(commandNames(), QStringLiteral("or"))));
    return topError(QStringLiteral("unknown command %1; the commands are %2")
                        .arg(shownValue(first), listOf(commandNames())));
}

int run(const QStringList &arguments, Streams &streams)
{
    const ParsedArguments parsed = parseArguments(arguments);
    int status = kExitSuccess;
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        writeUsageError(*error, streams.err);
        status = kExitTrouble;
    } else if (const auto *information = std::get_if<InformationText>(&parsed)) {
        streams.out << information->text.toStdString();
    } else {
        status = std::visit(
            [&streams](const auto &request) -> int {
                if constexpr (std::is_same_v<std::decay_t<decltype(request)>, InformationText>
                              || std::is_same_v<std::decay_t<decltype(request)>, UsageError>)
                    return kExitSuccess;
                else
                    return carryOut(request, streams);
            },
            parsed);
    }
    // A reader that went away is not worth a message; any other failure is.
    if (!streams.out.flush() && streams.out.error() != EPIPE) {
        streams.err << kProgramName << ": cannot write the output: " << std::strerror(streams.out.error())
                    << '\n';
        status = kExitTrouble;
    }
    streams.err.flush();
    return status;
}

} // namespace svcli
