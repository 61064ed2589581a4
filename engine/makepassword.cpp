// SPDX-License-Identifier: MIT
#include "engine/makepassword.h"

#include "engine/svpuzzle.h"

namespace svpuzzle {

using namespace svmodel;

namespace {

void writeEdition(Edition edition)
{
    GameEdition = editionNumber(edition);
}

// The window's common tail: character set 0, the split and the text step.
std::string passwordOfWords()
{
    // Written on each call because the field outlives it; a set chosen elsewhere would otherwise
    // carry over into this password.
    CharSetIndex = 0;
    SplitIntoSymbols();
    std::string text;
    SymbolsToPassword(text);
    return text;
}

// The Vs. inputs the window writes before it looks at the character in use.
void writeVsInputsBeforeCharacter(const VsInputs &inputs)
{
    VsStage = inputs.stage;
    VsDifficulty = inputs.difficulty;
    VsContinues = inputs.continues;
    VsGoodEnding = inputs.goodEnding;
    VsFreed = inputs.freed;
}

// Shared end of both Vs. overloads. It expects the edition and the other Vs. fields to be written
// already, since the encoder takes no arguments.
std::string encodeVsWithCharacter(const VsInputs &inputs)
{
    VsCharacter = inputs.character;
    VsCharBank = inputs.bank;
    EncodeVsMode();
    return passwordOfWords();
}

} // namespace

// The encoder takes no arguments and works on the engine's fields, so the inputs are written
// before it runs. The overloads share that state, so calls must not overlap.
std::string makePassword(const PuzzleInputs &inputs, Edition edition)
{
    writeEdition(edition);
    PuzHours = inputs.hours;
    PuzMinutes = inputs.minutes;
    PuzSeconds = inputs.seconds;
    PuzStage = inputs.stage;
    PuzExtra = inputs.extra;
    EncodePuzzleMode();
    return passwordOfWords();
}

std::string makePassword(const VsInputs &inputs, Edition edition)
{
    writeEdition(edition);
    writeVsInputsBeforeCharacter(inputs);
    return encodeVsWithCharacter(inputs);
}

std::string makePassword(const StageClearInputs &inputs, Edition edition)
{
    writeEdition(edition);
    ClearScoreLow = inputs.scoreLow;
    ClearScoreHigh = inputs.scoreHigh;
    ClearStageHigh = inputs.stageHigh;
    ClearStageLow = inputs.stageLow;
    ClearRound = inputs.round;
    // The encoder may change this field, so it is set afresh on each call and not relied on
    // afterwards.
    ClearSpecial = inputs.special;
    ClearFinalState = inputs.finalState;
    EncodeStageClearMode();
    return passwordOfWords();
}

std::string makePassword(const PuzzleProgress &progress, Edition edition)
{
    return makePassword(engineInputs(progress), edition);
}

// The conversion itself depends on the edition here, so both calls must get the same one.
std::string makePassword(const StageClearProgress &progress, Edition edition)
{
    return makePassword(engineInputs(progress, edition), edition);
}

std::optional<std::string> makePassword(const VsProgress &progress, Edition edition,
                                        const std::function<bool()> &confirmDefault)
{
    writeEdition(edition);
    const VsInputs inputs = engineInputs(progress);
    writeVsInputsBeforeCharacter(inputs);
    // A refusal leaves VsCharacter and VsCharBank as they were, though the edition and the other
    // Vs. fields are already overwritten.
    if (!progress.character && confirmDefault && !confirmDefault())
        return std::nullopt;
    return encodeVsWithCharacter(inputs);
}

} // namespace svpuzzle
