// SPDX-License-Identifier: MIT
#include "tests/support/svroundtrip.h"

#include "tests/support/svpuzzlespace.h"
#include "engine/svpuzzle.h"
#include "engine/makepassword.h"
#include "engine/svreader.h"

#include <algorithm>

namespace svtest {

using namespace svmodel;

using namespace svreader;

namespace {

// Walks the nested choices of a VS input, with difficulty outermost and character innermost,
// because each inner range depends on the outer ones: the stage count on the difficulty, the
// characters on the option and the freed set. One progress object is reused for the whole walk, so
// a visitor that wants to keep an input must copy it.
template <class Visit>
void forEachVsInput(Visit &&visit)
{
    VsProgress progress;
    for (progress.difficulty = dfEasy; progress.difficulty <= dfVeryHard; ++progress.difficulty)
        for (progress.stage = 0; progress.stage < vsStagesOffered(progress.difficulty); ++progress.stage)
            for (progress.continues = 0; progress.continues <= 127; ++progress.continues)
                for (const bool bestEnding : {false, true})
                    for (const CharOption option : {coStageSync, coCustom, coAllFreed, coNoneFreed}) {
                        progress.bestEnding = bestEnding;
                        progress.option = option;
                        // Only Custom lets the checks be set by hand.
                        const unsigned sets = option == coCustom ? 256 : 1;
                        for (unsigned mask = 0; mask < sets; ++mask) {
                            // Bit i of the mask is check i: mask 5 (binary 101) sets entries 0 and
                            // 2 and clears the rest. Every entry is rewritten on each pass, so
                            // what optionFreed returned for the previous set can't carry over.
                            for (std::size_t i = 0; i < kFreeableCount; ++i)
                                progress.freed[i] = (mask >> i & 1u) != 0;
                            progress.freed = optionFreed(option, progress.stage, progress.freed);
                            for (const int character : offeredCharacters(option, progress.freed)) {
                                progress.character = character;
                                visit(progress);
                            }
                        }
                    }
}

// Collects the stages first, then runs the 100,000 scores for each. The Custom stages without the
// cleared mark give 30 entries and the fixed ones 3, so there are at least 3,300,000 inputs; each
// high part that allows the mark adds 5 entries, or 500,000 inputs.
template <class Visit>
void forEachStageClearInput(Visit &&visit)
{
    std::vector<StageClearProgress> stages;
    for (int high = 1; high <= 6; ++high)
        for (int low = 1; low <= 5; ++low)
            for (const bool cleared : {false, true})
                if (!cleared || specialClearedAvailable(ctCustom, high))
                    stages.push_back({ctCustom, high, low, cleared, 0});
    stages.push_back({ctSpecial, 4, 1, false, 0});
    stages.push_back({ctFinal, 6, 1, false, 0});
    stages.push_back({ctFinal, 6, 1, true, 0});
    for (StageClearProgress progress : stages)
        for (progress.score = 0; progress.score <= 99999; ++progress.score)
            visit(progress);
}

std::string madePassword(const PuzzleProgress &progress, Edition edition)
{
    return svpuzzle::makePassword(progress, edition);
}

// The engine returns an optional here; a missing password becomes an empty string, so that Trip
// can treat all three modes alike.
std::string madePassword(const VsProgress &progress, Edition edition)
{
    return svpuzzle::makePassword(progress, edition).value_or(std::string());
}

std::string madePassword(const StageClearProgress &progress, Edition edition)
{
    return svpuzzle::makePassword(progress, edition);
}

// The second parameter only selects the overload by its type. The result refers into the reading,
// which must outlive it.
const PuzzleReading &modeOf(const Reading &reading, const PuzzleProgress &) { return reading.puzzle; }
const VsReading &modeOf(const Reading &reading, const VsProgress &) { return reading.vs; }
const StageClearReading &modeOf(const Reading &reading, const StageClearProgress &) { return reading.stageClear; }

// Reads the password of one input back and remakes every filling.
template <class Progress>
class Trip {
public:
    // A stride of zero or less becomes 1, which keeps the modulo below from dividing by zero.
    Trip(Edition edition, long long stride) : m_edition(edition), m_stride(std::max(stride, 1LL)) {}

    void operator()(const Progress &input)
    {
        // Counts skipped inputs too: stride 3 tries the inputs numbered 0, 3, 6 and so on.
        if (m_seen++ % m_stride != 0)
            return;
        ++m_result.inputs;
        const std::string password = madePassword(input, m_edition);
        const Reading reading = read(password, m_edition, ReadOptions{.corrections = false});
        const auto &mode = modeOf(reading, input);
        bool good = reading.text == password && reading.changes.empty() && mode.status == rsValid
            && std::find(mode.fillings.begin(), mode.fillings.end(), input) != mode.fillings.end();
        // Every filling is counted, but once a check has failed the short circuit stops remaking
        // them.
        for (const Progress &filling : mode.fillings) {
            ++m_result.fillings;
            good = good && madePassword(filling, m_edition) == password;
        }
        // The failure count is raised only for a bad input and is 0 just once, so the first
        // message stays. The number in it is zero-based, hence the minus 1.
        if (!good && m_result.failures++ == 0)
            m_result.firstFailure = "password " + password + " (input number "
                + std::to_string(m_seen - 1) + ')';
    }

    RoundTripResult result() const { return m_result; }

private:
    Edition m_edition;
    long long m_stride;
    long long m_seen = 0;
    RoundTripResult m_result;
};

} // namespace

RoundTripResult roundTripPuzzle(Edition edition, long long stride)
{
    Trip<PuzzleProgress> trip(edition, stride);
    // Captured by reference, since the counters live in the trip and are read after the walk.
    ForEachWindowPuzzleInput([&trip](int stage, int extra, int hours, int minutes, int seconds) {
        const StageParts parts = puzzleStageParts(stage);
        trip({parts.high, parts.low, hours, minutes, seconds, extra != 0});
    });
    return trip.result();
}

RoundTripResult roundTripVs(long long stride)
{
    Trip<VsProgress> trip(svmodel::Edition::Skelvane, stride);
    forEachVsInput([&trip](const VsProgress &progress) { trip(progress); });
    return trip.result();
}

RoundTripResult roundTripStageClear(Edition edition, long long stride)
{
    Trip<StageClearProgress> trip(edition, stride);
    forEachStageClearInput([&trip](const StageClearProgress &progress) { trip(progress); });
    return trip.result();
}

// Runs the same walk as roundTripVs without making passwords, so the count equals the inputs that
// stride 1 tries.
long long windowVsInputs()
{
    long long count = 0;
    forEachVsInput([&count](const VsProgress &) { ++count; });
    return count;
}

long long windowStageClearInputs()
{
    long long count = 0;
    forEachStageClearInput([&count](const StageClearProgress &) { ++count; });
    return count;
}

} // namespace svtest
