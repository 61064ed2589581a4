// SPDX-License-Identifier: MIT
#pragma once

#include "engine/svmodel.h"

#include <string>
#include <variant>

// A password read back and the page filling chosen for it: what the window
// loads.
struct TPasswordLoad
{
    using Filling = std::variant<svmodel::PuzzleProgress, svmodel::VsProgress,
                                 svmodel::StageClearProgress>;

    svmodel::Edition edition = svmodel::Edition::Skelvane;
    Filling filling;
    std::string password;   // the eight characters, as the engine makes them
};
