// SPDX-License-Identifier: MIT
#include "cli/commandparser.h"

#include "cli/translation_p.h"
#include "cli/valueparsing.h"
#include "engine/utf8.h"

#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace svcli {

namespace {

// Wraps QCommandLineParser for one command: it collects the options, parses, answers --help and
// --version, and hands out checked values. Options must be declared before parse, and the value
// readers such as edition, format and number are meant for after it. Errors, whether met while
// parsing or while reading a value, go through fail, which throws a CommandFailure carrying the
// command's name. The help text and the suggestion for a mistyped option both work from the
// parser's own list of declared options, and the help is laid out by the wrapping functions here,
// which count terminal columns.
const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
const QString kEdition = QStringLiteral("edition");
const QString kJson = QStringLiteral("json");
const QString kCsv = QStringLiteral("csv");
const QString kHtml = QStringLiteral("html");
const QString kSvg = QStringLiteral("svg");

// The column where descriptions begin in a command's help, the two leading spaces of the option
// included.
constexpr int kOptionColumn = 30;

// Gives "-h, --help" for the names h and help, "    --version" for a name without a short form,
// and adds the value's name, as in "    --edition EDITION".
QString optionSyntax(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString syntax = names.join(QStringLiteral(", "));
    // Long-only options line up with the long names of those with a short one.
    if (option.names().first().size() > 1)
        syntax.prepend(QStringLiteral("    "));
    if (!option.valueName().isEmpty())
        syntax += QLatin1Char(' ') + option.valueName();
    return syntax;
}

// The edits (a character put in, left out, changed, or two neighbours
// swapped) that turn one name into the other.
qsizetype editDistance(const QString &from, const QString &to)
{
    const qsizetype n = from.size(), m = to.size();
    // d[i][j] is the distance between the first i characters of from and the first j of to. Row 0
    // and column 0 stand for an empty prefix, which takes as many edits as the other has
    // characters.
    std::vector<std::vector<qsizetype>> d(n + 1, std::vector<qsizetype>(m + 1));
    for (qsizetype i = 0; i <= n; ++i)
        d[i][0] = i;
    for (qsizetype j = 0; j <= m; ++j)
        d[0][j] = j;
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const qsizetype change = from[i - 1] == to[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // Two swapped neighbours cost one edit instead of two: for "tsage" and "stage",
            // d[2][2] becomes d[0][0] + 1 = 1 and the rest matches, so the result is 1. The tests
            // on i and j keep the indices from going below zero.
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

} // namespace

// Fills lines greedily: a word, or a piece of one, goes on the current line if it fits and starts
// a new line otherwise. An empty text gives a lone line feed, and runs of spaces are kept within a
// line; wrapText removes both cases beforehand.
void appendWrapped(std::string &out, std::string_view text, std::size_t indent, std::size_t hanging,
                   std::size_t width)
{
    // Terminal columns used on the current line, not bytes; 0 means that the indent is still to be
    // written.
    std::size_t column = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // The word's pieces, each ending after a wide character that the
        // next does not close.
        std::vector<std::string_view> pieces;
        std::size_t pieceStart = 0;
        for (std::size_t i = 0; i < word.size();) {
            const char32_t c = svtext::nextCharacter(word, i);
            // A copy, so that looking at the following character does not move i past it.
            std::size_t next = i;
            if (svtext::isWide(c) && i < word.size() && !svtext::closesPhrase(svtext::nextCharacter(word, next))) {
                pieces.push_back(word.substr(pieceStart, i - pieceStart));
                pieceStart = i;
            }
        }
        // The remainder is added even when nothing was split off, so a word has at least one
        // piece.
        pieces.push_back(word.substr(pieceStart));
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const std::size_t columns = svtext::terminalColumns(pieces[p]);
            // A space goes before a word's first piece only; later pieces join on directly, as
            // there was no space between them in the text.
            const std::size_t space = p == 0 && column > 0 ? 1 : 0;
            // With width 79 and 75 columns used, a word of 3 columns ends at 79 and fits, while
            // one of 4 would reach 80 and moves down. A piece wider than the line is not cut but
            // written whole on a line of its own.
            if (column > 0 && column + space + columns > width) {
                out += '\n';
                out.append(indent + hanging, ' ');
                column = indent + hanging;
            } else if (space) {
                out += ' ';
                ++column;
            } else if (column == 0) {
                out.append(indent, ' ');
                column = indent;
            }
            out += pieces[p];
            column += columns;
        }
        start = end + 1;
    }
    out += '\n';
}

// Splitting and joining again turns runs of spaces into single ones. indent and width must not be
// negative, as the casts to std::size_t would make them huge.
QString wrapText(const QString &text, int indent, int width)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    std::string wrapped;
    appendWrapped(wrapped, words.join(QLatin1Char(' ')).toStdString(), std::size_t(indent), 0, std::size_t(width));
    return QString::fromStdString(wrapped);
}

