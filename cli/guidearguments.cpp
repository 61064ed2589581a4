// SPDX-License-Identifier: MIT
// svpass-cli guide: the sheet of every stage's password, for the modes asked
// for, at the other fields of each mode as its own command takes them.

#include "cli/commandparser.h"
#include "cli/modeoptions.h"
#include "cli/translation_p.h"
#include "cli/valueparsing.h"
#include "engine/svwords.h"

#include <algorithm>

namespace svcli {

namespace {

// Reads the arguments of the guide command into one GuideSheetRequest. Every option is registered
// first, then the arguments are parsed, and only then are values read: the edition before the
// modes, since it decides whether Vs. is allowed, and the modes before their fields, since they
// decide which fields are read. The option names collected while registering serve again
// afterwards, to refuse options of modes that are not on the sheet.
const QString kMode = QStringLiteral("mode");

// Built from the same keys that readModes matches against, so the error message lists exactly the
// names that are accepted.
QStringList modeCommands()
{
    QStringList names;
    for (const svreader::ReadMode mode : svreader::ReadModes)
        names << qtext(svreader::modeShortKey(mode));
    return names;
}

// The options that choose a stage, which the sheet has every one of.
const QStringList kStageOptions{QStringLiteral("stage"), QStringLiteral("special"), QStringLiteral("final")};

// Without --mode, an edition that lacks Vs. just gets a sheet without it; naming vs for such an
// edition is an error instead. The result holds no mode twice.
std::vector<svreader::ReadMode> readModes(const CommandParser &parser, svmodel::Edition edition)
{
    std::vector<svreader::ReadMode> modes;
    if (!parser.isSet(kMode)) {
        for (const svreader::ReadMode mode : svreader::ReadModes)
            if (mode != svreader::ReadMode::Vs || svmodel::hasVsMode(edition))
                modes.push_back(mode);
        return modes;
    }
    for (const QString &given : parser.values(kMode)) {
        const auto named = [&](svreader::ReadMode mode) {
            return given.compare(qtext(svreader::modeShortKey(mode)), Qt::CaseInsensitive) == 0;
        };
        const auto found = std::find_if(std::begin(svreader::ReadModes), std::end(svreader::ReadModes), named);
        // The fail call must not return, as found is dereferenced right after it.
        if (found == std::end(svreader::ReadModes))
            parser.fail(tr("--mode %1: the modes are %2").arg(shownValue(given), listOf(modeCommands())));
        if (*found == svreader::ReadMode::Vs)
            requireVsMode(parser, edition);
        // A mode given again is passed over: clear, puzzle, clear leaves clear and puzzle here,
        // before the sort.
        if (std::find(modes.begin(), modes.end(), *found) == modes.end())
            modes.push_back(*found);
    }
    // The sheet keeps the window's order of the pages.
    std::sort(modes.begin(), modes.end());
    return modes;
}

} // namespace

ParsedArguments parseGuideArguments(const QStringList &arguments)
{
    return parseCommand([&]() -> ParsedArguments {
        CommandParser parser(QStringLiteral("guide"), tr("[--mode puzzle|vs|clear]... [options]"),
                             tr("Prints a guide sheet to keep beside the console: every stage "
                                "of each mode and the password that starts it, at the other "
                                "fields as given (the options of the puzzle, vs and clear "
                                "commands, but for the stage). Text by default; --html gives "
                                "a page to print."));
        parser.addOption(QCommandLineOption(kMode, tr("A mode of the sheet: puzzle, vs or clear; "
                                                      "again for more. All modes of the edition "
                                                      "by default."),
                                            QStringLiteral("MODE")));
        // Building this table is what registers the options, so it has to come before the parse. A
        // braced list is evaluated from left to right, which adds the Puzzle options first, then
        // Vs., then Stage Clear.
        const std::pair<svreader::ReadMode, QStringList> fieldOptions[] = {
            {svreader::ReadMode::Puzzle, addPuzzleFieldOptions(parser)},
            {svreader::ReadMode::Vs, addVsFieldOptions(parser)},
            {svreader::ReadMode::StageClear, addStageClearFieldOptions(parser)}};
        for (const QString &name : kStageOptions) {
            // Registered only to be refused below with a message that says why, rather than as
            // unknown options. Only the first, stage, takes a value, so its argument is not left
            // over as a stray one.
            QCommandLineOption option(name, QString(), name == kStageOptions.first() ? QStringLiteral("STAGE") : QString());
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        parser.addEditionOption();
        parser.addFormatOptions();
        parser.addSheetFormatOptions();
        parser.addHelpNote(tr("--json writes for each stage the line the mode's own command "
                              "writes with --json; --csv each mode's header and rows, the "
                              "modes apart by an empty line. Under Stage Sync the freed "
                              "characters and the character in use follow each Vs. stage as "
                              "the window's page sets them."));
        // The help text, for one, ends the command here, before any check of the values.
        if (auto information = parser.parse(arguments))
            return *information;
        for (const QString &name : kStageOptions)
            if (parser.isSet(name))
                parser.fail(tr("--%1 is not taken: the sheet holds every stage").arg(name));

        GuideSheetRequest request;
        svguide::GuideRequest &sheet = request.sheet;
        sheet.edition = parser.edition();
        request.format = parser.format();
        sheet.modes = readModes(parser, sheet.edition);
        // Looks at sheet.modes by reference, so it is of use only once the modes have been read.
        const auto has = [&](svreader::ReadMode mode) {
            return std::find(sheet.modes.begin(), sheet.modes.end(), mode) != sheet.modes.end();
        };
        // An option of a mode the sheet leaves out would change nothing.
        for (const auto &[mode, names] : fieldOptions) {
            // With --mode puzzle, for example, --score is refused here. Without --mode, so are the
            // Vs. options for an edition that lacks that mode, since readModes has left it out.
            if (has(mode))
                continue;
            for (const QString &name : names)
                if (parser.isSet(name))
                    parser.fail(tr("--%1 is an option of the %2 mode, which the sheet leaves out")
                                    .arg(name, qtext(svwords::modeShortName(mode))));
        }
        // Fields of a mode that is left out keep the defaults of the request.
        if (has(svreader::ReadMode::Puzzle))
            sheet.puzzle = readPuzzleFields(parser);
        if (has(svreader::ReadMode::Vs)) {
            // Not required here, so the value stays empty when --difficulty is not given.
            sheet.vsDifficulty = readVsDifficulty(parser, false);
            // No single stage has been chosen for the sheet, so the character in use is checked
            // against all of them.
            readVsFields(parser, sheet.vs, true);
        }
        if (has(svreader::ReadMode::StageClear)) {
            sheet.stageClear.specialCleared = readSpecialCleared(parser);
            sheet.stageClear.score = readClearScore(parser);
        }
        return request;
    });
}

} // namespace svcli
