// SPDX-License-Identifier: MIT
#pragma once

// Where each mode keeps its fields in the password words, as data: which
// bits of which word each field takes, the check and how it is summed, and
// the bits that are always zero. The encoders pack from these tables and the
// reader unpacks and checks from the same ones, so the two cannot disagree.
//
// Word 2 only has its low byte cut into symbols; together the words carry
// the 40 bits of a password (svsymbols.h), and every layout places each of
// them once. The core's own header: the encoders and the reader read it.

#include "engine/svsymbols.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

// The packing below is the engine's inner loop: inlined whole into each
// caller it costs what shifts written out by hand would.
#if defined(__GNUC__)
#define SVPUZZLE_INLINE [[gnu::always_inline]] inline
#elif defined(_MSC_VER)
#define SVPUZZLE_INLINE __forceinline
#else
#define SVPUZZLE_INLINE inline
#endif

namespace svpuzzle {

// Bits from..from+width-1 of a field, kept in word `word` from bit `at` up.
struct BitRun {
    std::uint8_t word = 0, at = 0, width = 0, from = 0;
};

// A field in at most two runs (a field that straddles two words).
struct FieldBits {
    std::array<BitRun, 2> runs{};
    constexpr unsigned width() const { return unsigned(runs[0].width) + runs[1].width; }
    constexpr unsigned mask() const { return (1u << width()) - 1u; }
};

constexpr FieldBits inWord(std::uint8_t word, std::uint8_t at, std::uint8_t width)
{
    return {{BitRun{word, at, width, 0}, BitRun{}}};
}

// The low `lowWidth` bits in one word, the rest in the next.
constexpr FieldBits straddling(std::uint8_t word, std::uint8_t at, std::uint8_t lowWidth,
                          std::uint8_t nextAt, std::uint8_t highWidth)
{
    return {{BitRun{word, at, lowWidth, 0},
             BitRun{std::uint8_t(word + 1), nextAt, highWidth, lowWidth}}};
}

// One addend of a check: a field's bits under mask, shifted left, or the
// number of them that are set.
struct CheckTerm {
    std::uint8_t field = 0;
    unsigned mask = ~0u;
    std::uint8_t shift = 0;
    bool count = false;
};

inline constexpr std::size_t kMaxCheckTerms = 8;

// The check field holds (sum of the terms) XOR xorWith, cut to its width.
struct CheckRule {
    std::array<CheckTerm, kMaxCheckTerms> terms{};
    std::size_t termCount = 0;
    unsigned xorWith = 0;
};

inline constexpr std::size_t kMaxFields = 8;

// A mode's fields in the order of its field enumeration, the check among
// them.
struct Layout {
    std::array<FieldBits, kMaxFields> fields{};
    std::size_t fieldCount = 0;
    std::size_t checkField = 0;
    CheckRule check{};
    PasswordWords zeroBits{};   // bits every password of the mode has clear
};

using FieldValues = std::array<unsigned, kMaxFields>;

// ---- The three modes ----

enum PuzzleField { pfStage, pfExtra, pfHours, pfMinutes, pfSeconds, pfCheck, pfCount };
enum VsField { vfContinues, vfStage, vfDifficulty, vfGoodEnding, vfBank, vfCharacter, vfFreed, vfCheck, vfCount };
enum StageClearField { cfScoreLow, cfScoreHigh, cfStageLow, cfStageHigh, cfRound, cfSpecial, cfCheck, cfCount };

inline constexpr std::array<FieldBits, kMaxFields> PuzzleFields{
    inWord(0, 0, 7),          // stage
    inWord(0, 7, 1),          // extra set
    inWord(1, 4, 4),          // hours
    straddling(0, 14, 2, 0, 4),    // minutes
    inWord(0, 8, 6),          // seconds
    straddling(1, 8, 8, 0, 8),     // check
};

// Skelvane checks the stage and the part of the clear time in word 0.
inline constexpr Layout PuzzleSkelvaneLayout{
    PuzzleFields, pfCount, pfCheck,
    {{CheckTerm{pfStage}, CheckTerm{pfMinutes, 3}, CheckTerm{pfSeconds}}, 3, 0xFFFF},
    {}};

// Morrowick carries word 0 a second time instead of a check.
inline constexpr Layout PuzzleMorrowickLayout{
    PuzzleFields, pfCount, pfCheck,
    {{CheckTerm{pfStage}, CheckTerm{pfExtra, ~0u, 7}, CheckTerm{pfSeconds, ~0u, 8},
      CheckTerm{pfMinutes, 3, 14}}, 4, 0},
    {}};

inline constexpr Layout VsLayout{
    {inWord(0, 0, 7),         // continues
     inWord(0, 7, 4),         // stage
     inWord(0, 11, 2),        // difficulty
     inWord(0, 13, 1),        // best ending
     inWord(0, 14, 1),        // bank
     straddling(0, 15, 1, 0, 3),   // character
     inWord(1, 3, 8),         // freed characters, one bit each in list order
     straddling(1, 14, 2, 0, 8)},  // check
    vfCount, vfCheck,
    {{CheckTerm{vfFreed, ~0u, 0, true}, CheckTerm{vfContinues}, CheckTerm{vfStage}, CheckTerm{vfDifficulty},
      CheckTerm{vfGoodEnding}, CheckTerm{vfCharacter}, CheckTerm{vfBank}}, 7, 0x2DB},
    {0, 0x3800, 0}};

// The score's bits 8-16 take no part in the check.
inline constexpr Layout StageClearLayout{
    {inWord(0, 0, 16),        // score bits 0-15
     inWord(1, 0, 1),         // score bit 16
     inWord(1, 1, 3),         // stage, second part
     inWord(1, 4, 4),         // stage, first part
     inWord(1, 8, 4),         // round
     inWord(1, 12, 1),        // special stage
     straddling(1, 13, 3, 0, 8)},  // check
    cfCount, cfCheck,
    {{CheckTerm{cfSpecial}, CheckTerm{cfScoreLow, 0xFF}, CheckTerm{cfStageLow}, CheckTerm{cfStageHigh},
      CheckTerm{cfRound}}, 5, 0},
    {}};

// ---- Packing and unpacking ----
//
// Each takes its layout as a template argument and walks it at compile
// time, and is inlined whole into its caller.

// Calls f(std::integral_constant<std::size_t, i>) for i = 0..N-1.
template <std::size_t N, class F>
SVPUZZLE_INLINE constexpr void forEachIndex(F &&f)
{
    [&f]<std::size_t... I>(std::index_sequence<I...>) {
        (f(std::integral_constant<std::size_t, I>{}), ...);
    }(std::make_index_sequence<N>{});
}

// The number of set bits of each byte value. std::popcount is a library
// call on processors without a population count instruction, the baseline
// the engine is built for; a look-up is one load.
inline constexpr std::array<std::uint8_t, 256> BitCounts = [] {
    std::array<std::uint8_t, 256> counts{};
    for (std::size_t v = 1; v < counts.size(); ++v)
        counts[v] = std::uint8_t(counts[v >> 1] + (v & 1u));
    return counts;
}();

static_assert(BitCounts[0] == 0 && BitCounts[0xFF] == 8 && BitCounts[0xA5] == 4);

// One field as the words hold it.
template <const Layout &L, std::size_t F>
SVPUZZLE_INLINE constexpr unsigned fieldOf(const PasswordWords &words)
{
    unsigned value = 0;
    forEachIndex<2>([&](auto r) {
        constexpr BitRun run = L.fields[F].runs[r];
        if constexpr (run.width != 0)
            value |= (unsigned(words[run.word]) >> run.at & ((1u << run.width) - 1u)) << run.from;
    });
    return value;
}

// The check that the other fields (cut to their widths) need, cut to the
// check's width; field(std::integral_constant<std::size_t, f>) gives field f.
template <const Layout &L, class Field>
SVPUZZLE_INLINE constexpr unsigned checkFrom(Field &&field)
{
    unsigned sum = 0;
    forEachIndex<L.check.termCount>([&](auto t) {
        constexpr CheckTerm term = L.check.terms[t];
        const unsigned bits = field(std::integral_constant<std::size_t, term.field>{}) & term.mask;
        if constexpr (term.count) {
            static_assert(L.fields[term.field].width() <= 8, "a counted field is a byte at most");
            sum += BitCounts[bits];
        } else {
            sum += bits << term.shift;
        }
    });
    return (sum ^ L.check.xorWith) & L.fields[L.checkField].mask();
}

template <const Layout &L>
SVPUZZLE_INLINE constexpr unsigned checkOf(const FieldValues &values)
{
    return checkFrom<L>([&values](auto f) { return values[f]; });
}

// The same, straight from the words: what a reader tries first.
template <const Layout &L>
SVPUZZLE_INLINE constexpr unsigned checkOfWords(const PasswordWords &words)
{
    return checkFrom<L>([&words](auto f) { return fieldOf<L, f>(words); });
}

// values (any widths) cut to their fields, with their check, packed.
template <const Layout &L>
SVPUZZLE_INLINE constexpr PasswordWords encode(const FieldValues &values)
{
    FieldValues cut{};
    forEachIndex<L.fieldCount>([&](auto f) { cut[f] = values[f] & L.fields[f].mask(); });
    cut[L.checkField] = checkOf<L>(cut);
    std::array<unsigned, kWordCount> words{};
    forEachIndex<L.fieldCount>([&](auto f) {
        forEachIndex<2>([&](auto r) {
            constexpr BitRun run = L.fields[f].runs[r];
            if constexpr (run.width != 0)
                words[run.word] |= (cut[f] >> run.from & ((1u << run.width) - 1u)) << run.at;
        });
    });
    return {std::uint16_t(words[0]), std::uint16_t(words[1]), std::uint16_t(words[2])};
}

// Every field as the words hold it, the check included.
template <const Layout &L>
SVPUZZLE_INLINE constexpr FieldValues unpack(const PasswordWords &words)
{
    FieldValues values{};
    forEachIndex<L.fieldCount>([&](auto f) { values[f] = fieldOf<L, f>(words); });
    return values;
}

// The always-zero bits that are set.
template <const Layout &L>
SVPUZZLE_INLINE constexpr unsigned zeroBitsSet(const PasswordWords &words)
{
    return (words[0] & L.zeroBits[0]) | (words[1] & L.zeroBits[1]) | (words[2] & L.zeroBits[2]);
}

// ---- The same bits in the 40-bit number the symbols are cut from ----

// The bits of a field under mask (a mask of the field's own bits).
constexpr std::uint64_t numberBitsOf(const FieldBits &field, unsigned mask = ~0u)
{
    std::uint64_t bits = 0;
    for (const BitRun &run : field.runs)
        for (unsigned b = 0; b < run.width; ++b)
            if (mask >> (run.from + b) & 1u)
                bits |= numberBits(run.word, 1u << (run.at + b));
    return bits;
}

constexpr std::uint64_t zeroNumberBits(const Layout &layout)
{
    std::uint64_t bits = 0;
    for (std::size_t w = 0; w < kWordCount; ++w)
        bits |= numberBits(w, layout.zeroBits[w]);
    return bits;
}

// The check and every bit it sums.
constexpr std::uint64_t checkNumberBits(const Layout &layout)
{
    std::uint64_t bits = numberBitsOf(layout.fields[layout.checkField]);
    for (std::size_t t = 0; t < layout.check.termCount; ++t)
        bits |= numberBitsOf(layout.fields[layout.check.terms[t].field], layout.check.terms[t].mask);
    return bits;
}

// Each of the 40 bits belongs to one field or to the zero bits, and no two
// runs share a bit.
constexpr bool placesEveryBitOnce(const Layout &layout)
{
    std::uint64_t seen = zeroNumberBits(layout);
    for (std::size_t f = 0; f < layout.fieldCount; ++f) {
        for (const BitRun &run : layout.fields[f].runs) {
            if (run.width != 0 && unsigned(run.at) + run.width > kWordBits[run.word])
                return false;
            for (unsigned b = 0; b < run.width; ++b) {
                const std::uint64_t bit = numberBits(run.word, 1u << (run.at + b));
                if (seen & bit)
                    return false;
                seen |= bit;
            }
        }
    }
    return seen == (std::uint64_t{1} << kNumberBits) - 1;
}

static_assert(placesEveryBitOnce(PuzzleSkelvaneLayout));
static_assert(placesEveryBitOnce(PuzzleMorrowickLayout));
static_assert(placesEveryBitOnce(VsLayout));
static_assert(placesEveryBitOnce(StageClearLayout));

} // namespace svpuzzle
