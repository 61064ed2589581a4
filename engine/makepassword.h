// SPDX-License-Identifier: MIT
#pragma once

// The window's Make Password as it drives the engine module: the inputs of a
// page written into the engine's fields in the window's order, the mode's
// encoder, SplitIntoSymbols and SymbolsToPassword run, so that the engine's
// state afterwards is what the window leaves (the encoder's own change of
// ClearSpecial included). The window's own road, beside the module it
// fills: every other caller takes svmodel::passwordOf, which gives the same
// eight characters and touches no state.

#include "engine/edition.h"
#include "engine/svmodel.h"

#include <functional>
#include <optional>
#include <string>

namespace svpuzzle {

// Each writes GameEdition and the inputs, runs the engine with character
// set 0 and returns the eight characters. The window passes the edition its
// Game menu chose, so GameEdition does not change. BuildCharTables must have
// run.
std::string makePassword(const svmodel::PuzzleInputs &inputs, svmodel::Edition edition);
std::string makePassword(const svmodel::VsInputs &inputs, svmodel::Edition edition);
std::string makePassword(const svmodel::StageClearInputs &inputs, svmodel::Edition edition);

std::string makePassword(const svmodel::PuzzleProgress &progress, svmodel::Edition edition);
std::string makePassword(const svmodel::StageClearProgress &progress, svmodel::Edition edition);

// The Vs. page's Make Password. When the use list has no selection, the Vs.
// inputs before the character are written and then confirmDefault is asked
// (the window's warning box): false ends here, with nothing encoded, and
// gives no password; true, or an empty function, goes on with "Tobbin".
std::optional<std::string> makePassword(const svmodel::VsProgress &progress, svmodel::Edition edition,
                                        const std::function<bool()> &confirmDefault = {});

} // namespace svpuzzle
