// SPDX-License-Identifier: MIT
#pragma once

// The values of a page as the output formats show them: what a made or
// read password holds, in the window's terms, for text, JSON and CSV alike.

#include "engine/svmodel.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace svcli {

// "3-5", "special" or "final".
std::string clearStageText(const svmodel::StageClearProgress &progress);

// A Stage Clear filling as shown: "Special stage cleared" is none where the
// password gives the same with the box ticked or not (the final stage in
// Skelvane), so the two fillings that differ only there show as one.
struct ClearFilling {
    svmodel::StageClearProgress progress;
    std::optional<bool> specialCleared;
};
std::vector<ClearFilling> mergedFillings(const std::vector<svmodel::StageClearProgress> &fillings);

// ---- Beyond the window ----
// A password beyond the window holds field values no page shows; these carry
// them in the page's terms where it has them.

// The Puzzle and Vs. fields are svmodel::progressOf; Stage Clear's have no
// page filling to stand in, as the final stage shows only with its round.
struct ClearFields {
    std::string stage;     // "final" or "H-L" from the stage fields
    bool special = false;  // the special flag
    long score = 0;
    int round = 0;
};
ClearFields clearFields(const svmodel::StageClearInputs &fields);

} // namespace svcli
