// SPDX-License-Identifier: MIT
#include "engine/svguide.h"

#include "engine/svwords.h"

#include <algorithm>

namespace svguide {

// The rows are the model's page values, phrased by the words.
using namespace svmodel;
using namespace svwords;

namespace {

bool wanted(const GuideRequest &request, ReadMode mode)
{
    return std::find(request.modes.begin(), request.modes.end(), mode) != request.modes.end();
}

GuideTable table(ReadMode mode, std::vector<std::string> fixedFields, std::vector<std::string> columns)
{
    GuideTable t;
    t.mode = mode;
    t.heading = std::string(modeName(mode));
    t.fixedFields = std::move(fixedFields);
    t.columns = std::move(columns);
    return t;
}

// The password goes in after the cells the mode gave, since guideHtmlElement and guideSvg style
// the last cell as the password. The caller's cells must therefore be one fewer than the table's
// columns.
template <class Progress>
GuideRow row(const Progress &filling, Edition edition, std::vector<std::string> cells, std::string stageKey)
{
    GuideRow r;
    r.filling = filling;
    r.password = passwordOf(filling, edition);
    r.cells = std::move(cells);
    r.cells.push_back(r.password);
    r.stageKey = std::move(stageKey);
    return r;
}

GuideTable puzzleTable(const GuideRequest &request)
{
    GuideTable t = table(ReadMode::Puzzle, guideFixedFields(request.puzzle), guideColumns(ReadMode::Puzzle, false));
    // The limit is inclusive: the last stage's index is itself a row. Each pass starts from a
    // fresh copy of the page, so only the stage changes between rows.
    for (int index = 0; index <= puzzleStageIndex(kLastPuzzleStage.high, kLastPuzzleStage.low); ++index) {
        PuzzleProgress stage = request.puzzle;
        const StageParts parts = puzzleStageParts(index);
        stage.stageHigh = parts.high;
        stage.stageLow = parts.low;
        t.rows.push_back(row(stage, request.edition, guideCells(stage), stageText(parts)));
    }
    return t;
}

GuideTable vsTable(const GuideRequest &request)
{
    GuideTable t = table(ReadMode::Vs, guideFixedFields(request.vs, request.vsDifficulty),
                         guideColumns(ReadMode::Vs, false));
    for (int difficulty = dfEasy; difficulty <= dfVeryHard; ++difficulty) {
        // Without a vsDifficulty all of them pass. With one outside dfEasy to dfVeryHard the table
        // keeps its headings and has no rows.
        if (request.vsDifficulty && *request.vsDifficulty != difficulty)
            continue;
        // The number of stages depends on the difficulty, so the difficulties can have different
        // numbers of rows.
        for (int index = 0; index < vsStagesOffered(difficulty); ++index) {
            VsProgress stage = request.vs;
            stage.difficulty = difficulty;
            stage.stage = index;
            // What choosing this stage leaves on the page.
            const VsCharacters characters = vsCharacters(stage.option, index, request.vs.freed, request.vs.character);
            // These come from the request's own freed and character, not from the row before, so a
            // row does not depend on which rows precede it.
            stage.freed = characters.freed;
            stage.character = characters.character;
            GuideRow r = row(stage, request.edition, guideCells(stage), std::string(VsStageNames[std::size_t(index)]));
            r.difficultyKey = nameKey(DifficultyNames[std::size_t(difficulty)]);
            t.rows.push_back(std::move(r));
        }
    }
    return t;
}

GuideTable stageClearTable(const GuideRequest &request)
{
    // One tick for the whole table goes to both guideColumns and guideCells, so headings and cells
    // agree, while each row's own flag also needs specialClearedAvailable for its stage.
    const bool ticked = request.stageClear.specialCleared;
    GuideTable t = table(ReadMode::StageClear, guideFixedFields(request.stageClear),
                         guideColumns(ReadMode::StageClear, ticked));
    const auto add = [&](StageClearProgress stage, std::string key) {
        stage.specialCleared = ticked && specialClearedAvailable(stage.stageType, stage.stageHigh);
        t.rows.push_back(row(stage, request.edition, guideCells(stage, ticked), std::move(key)));
    };
    for (int high = 1; high <= kLastClearStage.high; ++high) {
        for (int low = 1; low <= kLastClearStage.low; ++low) {
            StageClearProgress stage = stageTypeChosen(request.stageClear, ctCustom);
            // The numbers are set after the type is chosen, so whatever stageTypeChosen leaves in
            // them is overwritten.
            stage.stageHigh = high;
            stage.stageLow = low;
            add(stage, stageText(high, low));
        }
    }
    add(stageTypeChosen(request.stageClear, ctSpecial), std::string(ClearStageTypeKeys[ctSpecial]));
    add(stageTypeChosen(request.stageClear, ctFinal), std::string(ClearStageTypeKeys[ctFinal]));
    return t;
}

} // namespace

// Tables come out as Puzzle, Vs., Stage Clear whatever the order of request.modes, and a mode
// named twice still gives one table. With no modes the sheet has a title and no tables.
GuideSheet guideSheet(const GuideRequest &request)
{
    GuideSheet sheet;
    sheet.edition = request.edition;
    sheet.title = guideTitle(request.edition);
    if (wanted(request, ReadMode::Puzzle))
        sheet.tables.push_back(puzzleTable(request));
    if (wanted(request, ReadMode::Vs) && hasVsMode(request.edition))
        sheet.tables.push_back(vsTable(request));
    if (wanted(request, ReadMode::StageClear))
        sheet.tables.push_back(stageClearTable(request));
    return sheet;
}

} // namespace svguide
