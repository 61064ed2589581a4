// SPDX-License-Identifier: MIT
#pragma once

// The core's own: the encoders as the layouts drive them, inlined whole into
// their callers (the functions of svencoder.h, the reader and the window's
// engine module), the field values of each mode's inputs that the layouts
// pack and unpack, and the text step. Every other unit asks svencoder.h.

#include "engine/svencoder.h"
#include "engine/svlayout.h"
#include "engine/svpuzzletables.h"
#include "engine/svsymbols.h"

namespace svpuzzle {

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

// ---- The engine's steps, inlined whole into their callers ----

SVPUZZLE_INLINE constexpr PasswordWords packPuzzle(const PuzzleInputs &in, svmodel::Edition edition)
{
    return edition == svmodel::Edition::Morrowick ? encode<PuzzleMorrowickLayout>(fieldsOf(in))
                                         : encode<PuzzleSkelvaneLayout>(fieldsOf(in));
}

SVPUZZLE_INLINE constexpr PasswordWords packVs(const VsInputs &in)
{
    return encode<VsLayout>(fieldsOf(in));
}

SVPUZZLE_INLINE constexpr PasswordWords packStageClear(const StageClearInputs &in)
{
    return encode<StageClearLayout>(fieldsOf(in));
}

// Writes the eight characters of symbols into out, from one character set of
// 32 (set) through the edition's symbol map.
SVPUZZLE_INLINE constexpr void writeMapped(const PasswordSymbols &symbols, const SymbolMap &map, const char *set, char *out)
{
    // A symbol is five bits wide; a wider value written by hand must not
    // index past its row.
    forEachIndex<kSymbolCount>([&](auto p) { out[p] = set[map[p][symbols[p] & 0x1Fu] & 0x1Fu]; });
}

} // namespace svpuzzle
