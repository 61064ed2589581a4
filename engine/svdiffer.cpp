// SPDX-License-Identifier: MIT
#include "engine/svdiffer.h"

#include "engine/utf8.h"

#include <algorithm>
#include <array>
#include <optional>

namespace svreader {

using namespace svmodel;

namespace {

// A mode's fields, each as one value to compare, by the names above.
struct FieldValue {
    std::string_view field;
    long value;
};

std::vector<FieldValue> valuesOf(const PuzzleInputs &in)
{
    // The three clock fields become one number of seconds, so a difference in any of them is
    // reported as "time": 1:02:03 is 3723.
    return {{"stage", in.stage}, {"time", (long(in.hours) * 60 + in.minutes) * 60 + in.seconds}, {"extra", in.extra}};
}

std::vector<FieldValue> valuesOf(const VsInputs &in)
{
    // One bit for each character, set by any non-zero byte, so bytes 1 and 2 compare equal. Freed
    // first and third characters give 5.
    long freed = 0;
    for (std::size_t i = 0; i < in.freed.size(); ++i)
        freed |= long(in.freed[i] != 0) << i;
    return {{"stage", in.stage},          {"difficulty", in.difficulty}, {"continues", in.continues},
            {"best_ending", in.goodEnding}, {"freed", freed},            {"character", long(in.bank) << 16 | in.character}};
}

std::vector<FieldValue> valuesOf(const StageClearInputs &in)
{
    // The four parts that make up a stage are shifted into one number: round 1 with stageLow 5 and
    // the rest 0 gives 65541.
    return {{"stage", long(in.finalState) << 24 | long(in.round) << 16 | long(in.stageHigh) << 8 | in.stageLow},
            {"special", in.special},
            {"score", clearScore(in)}};
}

// `mode` selects the member of Reading to compare, and its fields' type selects the valuesOf
// overload. `readings` must not be empty. Values are matched by position, which works because an
// overload lists its fields in a fixed order.
template <class Mode>
void compare(const std::vector<const Reading *> &readings, ReadMode which, Mode Reading::*mode,
             std::vector<FieldDifference> &out)
{
    const auto &first = readings.front()->*mode;
    if (!first.fields)
        return;
    const std::vector<FieldValue> values = valuesOf(*first.fields);
    std::vector<bool> differs(values.size(), false);
    for (const Reading *one : readings) {
        const auto &other = one->*mode;
        // A single reading without fields drops the whole mode; nothing has been written to `out`
        // yet.
        if (!other.fields)
            return;
        const std::vector<FieldValue> its = valuesOf(*other.fields);
        for (std::size_t f = 0; f < values.size(); ++f)
            differs[f] = differs[f] || its[f].value != values[f].value;
    }
    for (std::size_t f = 0; f < values.size(); ++f)
        if (differs[f])
            out.push_back({which, std::string(values[f].field)});
}

} // namespace

// The pointers lead into `reading`, which must outlive them and keep its otherReadings unchanged.
std::vector<const Reading *> readingsOf(const Reading &reading)
{
    std::vector<const Reading *> all{&reading};
    for (const Reading &other : reading.otherReadings)
        all.push_back(&other);
    return all;
}

ReadingDifferences differences(const Reading &reading)
{
    ReadingDifferences out;
    if (reading.otherReadings.empty())
        return out;
    const std::vector<const Reading *> readings = readingsOf(reading);
    const std::string &text = reading.text.value_or(std::string());
    for (const Reading *one : readings) {
        // A reading without text counts as empty, and the loop below then finds no positions for
        // it.
        const std::string &its = one->text.value_or(std::string());
        // The look-alikes read as ASCII, so bytes are characters where they differ.
        for (std::size_t i = 0; i < std::min(text.size(), its.size()); ++i)
            if (text[i] != its[i])
                out.positions.push_back(int(svtext::characterCount(std::string_view(text).substr(0, i))));
    }
    // unique removes only neighbouring repeats, so the sort has to come first; several readings
    // may differ at the same character.
    std::sort(out.positions.begin(), out.positions.end());
    out.positions.erase(std::unique(out.positions.begin(), out.positions.end()), out.positions.end());
    compare(readings, ReadMode::Puzzle, &Reading::puzzle, out.fields);
    compare(readings, ReadMode::Vs, &Reading::vs, out.fields);
    compare(readings, ReadMode::StageClear, &Reading::stageClear, out.fields);
    return out;
}

Reading correctedReading(const Correction &correction, const Reading &reading)
{
    return read(correction.text, reading.edition, {.corrections = false});
}

} // namespace svreader
