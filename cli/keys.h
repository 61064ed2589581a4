#pragma once

// The lower-case keys that options, JSON and CSV use for the window's names
// ("Very Hard" is very-hard, "Stage Sync" stage-sync) and for the modes.

#include <string>
#include <string_view>

namespace svcli {

enum class Mode { Puzzle, Vs, StageClear };

// "puzzle", "vs", "stage_clear".
std::string_view modeKey(Mode mode);

// name in lower case with spaces as dashes.
std::string keyOf(std::string_view name);

} // namespace svcli
