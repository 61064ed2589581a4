// SPDX-License-Identifier: MIT
#pragma once

// What a password is made of, and the one cut between its words and its
// symbols. The three words carry 40 bits: all of W0 and W1 and the low
// byte of W2. Read as one number (word w's bit b is the number's bit
// 16 * w + b), the eight 5-bit symbols are cut from it top down: symbol 0
// takes its bits 35-39 and symbol 7 its bits 0-4. Each symbol becomes one
// character of a set of 32.
//
// The encoders cut their words into symbols here and the reader puts typed
// symbols back into words here; nothing else knows where the bits go.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace svpuzzle {

inline constexpr std::size_t kWordCount = 3;
inline constexpr std::array<unsigned, kWordCount> kWordBits{16, 16, 8};
using PasswordWords = std::array<std::uint16_t, kWordCount>;

inline constexpr std::size_t kSymbolCount = 8;   // password positions
inline constexpr unsigned kSymbolBits = 5;
inline constexpr unsigned kNumberBits = kSymbolCount * kSymbolBits;
// Eight 5-bit symbols; element 0 becomes the first character.
using PasswordSymbols = std::array<std::uint16_t, kSymbolCount>;

inline constexpr std::size_t kSetCount = 8;      // character sets per edition
inline constexpr std::size_t kSetSize = 32;      // characters (columns) per set
inline constexpr std::size_t kTableSize = kSetCount * kSetSize;

static_assert(kNumberBits == kWordBits[0] + kWordBits[1] + kWordBits[2]);
static_assert(kSetSize == 1u << kSymbolBits);

// The bits of word `word` that wordBits selects, in the number.
constexpr std::uint64_t numberBits(std::size_t word, unsigned wordBits)
{
    return std::uint64_t{wordBits} << (16 * word);
}

// Where the number keeps the five bits of a position.
constexpr unsigned symbolShift(std::size_t position)
{
    return kNumberBits - kSymbolBits * unsigned(position + 1);
}

// The number the words carry; bits 8-15 of W2 are not part of it.
constexpr std::uint64_t numberOf(const PasswordWords &words)
{
    return numberBits(0, words[0]) | numberBits(1, words[1]) | numberBits(2, words[2] & 0xFFu);
}

constexpr PasswordWords wordsOf(std::uint64_t number)
{
    return {std::uint16_t(number & 0xFFFFu), std::uint16_t(number >> 16 & 0xFFFFu),
            std::uint16_t(number >> 32 & 0xFFu)};
}

// The number the symbols spell (each taken as five bits).
template <class Symbols>
constexpr std::uint64_t numberOfSymbols(const Symbols &symbols)
{
    std::uint64_t number = 0;
    for (std::size_t p = 0; p < kSymbolCount; ++p)
        number |= std::uint64_t(symbols[p] & ((1u << kSymbolBits) - 1u)) << symbolShift(p);
    return number;
}

// The symbol at a position, from the one or two words its five bits lie in.
// Word by word, not through the number: one wide load of the words would
// stall on the encoder's 16-bit stores.
template <std::size_t Position>
constexpr std::uint16_t symbolAt(const PasswordWords &words)
{
    constexpr unsigned shift = symbolShift(Position);
    constexpr std::size_t word = shift / 16;
    constexpr unsigned at = shift % 16;
    constexpr unsigned mask = (1u << kSymbolBits) - 1u;
    constexpr unsigned wordMask = (1u << kWordBits[word]) - 1u;
    unsigned bits = (unsigned(words[word]) & wordMask) >> at;
    if constexpr (at + kSymbolBits > kWordBits[word]) {
        constexpr unsigned nextMask = (1u << kWordBits[word + 1]) - 1u;
        bits |= (unsigned(words[word + 1]) & nextMask) << (kWordBits[word] - at);
    }
    return std::uint16_t(bits & mask);
}

// The symbols the words are cut into.
constexpr PasswordSymbols symbolsOf(const PasswordWords &words)
{
    return [&words]<std::size_t... P>(std::index_sequence<P...>) {
        return PasswordSymbols{symbolAt<P>(words)...};
    }(std::make_index_sequence<kSymbolCount>{});
}

static_assert(symbolShift(0) == 35 && symbolShift(kSymbolCount - 1) == 0);
static_assert(wordsOf(numberOf({0x1234, 0xABCD, 0xFF56})) == PasswordWords{0x1234, 0xABCD, 0x56});
static_assert(numberOfSymbols(symbolsOf({0x1234, 0xABCD, 0x56})) == numberOf({0x1234, 0xABCD, 0x56}));
static_assert(symbolsOf({0, 0, 0x80})[0] == 16 && symbolsOf({1, 0, 0})[7] == 1);

// Cut word by word or from the number, every bit lands in the same place.
constexpr bool cutsAgree()
{
    for (unsigned bit = 0; bit < kNumberBits; ++bit) {
        const PasswordWords words = wordsOf(std::uint64_t{1} << bit);
        const std::uint64_t number = std::uint64_t{1} << bit;
        const PasswordSymbols symbols = symbolsOf(words);
        for (std::size_t p = 0; p < kSymbolCount; ++p)
            if (symbols[p] != (number >> symbolShift(p) & ((1u << kSymbolBits) - 1u)))
                return false;
    }
    return true;
}
static_assert(cutsAgree());

} // namespace svpuzzle
