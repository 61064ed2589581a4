/*
 * Turns a mode's progress, or the status of a reading, into short English text. Each
 * describeProgress overload joins its line from left to right, taking names from shared tables and
 * numbers from the progress value. Two local helpers pad clock parts and turn list indexes into
 * names. No state is kept between calls.
 */
#include "svdescribe.h"

namespace svmodel {

namespace {

// Only 0 to 9 gain a zero: 3 gives "03", 12 stays "12", and a negative value keeps its plain form.
std::string twoDigits(int value)
{
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

template <class Names>
std::string nameOr(const Names &names, int index, std::string_view what)
{
    if (index >= 0 && std::size_t(index) < names.size())
        return std::string(names[std::size_t(index)]);
    // Indexes count from 0 but people count from 1, so index 12 past the list with "number" reads
    // "number 13".
    return std::string(what) + ' ' + std::to_string(index + 1);
}

} // namespace

std::string describeProgress(const PuzzleProgress &progress)
{
    return "Stage " + stageText(progress.stageHigh, progress.stageLow) + ", clear time "
        + std::to_string(progress.hours) + ':' + twoDigits(progress.minutes) + ':'
        + twoDigits(progress.seconds) + (progress.extra ? ", extra puzzle set" : ", no extra puzzle set");
}

std::string describeProgress(const VsProgress &progress)
{
    std::string freed;
    // freed and FreeableNames share one order, so index i must mean the same character in both.
    for (std::size_t i = 0; i < kFreeableCount; ++i) {
        if (progress.freed[i])
            freed += (freed.empty() ? "" : ", ") + std::string(FreeableNames[i]);
    }
    // A character that is present must be a valid index of CharacterNames; only an empty one takes
    // the fallback text.
    const std::string character = progress.character
        ? std::string(CharacterNames[std::size_t(*progress.character)])
        : std::string("a character none of the nine");
    return "Stage " + nameOr(VsStageNames, progress.stage, "number") + ", "
        + nameOr(DifficultyNames, progress.difficulty, "difficulty") + ", "
        + std::to_string(progress.continues) + (progress.continues == 1 ? " continue" : " continues")
        + (progress.bestEnding ? ", best ending" : "") + "; freed: " + (freed.empty() ? "none" : freed)
        + "; in use: " + character + " (" + nameOr(CharOptionNames, progress.option, "option") + ")";
}

std::string describeProgress(const StageClearProgress &progress)
{
    std::string stage;
    switch (progress.stageType) {
    case ctCustom:
        stage = "Stage " + stageText(progress.stageHigh, progress.stageLow);
        break;
    case ctSpecial:
        stage = "The special stage";
        break;
    case ctFinal:
        stage = "The final stage";
        break;
    }
    return stage + (progress.specialCleared ? ", special stage cleared" : "") + ", score "
        + std::to_string(progress.score);
}

std::string_view describeStatus(ReadStatus status)
{
    switch (status) {
    case rsValid:
        return "Valid";
    case rsBeyondWindow:
        return "Valid for the game, beyond what the window offers";
    case rsInvalid:
        return "Invalid";
    case rsUnavailable:
        break;
    }
    // Also reached by a value outside the enumeration. Every result views a string literal, so it
    // never dangles.
    return "Not a mode of this edition";
}

} // namespace svmodel
