#pragma once

#include "svmodel.h"

#include <variant>

// What a password is made of: the edition and the values of the page it is
// made on (the alternative held tells the page).
struct TPageInputs
{
    using Page = std::variant<svmodel::PuzzleProgress, svmodel::VsProgress,
                              svmodel::StageClearProgress>;

    svmodel::Edition edition = svpuzzle::Skelvane;
    Page page;

    bool operator==(const TPageInputs &) const = default;
};
