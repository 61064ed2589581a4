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

// The character at bytes[i] (i < bytes.size()), stepping i past it.
char32_t nextCharacter(std::string_view bytes, std::size_t &i);

// c (a Unicode scalar value) in UTF-8.
void appendUtf8(std::string &out, char32_t c);
std::string utf8(char32_t c);

// Every character of bytes. A byte-order mark at the very start is dropped,
// as Qt's QString::fromUtf8 drops it.
std::u32string decodeUtf8(std::string_view bytes);

// bytes as valid UTF-8, read as decodeUtf8 reads them.
std::string validUtf8(std::string_view bytes);

// The same, safe on a terminal: control characters (escape sequences
// included) become U+FFFD too.
std::string printableText(std::string_view bytes);

} // namespace svtext
