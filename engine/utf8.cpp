// SPDX-License-Identifier: MIT
#include "engine/utf8.h"

#include <algorithm>

namespace svtext {

namespace {

// Decoding and re-encoding both step through the input with nextCharacter and drop one leading
// byte-order mark; the two re-encoders differ only in the predicate they pass to reencoded.
constexpr std::string_view kByteOrderMark{"\xEF\xBB\xBF"};

bool isControl(char32_t c)
{
    // Tab and newline count too, as does the C1 range 0x80 to 0x9F.
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// The characters that set the direction of the text after them (Unicode's
// Bidi_Control): on a terminal they can make the rest of a line read in
// another order than it was written.
bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069);
}

// Keeps a leading byte-order mark: what is given is echoed as it was given.
template <class Keep>
std::string reencoded(std::string_view bytes, Keep &&keep)
{
    // Plain ASCII that is kept whole is most of what passes through.
    if (std::all_of(bytes.begin(), bytes.end(),
                    [&keep](char c) { return static_cast<unsigned char>(c) < 0x80 && keep(char32_t(c)); }))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const char32_t c = nextCharacter(bytes, i);
        appendUtf8(out, keep(c) ? c : kReplacementCharacter);
    }
    return out;
}

} // namespace

long characterCount(std::string_view bytes)
{
    long count = 0;
    for (std::size_t i = 0; i < bytes.size(); ++count)
        nextCharacter(bytes, i);
    return count;
}

std::size_t finishedLength(std::string_view bytes)
{
    // A sequence is at most four bytes: its lead is among the last three.
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0u) == 0x80u)
            continue;   // a continuation byte
        return sequenceLength(byte) > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

std::u32string decodeUtf8(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    std::u32string text;
    // Enough for any input, since each step consumes at least one byte and adds one character.
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();)
        text += nextCharacter(bytes, i);
    return text;
}

std::string validUtf8(std::string_view bytes)
{
    return reencoded(bytes, [](char32_t) { return true; });
}

std::string printableText(std::string_view bytes)
{
    return reencoded(bytes, [](char32_t c) { return !isControl(c) && !isBidiControl(c); });
}

std::size_t terminalColumns(std::string_view bytes)
{
    std::size_t columns = 0;
    for (std::size_t i = 0; i < bytes.size();)
        columns += isWide(nextCharacter(bytes, i)) ? 2 : 1;
    return columns;
}

} // namespace svtext
