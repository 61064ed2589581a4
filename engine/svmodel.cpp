// SPDX-License-Identifier: MIT
#include "engine/svmodel.h"

#include <algorithm>

namespace svmodel {

namespace {

using Word = std::uint16_t;

// An index into CharacterNames, and also what engineInputs falls back to when no character is in
// use.
constexpr int kTobbin = 0;

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

// Values are not range-checked here: each cast to Word keeps the low 16 bits, so a caller that
// needs the page's limits applies clampToField or inFieldRange first.
PuzzleInputs engineInputs(const PuzzleProgress &progress)
{
    PuzzleInputs inputs;
    inputs.hours = Word(progress.hours);
    inputs.minutes = Word(progress.minutes);
    inputs.seconds = Word(progress.seconds);
    // Stage 3-7 becomes (3 - 1) * 10 + (7 - 1) = 26, and progressOf turns 26 back into 3-7.
    inputs.stage = Word(puzzleStageIndex(progress.stageHigh, progress.stageLow));
    inputs.extra = progress.extra ? 1 : 0;
    return inputs;
}

// Expects 0..8 and checks nothing. Character 6 gives (6 - 1) % 4 = 1 in bank (6 - 1) / 4 = 1;
// characterOf must stay the exact inverse.
void setCharacter(VsInputs &inputs, int character)
{
    // The default character, or one of two banks of four.
    if (character == kTobbin) {
        // Places in a bank run from 0 to 3, so 4 cannot collide with a freeable character.
        inputs.character = 4;
        inputs.bank = 0;
    } else {
        inputs.character = Word((character - 1) % 4);
        inputs.bank = Word((character - 1) / 4);
    }
}

std::optional<int> characterOf(const VsInputs &inputs)
{
    if (inputs.character == 4 && inputs.bank == 0)
        return kTobbin;
    // Place 1 in bank 1 gives 1 + 1 + 4 = 6. Pairs such as 4 in bank 1, or any in bank 2, name
    // nobody and fall through to none.
    if (inputs.character < 4 && inputs.bank < 2)
        return 1 + inputs.character + 4 * inputs.bank;
    return std::nullopt;
}

// Nothing is clamped: index 60 comes out as stage 7-1, one past the last the page offers.
PuzzleProgress progressOf(const PuzzleInputs &inputs)
{
    const StageParts stage = puzzleStageParts(inputs.stage);
    return {.stageHigh = stage.high,
            .stageLow = stage.low,
            .hours = inputs.hours,
            .minutes = inputs.minutes,
            .seconds = inputs.seconds,
            .extra = inputs.extra != 0};
}

VsProgress progressOf(const VsInputs &inputs)
{
    VsProgress progress{.stage = inputs.stage,
                        .difficulty = inputs.difficulty,
                        .continues = inputs.continues,
                        .bestEnding = inputs.goodEnding != 0,
                        .freed = {},
                        .character = characterOf(inputs)};
    // Any nonzero value counts as freed, while engineInputs writes 2. Inputs that hold another
    // nonzero value therefore come back as 2 after a trip through VsProgress.
    std::transform(inputs.freed.begin(), inputs.freed.end(), progress.freed.begin(),
                   [](std::uint8_t freed) { return freed != 0; });
    return progress;
}

VsInputs engineInputs(const VsProgress &progress)
{
    VsInputs inputs;
    inputs.stage = Word(progress.stage);
    inputs.difficulty = Word(progress.difficulty);
    inputs.continues = Word(progress.continues);
    inputs.goodEnding = progress.bestEnding ? 1 : 0;
    std::transform(progress.freed.begin(), progress.freed.end(), inputs.freed.begin(),
                   [](bool freed) { return std::uint8_t(freed ? 2 : 0); });
    setCharacter(inputs, progress.character.value_or(kTobbin));
    return inputs;
}

StageClearInputs engineInputs(const StageClearProgress &progress, Edition edition)
{
    const bool morrowick = edition == Edition::Morrowick;
    StageClearInputs inputs;
    // The score is split over two 16-bit words: 99999 is 0x1869F, so the low word is 0x869F
    // (34463) and the high word 1. clearScore joins them again.
    inputs.scoreLow = Word(progress.score & 0xFFFF);
    inputs.scoreHigh = Word(progress.score >> 16);
    inputs.stageHigh = Word(progress.stageHigh);
    inputs.stageLow = Word(progress.stageLow);
    // Taken from the progress value's own high field, before the stage fields are replaced below.
    // After stageTypeChosen has set a special stage to 4-1 this is 3, the round isSpecialStage
    // looks for.
    inputs.round = Word(clearRound(progress.stageHigh));

    // The special and the final stage write their own stage; the special
    // stage's round keeps the high field's value less one.
    if (const std::optional<StageParts> own = clearStageFields(progress.stageType)) {
        inputs.stageHigh = Word(own->high);
        inputs.stageLow = Word(own->low);
    }
    switch (progress.stageType) {
    case ctCustom:
        inputs.special = progress.specialCleared ? 1 : 0;
        inputs.finalState = 0;
        break;
    // The tick is not read for the special stage; only the edition decides both values.
    case ctSpecial:
        inputs.special = specialStageFlag(edition);
        inputs.finalState = morrowick ? 1 : 0;
        break;
    case ctFinal:
        // The final stage counts as the round after its high field's.
        inputs.special = 1;
        inputs.round = Word(kFinalStage.high);
        // Only Morrowick records the tick for the final stage, as 2 against 1. In other editions
        // the inputs are the same with and without it.
        inputs.finalState = morrowick ? (progress.specialCleared ? 2 : 1) : 0;
        break;
    }
    return inputs;
}

int clearRound(int stageHigh)
{
    return stageHigh - 1;
}

long clearScore(const StageClearInputs &inputs)
{
    // The shift binds tighter than the |, so a high word of 1 and a low word of 34463 give 65536 +
    // 34463 = 99999.
    return long(inputs.scoreHigh) << 16 | inputs.scoreLow;
}

std::uint16_t specialStageFlag(Edition edition)
{
    return edition == Edition::Morrowick ? 1 : 0;
}

// The special flag is not looked at, so 4-1 in round 3 satisfies both this and isSpecialStage. A
// caller that must tell them apart needs more than this answer.
bool isCustomStage(const StageClearInputs &inputs)
{
    return isClearStage(inputs.stageHigh, inputs.stageLow) && inputs.round == clearRound(inputs.stageHigh);
}

bool isSpecialStage(const StageClearInputs &inputs)
{
    return inputs.stageHigh == kSpecialStage.high && inputs.stageLow == kSpecialStage.low
        && inputs.round == clearRound(kSpecialStage.high);
}

// The round is what separates this from a custom 6-1: custom play has round 5, the final stage
// round 6.
bool isFinalStage(const StageClearInputs &inputs)
{
    return inputs.stageHigh == kFinalStage.high && inputs.stageLow == kFinalStage.low
        && inputs.round == kFinalStage.high;
}

// The views point into the constant FreeableNames table, so they stay valid after the vector is
// gone.
std::vector<std::string_view> freedNames(const std::array<bool, kFreeableCount> &freed)
{
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < freed.size(); ++i)
        if (freed[i])
            names.push_back(FreeableNames[i]);
    return names;
}

std::string passwordOf(const PuzzleInputs &inputs, Edition edition)
{
    return svpuzzle::password(inputs, edition);
}

std::string passwordOf(const VsInputs &inputs, Edition edition)
{
    return svpuzzle::password(inputs, edition);
}

std::string passwordOf(const StageClearInputs &inputs, Edition edition)
{
    return svpuzzle::password(inputs, edition);
}

// Converts to engine inputs and hands over to the overload for those, so a page and its equivalent
// inputs give the same password.
std::string passwordOf(const PuzzleProgress &progress, Edition edition)
{
    return passwordOf(engineInputs(progress), edition);
}

std::string passwordOf(const VsProgress &progress, Edition edition)
{
    return passwordOf(engineInputs(progress), edition);
}

std::string passwordOf(const StageClearProgress &progress, Edition edition)
{
    return passwordOf(engineInputs(progress, edition), edition);
}

int vsStagesOffered(int difficulty)
{
    return 10 + (difficulty > dfEasy ? 1 : 0) + (difficulty > dfNormal ? 1 : 0);
}

Difficulty vsStageDifficulty(int stage)
{
    // Climbs until the list is long enough. Stage 10 fails at Easy (10 offered) and fits at Normal
    // (11). The bound on dfVeryHard ends the loop for a stage of 12 or more, which no list offers.
    int difficulty = dfEasy;
    while (difficulty < dfVeryHard && stage >= vsStagesOffered(difficulty))
        ++difficulty;
    return Difficulty(difficulty);
}

std::array<bool, kFreeableCount> stageSyncFreed(int stage)
{
    std::array<bool, kFreeableCount> freed{};
    // The clamp keeps fill_n inside the array: stage 3 frees the first three, stage 10 all eight,
    // and -1 (no selection) none.
    const int count = std::clamp(stage, 0, int(kFreeableCount));
    std::fill_n(freed.begin(), count, true);
    return freed;
}

// The stage matters only under Stage Sync and customFreed only under Custom. All Freed reuses
// stageSyncFreed with a stage high enough to free all eight.
std::array<bool, kFreeableCount> optionFreed(CharOption option, int stage,
                                             const std::array<bool, kFreeableCount> &customFreed)
{
    switch (option) {
    case coStageSync:
        return stageSyncFreed(stage);
    case coAllFreed:
        return stageSyncFreed(int(kFreeableCount));
    case coNoneFreed:
        return {};
    case coCustom:
        break;
    }
    return customFreed;
}

bool isOffered(CharOption option, const std::array<bool, kFreeableCount> &freed, int character)
{
    // Answered before the range check because "Tobbin" has no entry in freed; character - 1 would
    // be -1.
    if (character == kTobbin)
        return true;
    if (character < 1 || character >= int(kCharacterCount))
        return false;
    return option == coCustom || option == coAllFreed
        || (option == coStageSync && freed[std::size_t(character - 1)]);
}

// "Tobbin" passes under every option, so the list has at least one entry, and the callers can
// select its last one.
std::vector<int> offeredCharacters(CharOption option, const std::array<bool, kFreeableCount> &freed)
{
    std::vector<int> offered;
    for (int i = 0; i < int(kCharacterCount); ++i)
        if (isOffered(option, freed, i))
            offered.push_back(i);
    return offered;
}

bool specialClearedAvailable(ClearStageType stageType, int stageHigh)
{
    // The special stage is reached in its own round and cleared after it.
    return stageHigh >= kSpecialStage.high && specialClearedTickable(stageType);
}

bool isPuzzleStage(int high, int low)
{
    return inRange(high, 1, kLastPuzzleStage.high) && inRange(low, 1, kLastPuzzleStage.low);
}

bool isClearStage(int high, int low)
{
    return inRange(high, 1, kLastClearStage.high) && inRange(low, 1, kLastClearStage.low);
}

// With 10 entries, 11 becomes 9 and 4 stays 4. A selection of -1 passes through unchanged, and an
// empty list gives -1.
int keptSelection(int selected, int count)
{
    return selected <= count - 1 ? selected : count - 1;
}

VsStageList vsStageList(int difficulty, int selected)
{
    const int count = vsStagesOffered(difficulty);
    return {.count = count, .selected = keptSelection(selected, count)};
}

// For stage 2 and place 5, the first two are freed, the list is {0, 1, 2} and the selection drops
// to 2. A missing selection (-1) becomes 0, "Tobbin".
VsCharacterChange stageSyncChange(int stage, int useIndex)
{
    const std::array<bool, kFreeableCount> freed = stageSyncFreed(stage);
    std::vector<int> useList = offeredCharacters(coStageSync, freed);
    // Worked out before the list is moved into the result, since its size is needed here.
    const int selected = keptSelection(std::max(useIndex, 0), int(useList.size()));
    return {.freed = freed, .useList = std::move(useList), .useIndex = selected};
}

VsCharacterChange vsCharacterChange(VsCharacterEvent event, const VsCharacterPage &page)
{
    // Comes before the switch because Stage Sync resets the controls whatever the event, including
    // a check the user has just toggled.
    if (page.option == coStageSync)
        return stageSyncChange(page.stage, page.useIndex);
    switch (event) {
    case veOptionChosen: {
        const std::array<bool, kFreeableCount> freed = optionFreed(page.option, page.stage, page.freed);
        std::vector<int> useList = offeredCharacters(page.option, freed);
        const int selected = keptSelection(std::max(page.useIndex, 0), int(useList.size()));
        VsCharacterChange change{.freed = freed, .useList = std::move(useList), .useIndex = selected};
        if (freedEditable(page.option))
            change.freed.reset();   // Custom takes the checks as they are
        return change;
    }
    case veFreedCheckToggled:
        // The shortcuts put their checks back; Custom lets the toggle stand.
        if (freedEditable(page.option))
            return {};
        // The empty braces leave both optionals without a value, meaning "leave as it stands", not
        // "set an empty list".
        return {.freed = optionFreed(page.option, page.stage, page.freed), .useList = {}, .useIndex = {}};
    // Outside Stage Sync these events change nothing, so the answer is an empty change.
    case veStageChosen:
    case veCharacterChosen:
    case veFreedListClicked:
        break;
    }
    return {};
}

// Under Stage Sync the freed characters are derived from the stage, not from progress.freed. At
// stage 2 the list is {0, 1, 2}, so character 5 has no place and the answer is none.
std::optional<int> useListPlace(const VsProgress &progress)
{
    if (!progress.character)
        return std::nullopt;
    const std::vector<int> useList =
        offeredCharacters(progress.option, optionFreed(progress.option, progress.stage, progress.freed));
    const auto found = std::find(useList.begin(), useList.end(), *progress.character);
    if (found == useList.end())
        return std::nullopt;
    return int(found - useList.begin());
}

std::optional<StageParts> clearStageFields(ClearStageType stageType)
{
    switch (stageType) {
    case ctSpecial:
        return kSpecialStage;
    case ctFinal:
        return kFinalStage;
    case ctCustom:
        break;
    }
    return std::nullopt;
}

bool clearStageFieldsEditable(ClearStageType stageType)
{
    return stageType == ctCustom;
}

bool specialClearedTickable(ClearStageType stageType)
{
    return stageType != ctSpecial;
}

// The two answers differ for the special stage at 4-1: the box is disabled, yet untick is false,
// because stageTypeChosen is what removes the tick there.
SpecialClearedBox specialClearedBox(ClearStageType stageType, int stageHigh)
{
    return {.enabled = specialClearedAvailable(stageType, stageHigh),
            .untick = stageHigh < kSpecialStage.high};
}

// Does not untick for a custom stage below 4; stageClearAfterChange adds that step.
StageClearProgress stageTypeChosen(StageClearProgress progress, ClearStageType stageType)
{
    progress.stageType = stageType;
    if (const std::optional<StageParts> own = clearStageFields(stageType)) {
        progress.stageHigh = own->high;
        progress.stageLow = own->low;
    }
    if (!specialClearedTickable(stageType))
        progress.specialCleared = false;
    return progress;
}

std::string stageText(int high, int low)
{
    return std::to_string(high) + '-' + std::to_string(low);
}

std::string stageText(StageParts stage)
{
    return stageText(stage.high, stage.low);
}

// Nothing is carried over: 63 minutes and 5 seconds with no hours read "0:63:05". The hours are
// not padded.
std::string clearTimeText(int hours, int minutes, int seconds)
{
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(hours) + ':' + two(minutes) + ':' + two(seconds);
}


// ---- The page's rules in the form a page front end applies them ----

int clampToField(PageField field, int value)
{
    const FieldRange range = PageFieldRanges[std::size_t(field)];
    return std::clamp(value, range.low, range.high);
}

bool inFieldRange(PageField field, int value)
{
    const FieldRange range = PageFieldRanges[std::size_t(field)];
    return inRange(value, range.low, range.high);
}

// Only A to Z and the space change, independent of the locale; other bytes, UTF-8 ones included,
// pass as they are.
std::string nameKey(std::string_view name)
{
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), [](char c) {
        return c == ' ' ? '-' : (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    });
    return key;
}

