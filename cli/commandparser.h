// SPDX-License-Identifier: MIT
#pragma once

#include "cli/commands.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace svcli {

// Thrown by CommandParser::fail; parseCommand turns it into the UsageError.
struct CommandFailure {
    UsageError error;
};

// One command's options on QCommandLineParser: GNU-style long options,
// --help, the options every command shares (edition, output format), its
// help text, and usage errors that name the option, the value given and
// what is allowed.
class CommandParser
{
public:
    // usage is the synopsis after "svpass-cli COMMAND ", description what
    // the command does (one paragraph, wrapped for the help).
    CommandParser(QString command, QString usage, QString description);

    void addOption(const QCommandLineOption &option);
    void addEditionOption();
    // --json, and --csv where the command has tables.
    void addFormatOptions();
    // --html and --svg, the forms of a sheet to print.
    void addSheetFormatOptions();
    // A paragraph printed after the options in --help.
    void addHelpNote(const QString &note) { m_notes << note; }

    // Parses the arguments after the command's name: the text to print when
    // --help or --version was asked for, none otherwise. Throws
    // CommandFailure on an unknown option, a missing value, or positional
    // arguments where takesPositional is false.
    std::optional<InformationText> parse(const QStringList &arguments, bool takesPositional = false);

    QString helpText() const;
    const QString &command() const { return m_command; }

    bool isSet(const QString &name) const { return m_parser.isSet(name); }
    QString value(const QString &name) const { return m_parser.value(name); }
    QStringList values(const QString &name) const { return m_parser.values(name); }
    QStringList positionalArguments() const { return m_parser.positionalArguments(); }

    svmodel::Edition edition() const;
    OutputFormat format() const;

    // A whole number option within low..high (defaultValue when not given);
    // what names the value in the message ("the score").
    int number(const QString &name, int low, int high, int defaultValue, const QString &what) const;

    // Throws the usage error message.
    [[noreturn]] void fail(const QString &message) const;
    // "--name 'value': " + explanation.
    [[noreturn]] void failValue(const QString &name, const QString &explanation) const;
    // Fails unless the option was given.
    void require(const QString &name, const QString &what) const;

private:
    // The long option whose name is nearest to `name` (an unknown one), when
    // it is near enough to have been meant.
    std::optional<QString> nearestOption(const QString &name) const;

    QString m_command;
    QString m_usage;
    QString m_description;
    QStringList m_notes;
    bool m_sheetFormats = false;
    QList<QCommandLineOption> m_options;
    QCommandLineParser m_parser;
};

// Runs a parse body; a CommandFailure becomes its UsageError.
template <class Body>
ParsedArguments parseCommand(Body &&body)
{
    try {
        return std::forward<Body>(body)();
    } catch (const CommandFailure &failure) {
        return failure.error;
    }
}

// "svpass-cli", as the messages and the help name the program.
inline constexpr char kProgramName[] = "svpass-cli";

// "svpass-cli 1.5.0" and a line feed.
QString versionText();

// text broken at spaces, or after a wide character (Japanese has no
// spaces), into lines of at most width terminal columns: the first after
// indent, the others after indent + hanging, a line feed after the last.
void appendWrapped(std::string &out, std::string_view text, std::size_t indent, std::size_t hanging,
                   std::size_t width = 79);
// A help text in lines of at most width columns, broken as appendWrapped
// breaks them, each prefixed by indent; nothing of a text without words.
QString wrapText(const QString &text, int indent, int width = 79);

} // namespace svcli
