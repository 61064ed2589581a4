// SPDX-License-Identifier: MIT
#pragma once

// The options of each mode's fields other than its stage, which the mode's
// own command and guide (every stage at once) both take, read under the
// window's rules.

#include "cli/commandparser.h"

#include <optional>

namespace svcli {

// Each add… adds the options and returns their names.

// Puzzle: --time and --extra.
QStringList addPuzzleFieldOptions(CommandParser &parser);
svmodel::PuzzleProgress readPuzzleFields(const CommandParser &parser);

// Vs.: --difficulty, --continues, --best-ending, --option, --freed and --use,
// with the note on the options.
QStringList addVsFieldOptions(CommandParser &parser);
// Fails on --edition unless the edition has the Vs. mode.
void requireVsMode(const CommandParser &parser, svmodel::Edition edition);
// The difficulty given; it must be given where required is true.
std::optional<int> readVsDifficulty(const CommandParser &parser, bool required);
// The continues, ending, option, freed characters and character in use of
// a Vs. page at progress.stage (which must be set); with anyStage the
// character is checked against every stage instead, as under Stage Sync
// each character is offered from some stage on.
void readVsFields(const CommandParser &parser, svmodel::VsProgress &progress, bool anyStage = false);

// Stage Clear: --special-cleared and --score.
QStringList addStageClearFieldOptions(CommandParser &parser);
// The score; whether "Special stage cleared" may be ticked at the stage is
// the caller's to check.
int readClearScore(const CommandParser &parser);
bool readSpecialCleared(const CommandParser &parser);

} // namespace svcli
