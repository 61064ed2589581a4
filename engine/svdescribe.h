#pragma once

// What a progress value holds, in one line of plain English for people
// ("Stage 3-7, clear time 1:02:03, extra puzzle set"). Values beyond the
// window are told as they stand (a Vs. stage past the list by its number).
// No Qt here.

#include "svmodel.h"
#include "svreader.h"

#include <string>

namespace svmodel {

std::string describeProgress(const PuzzleProgress &progress);
std::string describeProgress(const VsProgress &progress);
std::string describeProgress(const StageClearProgress &progress);

// A reading's status for people: "Valid", "Beyond the window", ...
std::string_view describeStatus(ReadStatus status);

} // namespace svmodel