CommandParser::CommandParser(QString command, QString usage, QString description)
    : m_command(std::move(command)), m_usage(std::move(usage)), m_description(std::move(description))
{
    // GNU style: --name value and --name=value, options anywhere.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    m_parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // Declared through addOption rather than on m_parser directly, so that both appear in the
    // help, ahead of the command's own options.
    addOption(QCommandLineOption({QStringLiteral("h"), kHelp}, tr("Show this help.")));
    addOption(QCommandLineOption(kVersion, tr("Show the version.")));
}

QString versionText()
{
    return QStringLiteral("%1 %2\n").arg(QLatin1String(kProgramName), QLatin1String(SVPASS_VERSION));
}

void CommandParser::addOption(const QCommandLineOption &option)
{
    m_parser.addOption(option);
    // QCommandLineParser offers no way to list its options, so this copy serves helpText and
    // nearestOption. Its order is the order of the help.
    m_options << option;
}

void CommandParser::addEditionOption()
{
    addOption(QCommandLineOption(kEdition,
                                 tr("The game's edition: skelvane (the default) or morrowick."),
                                 QStringLiteral("EDITION")));
}

void CommandParser::addFormatOptions()
{
    addOption(QCommandLineOption(kJson, tr("Write one JSON object a line (JSON Lines).")));
    addOption(QCommandLineOption(kCsv, tr("Write comma-separated values: a header, then rows.")));
}

void CommandParser::addSheetFormatOptions()
{
    addOption(QCommandLineOption(kHtml, tr("Write a page to print: one HTML file that needs nothing else.")));
    addOption(QCommandLineOption(kSvg, tr("Write one SVG picture of the sheet.")));
    // Tells format that --html and --svg exist; asking Qt about an undeclared option would make it
    // print a warning.
    m_sheetFormats = true;
}

