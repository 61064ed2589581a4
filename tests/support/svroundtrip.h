// SPDX-License-Identifier: MIT
#pragma once

// The reader's proof over every input the window can give: the password made
// of each input reads back as valid with that input among its fillings, and
// every filling it lists makes the same password again. Shared by the long
// test and the benchmark.

#include "engine/svmodel.h"

#include <cstddef>
#include <string>

namespace svtest {

struct RoundTripResult {
    long long inputs = 0;     // window inputs tried
    long long fillings = 0;   // fillings remade
    long long failures = 0;
    std::string firstFailure; // what went wrong first, for the test's message
};

// Each tries every stride-th input of its page (stride 1: all of them).
// BuildCharTables must have run; the engine's state is overwritten.
RoundTripResult roundTripPuzzle(svmodel::Edition edition, long long stride = 1);
RoundTripResult roundTripVs(long long stride = 1);   // Skelvane: the only edition with the page
RoundTripResult roundTripStageClear(svmodel::Edition edition, long long stride = 1);

// How many inputs each page offers (per edition).
long long windowVsInputs();
long long windowStageClearInputs();

} // namespace svtest
