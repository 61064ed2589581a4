// SPDX-License-Identifier: MIT
#pragma once

// A catalogue the page fetched (catalogue-<tag>.js), as both parts of the
// core take it from their input buffer: its language's tag, a newline, and
// the text of its .po.

#include "engine/svlocale.h"

#include <string>
#include <string_view>

inline void giveCatalogueFrom(std::string_view input)
{
    const std::size_t newline = input.find('\n');
    if (newline != std::string_view::npos)
        svlocale::giveCatalogue(input.substr(0, newline), std::string(input.substr(newline + 1)));
}
