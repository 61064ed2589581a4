// SPDX-License-Identifier: MIT
// svpass-cli puzzle: the Puzzle page's stage, clear time and extra set.

#include "cli/commandparser.h"
#include "cli/modeoptions.h"
#include "cli/translation_p.h"
#include "cli/valueparsing.h"
#include "engine/svreader.h"

namespace svcli {

namespace {

// Turns the arguments of the puzzle command into a PuzzleRequest. parsePuzzleArguments() declares
// the options, parses, reads the time and extra set into one PuzzleProgress, and then adds a copy
// of it to the request for each stage asked for. Options have to be added to the parser before
// anything is read from it. The time and extra set have their own pair of functions, one to add
// the options and one to read them, which work on any CommandParser given to them.
const QString kStage = QStringLiteral("stage");
const QString kTime = QStringLiteral("time");
const QString kExtra = QStringLiteral("extra");

// The clear time at one end of the window's ranges ("0:00:00", "9:59:59").
QString timeEnd(int svmodel::FieldRange::*end)
{
    const auto &ranges = svmodel::PageFieldRanges;
    return qtext(svmodel::clearTimeText(ranges[svmodel::pfPuzHours].*end,
                                                         ranges[svmodel::pfPuzMinutes].*end,
                                                         ranges[svmodel::pfPuzSeconds].*end));
}

void addOptions(CommandParser &parser)
{
    const QString stages = stageRangeWords(svmodel::kLastPuzzleStage);
    parser.addOption(QCommandLineOption(kStage, tr("The stage reached, %1, or all.").arg(stages),
                                        QStringLiteral("H-L|all")));
    addPuzzleFieldOptions(parser);
    parser.addEditionOption();
    parser.addFormatOptions();
}

// The time fields of progress from --time.
void readTime(const CommandParser &parser, svmodel::PuzzleProgress &progress)
{
    // Without --time the fields stay as PuzzleProgress sets them.
    if (!parser.isSet(kTime))
        return;
    // Built before any check, because each message below ends with the whole range.
    const QString range = tr("the time runs from %1 to %2")
                              .arg(timeEnd(&svmodel::FieldRange::low), timeEnd(&svmodel::FieldRange::high));
    const QStringList parts = parser.value(kTime).split(QLatin1Char(':'));
    std::optional<int> hours, minutes, seconds;
    // With any other number of parts the three values stay empty, so "1:02" gets the same message
    // as "1:xx:03".
    if (parts.size() == 3) {
        hours = wholeNumber(parts[0]);
        minutes = wholeNumber(parts[1]);
        seconds = wholeNumber(parts[2]);
    }
    // The lines below dereference all three values, so this check comes first and relies on
    // failValue() not returning.
    if (!hours || !minutes || !seconds)
        parser.failValue(kTime, tr("the time is written H:MM:SS; %1").arg(range));
    // Each field is checked by itself to name the one that is wrong: 0:75:00 is well formed and
    // passes the hours, but stops at the minutes. A number too large for int arrives as INT_MAX
    // and is refused here, not wrapped into range.
    if (!svmodel::inFieldRange(svmodel::pfPuzHours, *hours))
        parser.failValue(kTime, tr("hours run from %1; %2").arg(rangeWords(svmodel::pfPuzHours), range));
    if (!svmodel::inFieldRange(svmodel::pfPuzMinutes, *minutes))
        parser.failValue(kTime, tr("minutes run from %1; %2").arg(rangeWords(svmodel::pfPuzMinutes), range));
    if (!svmodel::inFieldRange(svmodel::pfPuzSeconds, *seconds))
        parser.failValue(kTime, tr("seconds run from %1; %2").arg(rangeWords(svmodel::pfPuzSeconds), range));
    progress.hours = *hours;
    progress.minutes = *minutes;
    progress.seconds = *seconds;
}

} // namespace

QStringList addPuzzleFieldOptions(CommandParser &parser)
{
    parser.addOption(QCommandLineOption(kTime,
                                        tr("The clear time, %1 (the default) to %2.")
                                            .arg(timeEnd(&svmodel::FieldRange::low), timeEnd(&svmodel::FieldRange::high)),
                                        QStringLiteral("H:MM:SS")));
    parser.addOption(QCommandLineOption(kExtra, tr("The extra puzzle set is active.")));
    // The names of the options just added, for a caller that needs to refer to them; keep this
    // list in step with the calls above.
    return {kTime, kExtra};
}

svmodel::PuzzleProgress readPuzzleFields(const CommandParser &parser)
{
    // The stage is not read here: the caller sets stageHigh and stageLow itself.
    svmodel::PuzzleProgress progress;
    readTime(parser, progress);
    progress.extra = parser.isSet(kExtra);
    return progress;
}

ParsedArguments parsePuzzleArguments(const QStringList &arguments)
{
    return parseCommand([&]() -> ParsedArguments {
        CommandParser parser(qtext(svreader::modeShortKey(svreader::ReadMode::Puzzle)), tr("--stage H-L|all [options]"),
                             tr("Prints the password of the Puzzle mode for a stage, the clear "
                                "time and the extra puzzle set, as the window's Puzzle page "
                                "makes it. --stage all prints a table of all %1 stages.")
                                 .arg(svmodel::puzzleStageIndex(svmodel::kLastPuzzleStage.high,
                                                                svmodel::kLastPuzzleStage.low) + 1));
        addOptions(parser);
        // A result from parse() ends the command here, before a missing --stage could be refused.
        if (auto information = parser.parse(arguments))
            return *information;
        const QString stages = stageRangeWords(svmodel::kLastPuzzleStage);
        parser.require(kStage, tr("a stage from %1, or all").arg(stages));

        PuzzleRequest request;
        request.edition = parser.edition();
        request.format = parser.format();
        svmodel::PuzzleProgress progress = readPuzzleFields(parser);

        const QString stage = parser.value(kStage);
        // Tested before the value is split, since "all" has no dash and would fail as a stage.
        // "ALL" is accepted too.
        request.allStages = stage.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0;
        if (request.allStages) {
            // The low part runs fastest, which gives the order 1-1, 1-2 and so on. push_back()
            // copies progress, so one object serves for every stage and the time and extra set are
            // the same in each.
            for (int high = 1; high <= svmodel::kLastPuzzleStage.high; ++high) {
                for (int low = 1; low <= svmodel::kLastPuzzleStage.low; ++low) {
                    progress.stageHigh = high;
                    progress.stageLow = low;
                    request.stages.push_back(progress);
                }
            }
            return request;
        }
        const auto pair = numberPair(stage, QLatin1Char('-'));
        // "3-7" gives 3 and 7; "3" or "3-x" gives no pair. The test for no pair has to stand
        // first, as the second half dereferences it.
        if (!pair || !svmodel::isPuzzleStage(pair->first, pair->second))
            parser.failValue(kStage, tr("stages run from %1 (or all for every stage)").arg(stages));
        progress.stageHigh = pair->first;
        progress.stageLow = pair->second;
        request.stages.push_back(progress);
        return request;
    });
}

} // namespace svcli
