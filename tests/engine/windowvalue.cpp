// SPDX-License-Identifier: MIT
#include "tests/engine/windowvalue.h"

namespace svmodel {

namespace {

// Checks progress values field by field against what the window's controls could hold, one
// overload for each kind of progress; both bounds are inclusive.
bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

bool isWindowValue(const PuzzleProgress &progress)
{
    return isPuzzleStage(progress.stageHigh, progress.stageLow)
        && inRange(progress.hours, 0, 9) && inRange(progress.minutes, 0, 59)
        && inRange(progress.seconds, 0, 59);
}

bool isWindowValue(const VsProgress &progress)
{
    // The order matters: difficulty is known to be in range before it picks the stage count, and
    // option and stage before optionFreed sees them. The freed set must be one that optionFreed
    // leaves unchanged.
    if (!inRange(progress.difficulty, dfEasy, dfVeryHard)
        || !inRange(progress.stage, 0, vsStagesOffered(progress.difficulty) - 1)
        || !inRange(progress.continues, 0, 127) || !inRange(int(progress.option), 0, 3)
        || progress.freed != optionFreed(progress.option, progress.stage, progress.freed))
        return false;
    if (!progress.character)
        return true;   // the use list may have no selection; Make Password asks
    return isOffered(progress.option, progress.freed, *progress.character);
}

bool isWindowValue(const StageClearProgress &progress)
{
    if (!inRange(progress.score, 0, 99999))
        return false;
    if (progress.specialCleared && !specialClearedAvailable(progress.stageType, progress.stageHigh))
        return false;
    // A stage type with fields of its own fixes both parts; otherwise any clear stage will do.
    if (const std::optional<StageParts> own = clearStageFields(progress.stageType))
        return StageParts{progress.stageHigh, progress.stageLow} == *own;
    return isClearStage(progress.stageHigh, progress.stageLow);
}

} // namespace svmodel