VsCharacters vsCharacters(CharOption option, int stage, const std::array<bool, kFreeableCount> &freed,
                          std::optional<int> character)
{
    // Every form of the use list starts with the same names in the same
    // order, so the character's place in it is its index.
    const VsCharacterPage page{.option = option, .stage = stage, .freed = freed,
                               .useIndex = std::max(character.value_or(kTobbin), 0)};
    // Reusing the option event applies the whole rule whichever control changed. With Stage Sync
    // at stage 2, character 7 gives the list {0, 1, 2} and place 2, so character 2 is chosen.
    VsCharacterChange change = vsCharacterChange(veOptionChosen, page);
    VsCharacters result;
    // Custom reports no change to the checks, so the caller's own are passed back.
    result.freed = change.freed.value_or(freed);
    result.offered = std::move(change.useList).value_or(std::vector<int>{});
    result.character = result.offered.at(std::size_t(change.useIndex.value_or(0)));
    return result;
}

bool freedEditable(CharOption option)
{
    return option == coCustom;
}

StageClearProgress stageClearAfterChange(StageClearProgress progress)
{
    // Must run before the tick is judged, because it sets the high field. A final stage arriving
    // with a stale high field of 2 becomes 6-1 first and keeps its tick; judged on the 2, it would
    // lose it.
    progress = stageTypeChosen(progress, progress.stageType);
    if (specialClearedBox(progress.stageType, progress.stageHigh).untick)
        progress.specialCleared = false;
    return progress;
}

} // namespace svmodel
