// SPDX-License-Identifier: MIT
#pragma once

// The values of a page as the output formats show them: what a made or
// read password holds, in the window's terms, for the command line's text,
// JSON and CSV and the web page alike. No Qt here.

#include "engine/svmodel.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace svmodel {

// A password made from a page's values, with the values that made it.
struct MadePassword {
    std::string password;
    Edition edition = Edition::Skelvane;
    std::variant<PuzzleProgress, VsProgress, StageClearProgress> filling;
};

// "3-5", "special" or "final".
std::string clearStageText(const StageClearProgress &progress);

// A Stage Clear filling as shown: "Special stage cleared" is none where the
// password gives the same with the box ticked or not (the final stage in
// Skelvane), so the two fillings that differ only there show as one.
struct ClearFilling {
    StageClearProgress progress;
    std::optional<bool> specialCleared;
};
std::vector<ClearFilling> mergedFillings(const std::vector<StageClearProgress> &fillings);

// ---- Beyond the window ----
// A password beyond the window holds field values no page shows; these carry
// them in the page's terms where it has them.

// The Puzzle and Vs. fields are progressOf; Stage Clear's have no
// page filling to stand in, as the final stage shows only with its round.
struct ClearFields {
    std::string stage;     // "final" or "H-L" from the stage fields
    bool special = false;  // the special flag
    long score = 0;
    int round = 0;
};
ClearFields clearFields(const StageClearInputs &fields);

} // namespace svmodel
