// SPDX-License-Identifier: MIT
// svpass-cli clear: the Stage Clear page's stage, "Special stage cleared"
// and score.

#include "cli/commandparser.h"
#include "cli/modeoptions.h"
#include "cli/valueparsing.h"
#include "engine/svreader.h"

namespace svcli {

namespace {

const QString kStage = QStringLiteral("stage");
const QString kSpecial = QStringLiteral("special");
const QString kFinal = QStringLiteral("final");
const QString kSpecialCleared = QStringLiteral("special-cleared");
const QString kScore = QStringLiteral("score");

void addOptions(CommandParser &parser)
{
    parser.addOption(QCommandLineOption(kStage,
                                        QStringLiteral("A stage from ") + stageRangeWords(svmodel::kLastClearStage)
                                            + u'.',
                                        QStringLiteral("A-B")));
    parser.addOption(QCommandLineOption(kSpecial, QStringLiteral("The special stage.")));
    parser.addOption(QCommandLineOption(kFinal, QStringLiteral("The final stage.")));
    addStageClearFieldOptions(parser);
    parser.addEditionOption();
    parser.addFormatOptions();
}

void readStage(const CommandParser &parser, svmodel::StageClearProgress &progress)
{
    const int chosen = int(parser.isSet(kStage)) + int(parser.isSet(kSpecial)) + int(parser.isSet(kFinal));
    if (chosen == 0)
        parser.fail(QStringLiteral("one of --stage A-B (") + stageRangeWords(svmodel::kLastClearStage)
                    + QStringLiteral("), --special or --final is needed"));
    if (chosen > 1)
        parser.fail(QStringLiteral("--stage, --special and --final exclude each other"));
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
    const auto pair = numberPair(parser.value(kStage), QLatin1Char('-'));
    if (!pair || !svmodel::isClearStage(pair->first, pair->second))
        parser.failValue(kStage, QStringLiteral("stages run from ") + stageRangeWords(svmodel::kLastClearStage)
                                             + QStringLiteral(" (or use --special or --final)"));
    progress = svmodel::stageTypeChosen(progress, svmodel::ctCustom);
    progress.stageHigh = pair->first;
    progress.stageLow = pair->second;
}

} // namespace

QStringList addStageClearFieldOptions(CommandParser &parser)
{
    const QString cleared = QStringLiteral("The special stage was cleared (from stage ")
        + stageWords(svmodel::kSpecialStage) + QStringLiteral(" on and with --final).");
    parser.addOption(QCommandLineOption(kSpecialCleared, cleared));
    const QString score = QStringLiteral("The score, ") + rangeFromDefaultWords(svmodel::pfClearScore) + u'.';
    parser.addOption(QCommandLineOption(kScore, score,
                                        QStringLiteral("N")));
    return {kSpecialCleared, kScore};
}

int readClearScore(const CommandParser &parser)
{
    const svmodel::FieldRange score = svmodel::PageFieldRanges[svmodel::pfClearScore];
    return parser.number(kScore, score.low, score.high, 0, QStringLiteral("the score"));
}

bool readSpecialCleared(const CommandParser &parser)
{
    return parser.isSet(kSpecialCleared);
}

ParsedArguments parseClearArguments(const QStringList &arguments)
{
    return parseCommand([&]() -> ParsedArguments {
        CommandParser parser(qtext(svreader::modeShortKey(svreader::ReadMode::StageClear)),
                             QStringLiteral("(--stage A-B | --special | --final) [options]"),
                             QStringLiteral("Prints the password of the Stage Clear mode for a stage, "
                                            "whether the special stage was cleared, and the score, as the "
                                            "window's Stage Clear page makes it."));
        addOptions(parser);
        if (auto information = parser.parse(arguments))
            return *information;

        ClearRequest request;
        request.edition = parser.edition();
        request.format = parser.format();
        svmodel::StageClearProgress &progress = request.progress;
        readStage(parser, progress);
        if (readSpecialCleared(parser)) {
            if (progress.stageType == svmodel::ctSpecial)
                parser.fail(QStringLiteral("--special-cleared is not taken with --special: the special "
                                           "stage itself cannot be marked cleared"));
            if (!svmodel::specialClearedAvailable(progress.stageType, progress.stageHigh))
                parser.fail(QStringLiteral("--special-cleared is not taken with --stage ")
                            + shownValue(parser.value(kStage))
                            + QStringLiteral(": the special stage can be marked cleared from stage ")
                            + stageWords(svmodel::kSpecialStage) + QStringLiteral(" on"));
            progress.specialCleared = true;
        }
        progress.score = readClearScore(parser);
        return request;
    });
}

} // namespace svcli
