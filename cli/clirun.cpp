// SPDX-License-Identifier: MIT
#include "cli/clirun.h"

#include "cli/commandparser.h"
#include "cli/outputstream.h"
#include "cli/requests.h"
#include "cli/translation_p.h"
#include "cli/valueparsing.h"
#include "engine/svreader.h"

#include <array>

#include <cerrno>
#include <cstring>

namespace svcli {

namespace {

// Picks the command named by the first argument, has its parser turn the rest into a request, and
// carries that out on the streams handed in. One table of commands drives the dispatch, the list
// in the top help and the names in the error messages, so a new row shows up in all three.
// parseArguments only decides what was asked for; run does the writing, chooses the exit status
// and flushes, the output before the errors, because a failed output flush still adds a message
// and changes the status.
struct Command {
    std::string_view name;
    // Gets the arguments without the program's name and the command's own.
    ParsedArguments (*parse)(const QStringList &arguments);
    // Kept in the source wording; topHelp puts it through tr when the help is built, since this
    // table is filled before main runs.
    const char *summary;
};

// The commands that make a password are named by their mode's short key.
const std::array<Command, 5> kCommands{{
    {svreader::modeShortKey(svreader::ReadMode::Puzzle), parsePuzzleArguments,
     svlocale::translatable("The password of the Puzzle mode.").data()},
    {svreader::modeShortKey(svreader::ReadMode::Vs), parseVsArguments,
     svlocale::translatable("The password of the Vs. mode (Skelvane).").data()},
    {svreader::modeShortKey(svreader::ReadMode::StageClear), parseClearArguments,
     svlocale::translatable("The password of the Stage Clear mode.").data()},
    {"read", parseReadArguments, svlocale::translatable("What passwords hold and what is wrong with them.").data()},
    {"guide", parseGuideArguments, svlocale::translatable("A sheet of every stage's password, to print.").data()},
}};

QString topHelp()
{
    QString text = tr("Usage: %1 COMMAND [options]\n\n").arg(QLatin1String(kProgramName));
    text += wrapText(tr("Makes the passwords of the Skelvane and Morrowick puzzle game, as the "
                        "svpass window makes them, and reads passwords back."),
                     0);
    // Commands and options share one column for what they do.
    const auto row = [](const QString &name, const QString &what) {
        // A negative width pads on the right: "-h, --help" has 10 characters and gets 6 spaces, so
        // descriptions start after 2 + 16 columns. A name longer than 16 is not cut and would push
        // its description out of line.
        return QStringLiteral("  %1").arg(name, -16) + what + QLatin1Char('\n');
    };
    text += u'\n' + tr("Commands:") + u'\n';
    for (const Command &command : kCommands)
        text += row(qtext(command.name), tr(command.summary));
    text += u'\n' + tr("Options:") + u'\n' + row(QStringLiteral("-h, --help"), tr("Show this help."))
        + row(QStringLiteral("    --version"), tr("Show the version.")) + QLatin1Char('\n');
    text += tr("'%1 COMMAND --help' shows the options of a command.\n").arg(QLatin1String(kProgramName));
    return text;
}

// The empty command marks an error of the program itself; writeUsageError then names the program
// alone.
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
    // Both texts go into one arg call, which fills the places in a single pass, so a "%1" typed by
    // the user and quoted in the message stays as it is. For the clear command the hint reads "Try
    // 'svpass-cli clear --help'".
    const QString text = tr("%1: %2\nTry '%1 --help' for more information.\n").arg(who, error.message);
    err << text.toStdString();
}

} // namespace

ParsedArguments parseArguments(const QStringList &arguments)
{
    // The first element is the program's name, so fewer than two means that nothing was typed.
    if (arguments.size() < 2)
        return topError(tr("a command is needed: %1").arg(listOf(commandNames(), ListEnd::Or)));
    const QString &first = arguments.at(1);
    // Just the first argument is looked at here; a --help after a command's name is left to that
    // command's parser.
    if (first == QLatin1String("--help") || first == QLatin1String("-h"))
        return InformationText{topHelp()};
    if (first == QLatin1String("--version"))
        return InformationText{versionText()};
    for (const Command &command : kCommands) {
        if (first == qtext(command.name))
            return command.parse(arguments.mid(2));
    }
    // Someone who starts with an option, as in --json clear, is told about the order rather than
    // that the command is unknown.
    if (first.startsWith(QLatin1Char('-')))
        return topError(tr("unknown option %1; a command comes first: %2")
                            .arg(shownValue(first), listOf(commandNames(), ListEnd::Or)));
    return topError(tr("unknown command %1; the commands are %2")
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
                // std::visit needs the lambda to compile for every alternative, also for the two
                // handled above. This branch keeps carryOut from being instantiated for them and
                // is not reached at run time.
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
        streams.err << tr("%1: cannot write the output: %2\n")
                           .arg(QLatin1String(kProgramName), QString::fromLocal8Bit(std::strerror(streams.out.error())))
                           .toStdString();
        // Replaces even a successful status, since the results did not arrive. After EPIPE the
        // status stays what the command returned.
        status = kExitTrouble;
    }
    // Comes last so that the message about a failed output goes out too.
    streams.err.flush();
    return status;
}

} // namespace svcli