// Uses Qt's parse and not process, which would print and exit by itself. The checks run in order
// of precedence: help, version, unknown options, other parse errors, then stray positional
// arguments.
std::optional<InformationText> CommandParser::parse(const QStringList &arguments, bool takesPositional)
{
    // QCommandLineParser skips the first argument, the program's name.
    const bool parsed = m_parser.parse(QStringList{m_command} + arguments);
    // --help and --version win over everything else, as in GNU tools.
    const auto given = [&](const QString &name, QLatin1String spelt, QLatin1String shortSpelt) {
        // After a failed parse the raw arguments are searched as well, so --bogus --help still
        // shows the help.
        return m_parser.isSet(name)
            || (!parsed && std::any_of(arguments.begin(), arguments.end(), [&](const QString &a) {
                   return a == spelt || a == shortSpelt;
               }));
    };
    if (given(kHelp, QLatin1String("--help"), QLatin1String("-h")))
        return InformationText{helpText()};
    // --version has no short form, so its one spelling fills both places.
    if (given(kVersion, QLatin1String("--version"), QLatin1String("--version")))
        return InformationText{versionText()};
    if (!parsed) {
        const QStringList unknown = m_parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // Only the first unknown option is reported, with one dash for a single letter and two
            // for a longer name.
            const QString &name = unknown.first();
            const QString shown = shownValue((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
            if (const std::optional<QString> nearest = nearestOption(name))
                fail(tr("unknown option %1; did you mean --%2?").arg(shown, *nearest));
            fail(tr("unknown option %1").arg(shown));
        }
        // Qt's own sentence ("Missing value after '--stage'."), as a clause:
        // one of the catalogue's where it is one of the two Qt gives here.
        QString message = m_parser.errorText();
        // The patterns are built once and depend on Qt's English wording; a sentence that matches
        // neither goes on to the general clean-up below. The captured text is used as Qt gives it.
        static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
        static const QRegularExpression unexpected(QStringLiteral("^Unexpected value after '(.*)'\\.$"));
        if (const QRegularExpressionMatch found = missing.match(message); found.hasMatch())
            fail(tr("missing value after '%1'").arg(found.captured(1)));
        if (const QRegularExpressionMatch found = unexpected.match(message); found.hasMatch())
            fail(tr("unexpected value after '%1'").arg(found.captured(1)));
        if (message.endsWith(QLatin1Char('.')))
            message.chop(1);
        // Indexing the first character of an empty string would be out of range.
        if (!message.isEmpty())
            message[0] = message[0].toLower();
        fail(message);
    }
    // Reached only after a successful parse, because each path through the block above ends in
    // fail.
    if (!takesPositional && !m_parser.positionalArguments().isEmpty())
        fail(tr("unexpected argument %1").arg(shownValue(m_parser.positionalArguments().first())));
    return std::nullopt;
}

std::optional<QString> CommandParser::nearestOption(const QString &name) const
{
    // A slip of a finger or two, not a different word: at most one edit in
    // three characters.
    if (name.size() < 2)
        return std::nullopt;
    std::optional<QString> nearest;
    // Starts one above the limit because the comparison below is strict. A name of 5 characters
    // allows max(1, 5 / 3) = 1 edit, one of 6 allows 2. Of equally near names the first declared
    // wins.
    qsizetype nearestDistance = std::max<qsizetype>(1, name.size() / 3) + 1;
    for (const QCommandLineOption &option : m_options) {
        for (const QString &known : option.names()) {
            // One-letter names are left out, as the message offers the suggestion with two dashes.
            if (known.size() < 2)
                continue;
            // Only the typed name is lowered, so --JSON finds json at distance 0.
            const qsizetype distance = editDistance(name.toLower(), known);
            if (distance < nearestDistance) {
                nearest = known;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

QString CommandParser::helpText() const
{
    QString text = tr("Usage: %1 %2 %3\n\n").arg(QLatin1String(kProgramName), m_command, m_usage);
    // The wrapped description ends in a line feed already, so the added one makes an empty line.
    text += wrapText(m_description, 0) + u'\n' + tr("Options:") + u'\n';
    for (const QCommandLineOption &option : m_options) {
        if (option.flags() & QCommandLineOption::HiddenFromHelp)
            continue;
        QString syntax = QStringLiteral("  ") + optionSyntax(option);
        QString description = wrapText(option.description(), kOptionColumn);
        // The description starts with 30 spaces, and the syntax overwrites the first of them: "
        // -h, --help" takes 12 and leaves 18. The 2 keeps a gap between the two; a syntax longer
        // than 28 characters gets a line of its own above the description.
        if (syntax.size() + 2 <= kOptionColumn)
            description.replace(0, syntax.size(), syntax);
        else
            description.prepend(syntax + QLatin1Char('\n'));
        text += description;
    }
    for (const QString &note : m_notes)
        text += QLatin1Char('\n') + wrapText(note, 0);
    return text;
}

svmodel::Edition CommandParser::edition() const
{
    if (!m_parser.isSet(kEdition))
        return svmodel::Edition::Skelvane;
    const QString given = m_parser.value(kEdition);
    // The position of the name in EditionNames is used as an index into Editions, so the two must
    // keep the same order.
    if (const std::optional<int> found = findName(given, svmodel::EditionNames))
        return svmodel::Editions[std::size_t(*found)];
    failValue(kEdition, tr("the editions are skelvane and morrowick"));
}

OutputFormat CommandParser::format() const
{
    QStringList given;
    const QStringList names = m_sheetFormats ? QStringList{kJson, kCsv, kHtml, kSvg} : QStringList{kJson, kCsv};
    // Only options declared by the add functions are asked for; a command that calls format must
    // have called addFormatOptions.
    for (const QString &name : names)
        if (m_parser.isSet(name))
            given << QStringLiteral("--") + name;
    if (given.size() > 1)
        fail(tr("%1 exclude each other").arg(listOf(given)));
    // Takes off the two dashes put on for the message, so the name compares with the constants.
    // With no format given the empty string matches none of them and the result is Text.
    const QString format = given.isEmpty() ? QString() : given.first().mid(2);
    return format == kJson ? OutputFormat::JsonLines
        : format == kCsv   ? OutputFormat::Csv
        : format == kHtml  ? OutputFormat::Html
        : format == kSvg   ? OutputFormat::Svg
                           : OutputFormat::Text;
}

// Both bounds are allowed values. The default is returned unchecked, so it may lie outside them.
int CommandParser::number(const QString &name, int low, int high, int defaultValue, const QString &what) const
{
    if (!m_parser.isSet(name))
        return defaultValue;
    const std::optional<int> value = wholeNumber(m_parser.value(name));
    // Text that is not a whole number and a number out of range share one message, which names the
    // range.
    if (!value || *value < low || *value > high)
        failValue(name, tr("%1 must be a whole number from %2 to %3").arg(what, QString::number(low), QString::number(high)));
    return *value;
}

// Has to run inside parseCommand, which catches the exception and returns its error as the result
// of the parse.
void CommandParser::fail(const QString &message) const
{
    throw CommandFailure{UsageError{m_command, message}};
}

// Looks up the value as typed, so callers pass the option's name without dashes and the
// explanation alone.
void CommandParser::failValue(const QString &name, const QString &explanation) const
{
    fail(tr("--%1 %2: %3").arg(name, shownValue(m_parser.value(name)), explanation));
}

// Checks only that the option is present; its value is left to the reader of that option.
void CommandParser::require(const QString &name, const QString &what) const
{
    if (!m_parser.isSet(name))
        fail(tr("--%1 is needed: %2").arg(name, what));
}

} // namespace svcli
