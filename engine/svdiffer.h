// SPDX-License-Identifier: MIT
#pragma once

// How readings that stand beside a reading differ from it: the readings of
// an ambiguous look-alike (which characters they read differently, which
// fields of a mode then differ), and a password one character away (what it
// holds). Facts only: the words unit says them. No Qt here.

#include "engine/svreader.h"

#include <string>
#include <vector>

namespace svreader {

// A field of a mode whose value is not the same in every reading. The
// fields are "stage", "time", "extra" (Puzzle); "stage", "difficulty",
// "continues", "best_ending", "freed", "character" (Vs.); "stage",
// "special", "score" (Stage Clear).
struct FieldDifference {
    ReadMode mode = ReadMode::Puzzle;
    std::string field;
    bool operator==(const FieldDifference &) const = default;
};

struct ReadingDifferences {
    // The characters (positions in the text) some reading reads otherwise.
    std::vector<int> positions;
    // In mode order, each mode's fields in the order above; only modes that
    // hold a progress (valid or beyond the window) in every reading.
    std::vector<FieldDifference> fields;
    bool operator==(const ReadingDifferences &) const = default;
};

// The readings of a password: the reading itself, then its otherReadings.
std::vector<const Reading *> readingsOf(const Reading &reading);

// Where reading and its otherReadings differ; empty without others.
ReadingDifferences differences(const Reading &reading);

// The password a correction of reading stands for, read in reading's
// edition (without corrections of its own): its mode holds the progress.
Reading correctedReading(const Correction &correction, const Reading &reading);

} // namespace svreader
