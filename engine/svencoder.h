// SPDX-License-Identifier: MIT
#pragma once

// The password engine as plain functions: a mode's inputs to its password,
// through its words, the symbols they are cut into (svsymbols.h) and their
// characters.
// Nothing here reads or writes the window's engine module (svpuzzle.h, whose
// functions are built on these), so any number of callers may use them at
// once. Every input is masked to its field width, as the engine does.

#include "engine/edition.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace svpuzzle {

// What the window's Make Password writes into the engine for each mode.
struct PuzzleInputs {
    std::uint16_t stage = 0, extra = 0, hours = 0, minutes = 0, seconds = 0;
    bool operator==(const PuzzleInputs &) const = default;
};

struct VsInputs {
    std::uint16_t stage = 0, difficulty = 0, continues = 0, goodEnding = 0;
    std::array<std::uint8_t, 8> freed{};   // any non-zero byte: that character is freed
    std::uint16_t character = 4, bank = 0;
    bool operator==(const VsInputs &) const = default;
};

struct StageClearInputs {
    std::uint16_t scoreLow = 0, scoreHigh = 0, stageHigh = 0, stageLow = 0, round = 0;
    std::uint16_t special = 0, finalState = 0;
    bool operator==(const StageClearInputs &) const = default;
};

// The special-stage flag the encoder uses: the final stage counts as the
// special stage cleared.
constexpr std::uint16_t specialAsEncoded(const StageClearInputs &in)
{
    return in.special == 0 && in.finalState == 1 ? std::uint16_t(1) : in.special;
}

// Each mode's password, in character set 0.
std::string password(const PuzzleInputs &in, svmodel::Edition edition);
std::string password(const VsInputs &in, svmodel::Edition edition);
std::string password(const StageClearInputs &in, svmodel::Edition edition);

} // namespace svpuzzle
