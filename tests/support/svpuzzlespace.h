// SPDX-License-Identifier: MIT
#pragma once

// Every Puzzle input the window can give, in the engine's terms: stages 1-1
// to 6-10 (index 0..59), with and without the extra set, 0:00:00 to 9:59:59.
// Shared by the tests and the benchmarks that walk the whole space.

#include <cstdint>

// The test support has a namespace of its own: svtest.
namespace svtest {

inline constexpr long kWindowPuzzleInputs = 60L * 2 * 10 * 60 * 60;   // per edition

// Calls visit(stage, extra, hours, minutes, seconds) for each input, stage
// outermost and seconds innermost.
template <class Visit>
void ForEachWindowPuzzleInput(Visit &&visit)
{
    for (std::uint16_t stage = 0; stage < 60; ++stage)
        for (std::uint16_t extra = 0; extra < 2; ++extra)
            for (std::uint16_t hours = 0; hours < 10; ++hours)
                for (std::uint16_t minutes = 0; minutes < 60; ++minutes)
                    for (std::uint16_t seconds = 0; seconds < 60; ++seconds)
                        visit(stage, extra, hours, minutes, seconds);
}

} // namespace svtest
