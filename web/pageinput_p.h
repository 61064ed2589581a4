// SPDX-License-Identifier: MIT
#pragma once

// What both parts of the core (bindings.cpp, guidebindings.cpp) take from
// the page alike: a text argument in an input buffer the page wrote into,
// an edition by its number and the catalogue the page fetched.

#include "engine/svlocale.h"
#include "engine/svmodel.h"

#include <algorithm>
#include <string>
#include <string_view>

// The buffer made size bytes long for the page to write the next text
// argument into.
inline char *sizedInput(std::string &input, int size)
{
    input.assign(std::size_t(size < 0 ? 0 : size), '\0');
    return input.data();
}

// The first length bytes the page wrote into the buffer, never past its end.
inline std::string_view inputText(const std::string &input, int length)
{
    return std::string_view(input.data(), std::min(input.size(), std::size_t(length < 0 ? 0 : length)));
}

// The page passes the values sv_names gave it; any other is no edition and
// reads as the first one, so that a page out of step still gets an answer.
inline svmodel::Edition editionFrom(int value)
{
    return svmodel::editionOf(value).value_or(svmodel::Editions.front());
}

// A catalogue the page fetched (catalogue-<tag>.js), as the page passes it:
// its language's tag, a newline, and the text of its .po.
inline void giveCatalogueFrom(std::string_view input)
{
    const std::size_t newline = input.find('\n');
    if (newline != std::string_view::npos)
        svlocale::giveCatalogue(input.substr(0, newline), std::string(input.substr(newline + 1)));
}
