// SPDX-License-Identifier: MIT
#include "cli/outputstream.h"

#include <cerrno>

namespace svcli {

namespace {

// Gathers small writes in one buffer and hands them to the sink in blocks. Text enters through
// operator<<, and flush() passes the buffer on. The first failure is kept in m_error, and from
// then on text is dropped.
constexpr std::size_t kBufferSize = 64 * 1024;

} // namespace

OutputStream::OutputStream(Sink sink, bool interactive)
    : m_sink(std::move(sink)), m_interactive(interactive)
{
    m_buffer.reserve(kBufferSize);
}

OutputStream::~OutputStream()
{
    flush();
}

OutputStream &OutputStream::operator<<(std::string_view text)
{
    if (failed())
        return *this;
    if (m_buffer.size() + text.size() > kBufferSize)
        flush();
    // The buffer is empty by now, so sending a large text directly keeps the bytes in order.
    if (text.size() >= kBufferSize) {
        errno = 0;
        // EIO stands in when the sink fails without setting errno: failed() needs a nonzero
        // m_error.
        if (!failed() && !m_sink(text))
            m_error = errno ? errno : EIO;
        return *this;
    }
    m_buffer.append(text);
    return *this;
}

OutputStream &OutputStream::operator<<(char c)
{
    return *this << std::string_view(&c, 1);
}

void OutputStream::endRecord()
{
    if (m_interactive)
        flush();
}

bool OutputStream::flush()
{
    if (!failed() && !m_buffer.empty()) {
        errno = 0;
        if (!m_sink(m_buffer))
            m_error = errno ? errno : EIO;
    }
    m_buffer.clear();
    return !failed();
}

OutputStream::Sink appendTo(std::string &text)
{
    return [&text](std::string_view bytes) {
        text.append(bytes);
        return true;
    };
}

} // namespace svcli
