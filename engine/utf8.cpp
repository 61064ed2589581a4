#include "utf8.h"

#include <algorithm>

namespace svtext {

namespace {

constexpr std::string_view kByteOrderMark{"\xEF\xBB\xBF"};

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

template <class Keep>
std::string reencoded(std::string_view bytes, Keep &&keep)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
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

char32_t nextCharacter(std::string_view bytes, std::size_t &i)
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

void appendUtf8(std::string &out, char32_t c)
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

std::string utf8(char32_t c)
{
    std::string out;
    appendUtf8(out, c);
    return out;
}

std::u32string decodeUtf8(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    std::u32string text;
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
    return reencoded(bytes, [](char32_t c) { return !isControl(c); });
}

} // namespace svtext
