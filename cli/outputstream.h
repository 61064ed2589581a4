// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace svcli {

// Buffered output to standard output or error (standardstreams.h), or to a
// string. An interactive stream (a terminal) flushes at the end of every
// record.
//
// A write that fails stops the stream: everything after it is dropped, so a
// reader that went away (`| head -1`) ends the output quietly, and the
// caller asks error() at the end whether there is anything to report.
class OutputStream
{
public:
    // Writes all of the bytes or returns false with errno set.
    using Sink = std::function<bool(std::string_view bytes)>;

    explicit OutputStream(Sink sink, bool interactive = false);
    ~OutputStream();
    OutputStream(const OutputStream &) = delete;
    OutputStream &operator=(const OutputStream &) = delete;

    OutputStream &operator<<(std::string_view text);
    OutputStream &operator<<(char c);

    // The end of one record (a line or a block): seen at once on a terminal.
    void endRecord();
    // Writes out what is buffered; false once the stream has failed.
    bool flush();

    // True once a write failed; nothing is written after that.
    bool failed() const { return m_error != 0; }
    // The errno of the failed write, 0 while none failed.
    int error() const { return m_error; }

private:
    Sink m_sink;
    std::string m_buffer;
    bool m_interactive = false;
    int m_error = 0;
};

// A sink that appends to text.
OutputStream::Sink appendTo(std::string &text);

} // namespace svcli
