// SPDX-License-Identifier: MIT
#pragma once

// The password engine as plain functions: a mode's inputs to its words, the
// words to symbols, the symbols to the eight characters. Nothing here reads
// or writes the engine's program-wide state (svpuzzle.h, whose functions are
// built on these), so any number of callers may use them at once. Every
// input is masked to its field width, as the engine does.

#include "engine/svlayout.h"
#include "engine/svpuzzletables.h"

#include <array>
#include <cstdint>
#include <string>

namespace svpuzzle {

enum class Edition { Skelvane, Morrowick };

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

// Eight 5-bit symbols; element 0 becomes the first character.
using PasswordSymbols = std::array<std::uint16_t, kSymbolCount>;

// ---- Inputs and field values ----

SVPUZZLE_INLINE constexpr FieldValues fieldsOf(const PuzzleInputs &in)
{
    FieldValues v{};
    v[pfStage] = in.stage;
    v[pfExtra] = in.extra;
    v[pfHours] = in.hours;
    v[pfMinutes] = in.minutes;
    v[pfSeconds] = in.seconds;
    return v;
}

SVPUZZLE_INLINE constexpr FieldValues fieldsOf(const VsInputs &in)
{
    FieldValues v{};
    v[vfContinues] = in.continues;
    v[vfStage] = in.stage;
    v[vfDifficulty] = in.difficulty;
    v[vfGoodEnding] = in.goodEnding;
    v[vfBank] = in.bank;
    v[vfCharacter] = in.character;
    // Byte by byte: one wide load would stall on the caller's byte stores.
    forEachIndex<std::tuple_size_v<decltype(in.freed)>>(
        [&](auto i) { v[vfFreed] |= unsigned(in.freed[i] != 0) << i; });
    return v;
}

// The special-stage flag the encoder uses: the final stage counts as the
// special stage cleared.
constexpr std::uint16_t specialAsEncoded(const StageClearInputs &in)
{
    return in.special == 0 && in.finalState == 1 ? std::uint16_t(1) : in.special;
}

SVPUZZLE_INLINE constexpr FieldValues fieldsOf(const StageClearInputs &in)
{
    FieldValues v{};
    v[cfScoreLow] = in.scoreLow;
    v[cfScoreHigh] = in.scoreHigh;
    v[cfStageLow] = in.stageLow;
    v[cfStageHigh] = in.stageHigh;
    v[cfRound] = in.round;
    v[cfSpecial] = specialAsEncoded(in);
    return v;
}

// The inputs that field values (as unpacked) stand for.
constexpr PuzzleInputs puzzleInputsOf(const FieldValues &v)
{
    return {std::uint16_t(v[pfStage]), std::uint16_t(v[pfExtra]), std::uint16_t(v[pfHours]),
            std::uint16_t(v[pfMinutes]), std::uint16_t(v[pfSeconds])};
}

constexpr VsInputs vsInputsOf(const FieldValues &v)
{
    VsInputs in;
    in.continues = std::uint16_t(v[vfContinues]);
    in.stage = std::uint16_t(v[vfStage]);
    in.difficulty = std::uint16_t(v[vfDifficulty]);
    in.goodEnding = std::uint16_t(v[vfGoodEnding]);
    in.bank = std::uint16_t(v[vfBank]);
    in.character = std::uint16_t(v[vfCharacter]);
    // The window writes 2 for a freed character.
    for (std::size_t i = 0; i < in.freed.size(); ++i)
        in.freed[i] = (v[vfFreed] >> i & 1u) ? 2 : 0;
    return in;
}

// finalState is not carried by a password: it reads as 0.
constexpr StageClearInputs stageClearInputsOf(const FieldValues &v)
{
    StageClearInputs in;
    in.scoreLow = std::uint16_t(v[cfScoreLow]);
    in.scoreHigh = std::uint16_t(v[cfScoreHigh]);
    in.stageLow = std::uint16_t(v[cfStageLow]);
    in.stageHigh = std::uint16_t(v[cfStageHigh]);
    in.round = std::uint16_t(v[cfRound]);
    in.special = std::uint16_t(v[cfSpecial]);
    return in;
}

// ---- The engine's steps ----

SVPUZZLE_INLINE constexpr PasswordWords encodePuzzle(const PuzzleInputs &in, Edition edition)
{
    return edition == Edition::Morrowick ? encode<PuzzleMorrowickLayout>(fieldsOf(in))
                                         : encode<PuzzleSkelvaneLayout>(fieldsOf(in));
}

SVPUZZLE_INLINE constexpr PasswordWords encodeVs(const VsInputs &in)
{
    return encode<VsLayout>(fieldsOf(in));
}

SVPUZZLE_INLINE constexpr PasswordWords encodeStageClear(const StageClearInputs &in)
{
    return encode<StageClearLayout>(fieldsOf(in));
}

// The low byte of W2, W1 and W0 form one 40-bit number; symbol 0 takes its
// top five bits and symbol 7 its lowest five. Cut word by word: a single
// wide load of the words would stall on the encoder's 16-bit stores.
SVPUZZLE_INLINE constexpr PasswordSymbols symbolsOf(const PasswordWords &words)
{
    const unsigned w0 = words[0];
    const unsigned w1 = words[1];
    const unsigned w2 = words[2] & 0xFFu;
    auto symbol = [](unsigned bits) { return static_cast<std::uint16_t>(bits & 0x1Fu); };
    return {symbol(w2 >> 3), symbol((w2 & 7u) << 2 | w1 >> 14), symbol(w1 >> 9), symbol(w1 >> 4),
            symbol((w1 & 0xFu) << 1 | w0 >> 15), symbol(w0 >> 10), symbol(w0 >> 5), symbol(w0)};
}

// Writes the eight characters of symbols into out, from one character set of
// 32 (set) through the edition's symbol map.
SVPUZZLE_INLINE constexpr void writeCharacters(const PasswordSymbols &symbols, const SymbolMap &map, const char *set, char *out)
{
    for (std::size_t p = 0; p < kSymbolCount; ++p) {
        // A symbol is five bits wide; a wider value written by hand must
        // not index past its row.
        out[p] = set[map[p][symbols[p] & 0x1Fu] & 0x1Fu];
    }
}

// The password of symbols in the edition's character set 0.
std::string passwordText(const PasswordSymbols &symbols, Edition edition);

// Each mode's password, in character set 0.
std::string password(const PuzzleInputs &in, Edition edition);
std::string password(const VsInputs &in, Edition edition);
std::string password(const StageClearInputs &in, Edition edition);

} // namespace svpuzzle
