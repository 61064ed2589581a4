// SPDX-License-Identifier: MIT
// svpass-cli clear: the Stage Clear page's stage, "Special stage cleared"
// and score.

#include "cli/commandparser.h"
#include "cli/modeoptions.h"
#include "cli/translation_p.h"
#include "cli/valueparsing.h"
#include "engine/svreader.h"

namespace svcli {

namespace {

// Turns the words typed after the clear command into a ClearRequest, a help or version text, or a
// usage error. parseClearArguments declares the options, parses, then fills the request's progress
// in a fixed order: the stage comes first, because whether the special stage may be marked cleared
// is judged from the stage type and number already stored. A failure on the way is thrown by the
// parser and caught by parseCommand. The functions outside the unnamed namespace declare and read
// the score and the special stage's mark apart from the stage itself.
const QString kStage = QStringLiteral("stage");
const QString kSpecial = QStringLiteral("special");
const QString kFinal = QStringLiteral("final");
const QString kSpecialCleared = QStringLiteral("special-cleared");
const QString kScore = QStringLiteral("score");

void addOptions(CommandParser &parser)
{
    parser.addOption(QCommandLineOption(kStage,
                                        tr("A stage from %1.").arg(stageRangeWords(svmodel::kLastClearStage)),
                                        QStringLiteral("A-B")));
    parser.addOption(QCommandLineOption(kSpecial, tr("The special stage.")));
    parser.addOption(QCommandLineOption(kFinal, tr("The final stage.")));
    addStageClearFieldOptions(parser);
    parser.addEditionOption();
    parser.addFormatOptions();
}

// Fills the stage fields from exactly one of three options. fail and failValue throw and never
// return, so the code after a check can rely on it having passed.
void readStage(const CommandParser &parser, svmodel::StageClearProgress &progress)
{
    // Counts the options given, so that none and several get messages of their own: --stage 3-4
    // together with --final counts 2 and is refused.
    const int chosen = int(parser.isSet(kStage)) + int(parser.isSet(kSpecial)) + int(parser.isSet(kFinal));
    if (chosen == 0)
        parser.fail(tr("one of --stage A-B (%1), --special or --final is needed")
                        .arg(stageRangeWords(svmodel::kLastClearStage)));
    if (chosen > 1)
        parser.fail(tr("--stage, --special and --final exclude each other"));
    // Choosing the special or the final stage sets the stage fields as the
    // window does; the special stage's password still reads them.
    if (parser.isSet(kSpecial)) {
        progress = svmodel::stageTypeChosen(progress, svmodel::ctSpecial);
        return;
    }
    if (parser.isSet(kFinal)) {
        progress = svmodel::stageTypeChosen(progress, svmodel::ctFinal);
        return;
    }
    // The pair is tested before it is dereferenced; text that gives no pair and a pair that is no
    // stage end in the same message.
    const auto pair = numberPair(parser.value(kStage), QLatin1Char('-'));
    if (!pair || !svmodel::isClearStage(pair->first, pair->second))
        parser.failValue(kStage, tr("stages run from %1 (or use --special or --final)")
                                     .arg(stageRangeWords(svmodel::kLastClearStage)));
    // The result replaces the whole of progress, so the typed numbers go in after it; the other
    // way round the assignment could overwrite them.
    progress = svmodel::stageTypeChosen(progress, svmodel::ctCustom);
    progress.stageHigh = pair->first;
    progress.stageLow = pair->second;
}

} // namespace

// Returns the names of the options it declares, so a caller can tell which of its options belong
// to these fields. It must run before the parser parses, since an option declared later is unknown
// at that point.
QStringList addStageClearFieldOptions(CommandParser &parser)
{
    const QString cleared = tr("The special stage was cleared (from stage %1 on and with --final).")
                                .arg(stageWords(svmodel::kSpecialStage));
    parser.addOption(QCommandLineOption(kSpecialCleared, cleared));
    const QString score = tr("The score, %1.").arg(rangeFromDefaultWords(svmodel::pfClearScore));
    parser.addOption(QCommandLineOption(kScore, score,
                                        QStringLiteral("N")));
    return {kSpecialCleared, kScore};
}

// Without --score the result is 0, which number returns without checking it against the range.
int readClearScore(const CommandParser &parser)
{
    const svmodel::FieldRange score = svmodel::PageFieldRanges[svmodel::pfClearScore];
    return parser.number(kScore, score.low, score.high, 0, tr("the score"));
}

bool readSpecialCleared(const CommandParser &parser)
{
    return parser.isSet(kSpecialCleared);
}

ParsedArguments parseClearArguments(const QStringList &arguments)
{
    return parseCommand([&]() -> ParsedArguments {
        CommandParser parser(qtext(svreader::modeShortKey(svreader::ReadMode::StageClear)),
                             tr("(--stage A-B | --special | --final) [options]"),
                             tr("Prints the password of the Stage Clear mode for a stage, "
                                "whether the special stage was cleared, and the score, as the "
                                "window's Stage Clear page makes it."));
        addOptions(parser);
        // A request for help or the version ends here, before a stage is demanded, so clear --help
        // works on its own.
        if (auto information = parser.parse(arguments))
            return *information;

        ClearRequest request;
        request.edition = parser.edition();
        request.format = parser.format();
        // A reference, so what the readers store lands in the request that is returned.
        svmodel::StageClearProgress &progress = request.progress;
        readStage(parser, progress);
        if (readSpecialCleared(parser)) {
            // The special stage is refused first, with its own message, because the next message
            // quotes the value of --stage, which is absent when --special was chosen.
            if (progress.stageType == svmodel::ctSpecial)
                parser.fail(tr("--special-cleared is not taken with --special: the special "
                               "stage itself cannot be marked cleared"));
            if (!svmodel::specialClearedAvailable(progress.stageType, progress.stageHigh))
                parser.fail(tr("--special-cleared is not taken with --stage %1: the special stage can be "
                               "marked cleared from stage %2 on")
                                .arg(shownValue(parser.value(kStage)), stageWords(svmodel::kSpecialStage)));
            progress.specialCleared = true;
        }
        progress.score = readClearScore(parser);
        return request;
    });
}

} // namespace svcli
