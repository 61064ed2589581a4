// SPDX-License-Identifier: MIT
#pragma once

// What the tests hold a reading, a command-line request or a monkey's page
// to: whether the window's controls could hold a progress value.

#include "engine/svmodel.h"

namespace svmodel {

// Whether the page's controls could hold this value: every field in its
// range, the stage in the list for the difficulty, the freed characters the
// option leaves, a character the use list offers; the Stage Clear fields as
// the stage type sets them and "Special stage cleared" only where available.
bool isWindowValue(const PuzzleProgress &progress);
bool isWindowValue(const VsProgress &progress);
bool isWindowValue(const StageClearProgress &progress);

} // namespace svmodel
