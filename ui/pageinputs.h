// SPDX-License-Identifier: MIT
#pragma once

#include "ui/passwordload.h"
#include "engine/svmodel.h"

// What a password is made of: the edition and the values of the page it is
// made on (the alternative held tells the page), as a password read back is
// loaded.
struct TPageInputs
{
    using Page = TPasswordLoad::Filling;

    svmodel::Edition edition = svmodel::Edition::Skelvane;
    Page page;

    bool operator==(const TPageInputs &) const = default;
};
