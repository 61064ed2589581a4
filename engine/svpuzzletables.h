// SPDX-License-Identifier: MIT
#pragma once

// The engine's constant tables, the core's own: the encoders and the reader
// read them, every other caller asks svencoder.h. Everything here follows from RowMask and the
// two editions' set-0 characters, so the tables are computed at compile time
// rather than typed out; the tests hold them against hand-written values.

#include "engine/svsymbols.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace svpuzzle {

inline constexpr std::uint8_t kUnused = 255;     // column-table byte of an unused character

// One 5-bit XOR mask per password position and per character set.
inline constexpr std::array<std::uint8_t, 8> RowMask{0, 16, 8, 24, 4, 20, 28, 12};

// The character in each column of set 0, before the Skelvane exchange of
// columns 11 and 12 that the character table build applies.
inline constexpr std::string_view SvSetZeroColumns{"NXT&24HLDRZ?!K3P76YB9%S5JGQ8CM1F"};
inline constexpr std::string_view MwSetZeroColumns{"NXTA24HLDRZUIK3P76YB9ES5JGQ8CM1F"};

// A zero byte, then the characters in alphabet order.
inline constexpr std::string_view SvAlphabet{"\0" "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ&?!%*", 41};
inline constexpr std::string_view MwAlphabet{"\0" "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", 36};

using SymbolMap = std::array<std::array<std::uint8_t, kSetSize>, kSymbolCount>;
template <std::size_t Places>
using ColumnTable = std::array<std::array<std::uint8_t, Places>, kSetCount>;

// Skelvane's columns 11 and 12 trade places.
constexpr std::uint8_t ExchangeElevenTwelve(std::uint8_t column)
{
    return column == 11 ? 12 : column == 12 ? 11 : column;
}

constexpr SymbolMap MakeSymbolMap(bool exchange)
{
    SymbolMap map{};
    for (std::size_t p = 0; p < kSymbolCount; ++p) {
        for (std::size_t s = 0; s < kSetSize; ++s) {
            auto column = static_cast<std::uint8_t>(s ^ RowMask[p]);
            if (exchange)
                column = ExchangeElevenTwelve(column);
            map[p][s] = static_cast<std::uint8_t>(0xC0 + column);
        }
    }
    return map;
}

template <std::size_t Places>
constexpr ColumnTable<Places> MakeColumnTable(std::string_view alphabet, std::string_view setZero)
{
    ColumnTable<Places> table{};
    for (std::size_t k = 0; k < kSetCount; ++k) {
        for (std::size_t place = 0; place < Places; ++place) {
            const std::size_t column = setZero.find(alphabet[place]);
            table[k][place] = column == std::string_view::npos
                ? kUnused
                : static_cast<std::uint8_t>(column ^ RowMask[k]);
        }
    }
    return table;
}

// Row p, entry s: 0xC0 plus the column that symbol s takes at position p.
inline constexpr SymbolMap MwSymbolMap = MakeSymbolMap(false);
inline constexpr SymbolMap SvSymbolMap = MakeSymbolMap(true);

// Row k, one byte per alphabet place: the character's column in set k, or kUnused.
inline constexpr ColumnTable<SvAlphabet.size()> SvColumnTable =
    MakeColumnTable<SvAlphabet.size()>(SvAlphabet, SvSetZeroColumns);
inline constexpr ColumnTable<MwAlphabet.size()> MwColumnTable =
    MakeColumnTable<MwAlphabet.size()>(MwAlphabet, MwSetZeroColumns);

// MakeCharTable places each character at set * 32 + column
// without a bounds check; that is only sound because every row of a column
// table puts 32 characters into 32 different columns.
template <std::size_t Places>
constexpr bool EveryRowFillsEveryColumn(const ColumnTable<Places> &table)
{
    for (const auto &row : table) {
        std::array<bool, kSetSize> seen{};
        std::size_t used = 0;
        for (const std::uint8_t column : row) {
            if (column == kUnused)
                continue;
            if (column >= kSetSize || seen[column])
                return false;
            seen[column] = true;
            ++used;
        }
        if (used != kSetSize)
            return false;
    }
    return true;
}

static_assert(SvSetZeroColumns.size() == kSetSize && MwSetZeroColumns.size() == kSetSize);
static_assert(EveryRowFillsEveryColumn(SvColumnTable));
static_assert(EveryRowFillsEveryColumn(MwColumnTable));

// Each edition's eight character sets of 32 characters, set k at k * 32.
using CharTable = std::array<char, kTableSize>;

// Pair n of the column table (in row order, unused places skipped) goes into
// set n / 32, at the column it names; with exchange, the characters of set k
// at the two columns that row k of the symbol map trades are traded back, which
// makes the symbol map's trade cancel in set 0: there every symbol shows the
// character of its plain column.
template <std::size_t Places>
constexpr CharTable MakeCharTable(std::string_view alphabet, const ColumnTable<Places> &columns,
                                  const SymbolMap &map, bool exchange)
{
    CharTable table{};
    std::size_t pair = 0;
    for (const auto &row : columns) {
        for (std::size_t place = 0; place < Places; ++place) {
            if (row[place] == kUnused)
                continue;
            table[pair / kSetSize * kSetSize + row[place]] = alphabet[place];
            ++pair;
        }
    }
    if (exchange) {
        for (std::size_t k = 0; k < kSetCount; ++k) {
            std::size_t j11 = 0, j12 = 0;
            for (std::size_t j = 0; j < kSetSize; ++j) {
                if (map[k][j] == 0xCB)
                    j11 = j;
                if (map[k][j] == 0xCC)
                    j12 = j;
            }
            const char c = table[k * kSetSize + j11];
            table[k * kSetSize + j11] = table[k * kSetSize + j12];
            table[k * kSetSize + j12] = c;
        }
    }
    return table;
}

inline constexpr CharTable SvCharSets = MakeCharTable(SvAlphabet, SvColumnTable, SvSymbolMap, true);
inline constexpr CharTable MwCharSets = MakeCharTable(MwAlphabet, MwColumnTable, MwSymbolMap, false);

// Row p, one entry per ASCII code: the symbol that shows that character at
// position p in set 0, or -1 where set 0 does not hold it.
using SymbolLookup = std::array<std::array<std::int8_t, 128>, kSymbolCount>;

constexpr SymbolLookup MakeSymbolLookup(const CharTable &table, const SymbolMap &map)
{
    SymbolLookup lookup{};
    for (auto &row : lookup)
        row.fill(-1);
    for (std::size_t p = 0; p < kSymbolCount; ++p)
        for (std::size_t s = 0; s < kSetSize; ++s)
            lookup[p][static_cast<unsigned char>(table[map[p][s] & 0x1Fu])] = static_cast<std::int8_t>(s);
    return lookup;
}

inline constexpr SymbolLookup SvSymbolLookup = MakeSymbolLookup(SvCharSets, SvSymbolMap);
inline constexpr SymbolLookup MwSymbolLookup = MakeSymbolLookup(MwCharSets, MwSymbolMap);

} // namespace svpuzzle
