// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace svcli {

// Reads standard input (standardstreams.h) or a string one line at a time, as `read -` takes
// passwords: a line ends at a line feed, a carriage return before it is
// dropped (files written on Windows), and blank lines (nothing but spaces
// and tabs) are skipped. The bytes are passed on as they are; the reader
// decodes them. A line longer than the reader reads is kept only in part,
// whatever its length: the rest is counted, in characters, and dropped.
class LineReader
{
public:
    // Reads up to size bytes into data; returns the count, 0 at the end, or
    // -1 with errno set.
    using Source = std::function<long(char *data, std::size_t size)>;

    explicit LineReader(Source source);

    static LineReader fromText(std::string_view text);

    // The next line that is not blank; false at the end of the input or when
    // reading failed (see error()). Of a line longer than
    // svreader::kLongestInput bytes, line holds the start, ending where a
    // character ends.
    bool next(std::string &line);

    // The characters of the last line that line does not hold.
    long charactersDropped() const { return m_dropped; }

    // The errno of a failed read, 0 while none failed.
    int error() const { return m_error; }

private:
    bool fill();
    void take(std::string_view bytes, std::string &line);

    // The bytes past the kept start of a long line that end in an
    // unfinished character, counted when it is finished.
    std::string m_pending;
    long m_dropped = 0;
    bool m_cut = false;   // the current line outgrew what is read: what follows is only counted

    Source m_source;
    std::string m_buffer;
    std::size_t m_start = 0;   // first byte of m_buffer not yet returned
    bool m_atEnd = false;
    int m_error = 0;
};

// Whether line holds nothing but spaces and tabs.
bool isBlank(std::string_view line);

} // namespace svcli
