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

// The character at bytes[i] (i < bytes.size()), stepping i past it. Inline:
// the reader takes a typed password apart character by character.
inline char32_t nextCharacter(std::string_view bytes, std::size_t &i)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    std::size_t length = 0;
    char32_t c = 0, lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1Fu, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0Fu, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07u, lowest = 0x10000;
    }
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
