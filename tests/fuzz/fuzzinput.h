// SPDX-License-Identifier: MIT
#pragma once

// What the fuzz targets share: the fuzzer's bytes read as the values a
// target needs, and the check that ends a run when an invariant fails.
// Plain C++, so that the engine's target needs no Qt.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Ends the run when `condition` is false: libFuzzer keeps the input as a
// crash, and the replay test fails on it.
#define FUZZ_CHECK(condition, ...)                                                         \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: check failed: %s\n  ", __FILE__, __LINE__,       \
                         #condition);                                                      \
            std::fprintf(stderr, __VA_ARGS__);                                             \
            std::fprintf(stderr, "\n");                                                    \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)

// Whether the input runs in a libFuzzer program rather than in the replay
// test. A check of how long a run takes belongs to the former: an ordinary
// test leaves timings to the benchmarks.
bool UnderFuzzer();

// Reads the input front to back; past its end every read gives zeros, so
// that any input, the empty one too, is a valid one.
class TFuzzInput
{
public:
    TFuzzInput(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_pos >= m_size; }

    std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    std::uint16_t Word()
    {
        const unsigned low = Byte();
        return static_cast<std::uint16_t>(low | unsigned(Byte()) << 8);
    }

    std::uint32_t Dword()
    {
        const std::uint32_t low = Word();
        return low | std::uint32_t(Word()) << 16;
    }

    bool Bool() { return (Byte() & 1) != 0; }

    // first..last, both included; one byte for spans up to 256, else two.
    int Range(int first, int last)
    {
        const unsigned span = unsigned(last - first) + 1;
        const unsigned raw = span <= 256 ? Byte() : Word();
        return first + int(raw % span);
    }

    // Eight bytes as a double; not-a-number and infinities read as 0.
    double Double()
    {
        std::uint64_t bits = Dword();
        bits |= std::uint64_t(Dword()) << 32;
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value - value == 0 ? value : 0;
    }

    // A text of at most `maxLength` UTF-16 units. A length byte, then per
    // unit: a byte below 0x80 is that ASCII character (control characters
    // included); 0x80 to 0xEF picks one of `extra`; from 0xF0 on the next
    // two bytes are any UTF-16 unit (lone surrogates too).
    std::u16string Text(std::size_t maxLength, const std::u16string &extra)
    {
        const std::size_t length = Byte() % (maxLength + 1);
        std::u16string text;
        text.reserve(length);
        while (text.size() < length && !AtEnd()) {
            const std::uint8_t b = Byte();
            if (b < 0x80)
                text += char16_t(b);
            else if (b < 0xF0)
                text += extra.empty() ? u'?' : extra[(b - 0x80u) % extra.size()];
            else
                text += char16_t(Word());
        }
        return text;
    }

    // What is left, as bytes.
    std::string Rest()
    {
        std::string rest;
        if (m_pos < m_size)
            rest.assign(reinterpret_cast<const char *>(m_data + m_pos), m_size - m_pos);
        m_pos = m_size;
        return rest;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};
