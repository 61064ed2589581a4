// SPDX-License-Identifier: MIT
#pragma once

// The one UTF-8 codec of the reader and the command line. A byte that does
// not begin a well-formed sequence (a stray continuation byte, an overlong
// form, an encoded surrogate, a code past U+10FFFF, a sequence cut short)
// reads as one U+FFFD and what follows it is read afresh: as many U+FFFD as
// bad bytes, which is how Qt decodes, so the window and the command line
// read the same text. No Qt here.

#include <cstddef>
#include <string>
#include <string_view>

namespace svtext {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The bytes of the sequence that a byte begins: 1 for ASCII, 2 to 4 for a
// lead byte, 0 for a byte that begins none (a continuation byte, or one
// that no well-formed sequence begins with).
constexpr std::size_t sequenceLength(unsigned char lead)
{
    return lead < 0x80 ? 1
        : lead >= 0xC2 && lead <= 0xDF ? 2
        : lead >= 0xE0 && lead <= 0xEF ? 3
        : lead >= 0xF0 && lead <= 0xF4 ? 4
        : 0;
}

// The character at bytes[i] (i < bytes.size()), stepping i past it. Inline:
// the reader takes a typed password apart character by character.
inline char32_t nextCharacter(std::string_view bytes, std::size_t &i)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    const std::size_t length = sequenceLength(lead);
    static constexpr unsigned char kLeadBits[5] = {0, 0, 0x1F, 0x0F, 0x07};
    static constexpr char32_t kLowest[5] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t c = lead & kLeadBits[length];
    const char32_t lowest = kLowest[length];
    bool good = length > 0 && i + length <= bytes.size();
    for (std::size_t k = 1; good && k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        good = (next & 0xC0u) == 0x80u;
        c = c << 6 | (next & 0x3Fu);
    }
    good = good && c >= lowest && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    i += good ? length : 1;
    return good ? c : kReplacementCharacter;
}

// c (a Unicode scalar value) in UTF-8.
inline void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

inline std::string utf8(char32_t c)
{
    std::string out;
    appendUtf8(out, c);
    return out;
}

// The characters of bytes as nextCharacter reads them (a bad sequence is
// one U+FFFD a byte).
long characterCount(std::string_view bytes);

// How much of bytes ends at a character's end: all of it but a sequence
// cut short at its very end. Bytes cut there decode, before and after the
// cut, as they do whole, so a reader may keep the start and go on later.
std::size_t finishedLength(std::string_view bytes);

// Whether a terminal gives c two columns, as it does the wide characters
// of East Asian scripts (Japanese among them); a line of them may break
// after any one, as they have no spaces between words.
constexpr bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}
// Whether a line may not begin with c: the closing marks of Japanese and
// the Latin ones.
constexpr bool closesPhrase(char32_t c)
{
    return std::u32string_view(U"、。，．）」』】〕！？：；ー),.:;!?").find(c) != std::u32string_view::npos;
}
// The columns bytes takes on a terminal.
std::size_t terminalColumns(std::string_view bytes);

// Every character of bytes. A byte-order mark at the very start is dropped,
// as Qt's QString::fromUtf8 drops it.
std::u32string decodeUtf8(std::string_view bytes);

// bytes as valid UTF-8, each bad byte U+FFFD as decodeUtf8 reads it, and
// every character kept: a byte-order mark at the start too, so that an echo
// of what was given is verbatim.
std::string validUtf8(std::string_view bytes);

// The same, safe on a terminal: control characters (escape sequences
// included) and the controls of text direction (U+202E and the others of
// Unicode's Bidi_Control) become U+FFFD too.
std::string printableText(std::string_view bytes);

} // namespace svtext
