// SPDX-License-Identifier: MIT
#include "cli/linereader.h"

#include "engine/svreader.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace svcli {

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

} // namespace

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

LineReader::LineReader(Source source) : m_source(std::move(source)) {}

LineReader LineReader::fromText(std::string_view text)
{
    auto rest = std::make_shared<std::string>(text);
    return LineReader([rest, offset = std::size_t(0)](char *data, std::size_t size) mutable -> long {
        const std::size_t count = std::min(size, rest->size() - offset);
        std::memcpy(data, rest->data() + offset, count);
        offset += count;
        return long(count);
    });
}

bool LineReader::fill()
{
    // Keep only the unread part, then append a chunk.
    m_buffer.erase(0, m_start);
    m_start = 0;
    if (m_atEnd)
        return false;
    const std::size_t had = m_buffer.size();
    m_buffer.resize(had + kChunkSize);
    errno = 0;
    const long got = m_source(m_buffer.data() + had, kChunkSize);
    m_buffer.resize(had + std::size_t(std::max(got, 0L)));
    if (got <= 0) {
        m_atEnd = true;
        if (got < 0)
            m_error = errno ? errno : EIO;
        return false;
    }
    return true;
}

// Appends bytes of the current line: to line while it is short enough to
// read, to the count past that.
void LineReader::take(std::string_view bytes, std::string &line)
{
    if (!m_cut && line.size() + bytes.size() <= svreader::kLongestInput) {
        line.append(bytes);
        return;
    }
    if (!m_cut) {
        // The line grows too long here: keep its start up to a character's
        // end, and from now on only count what follows.
        m_cut = true;
        const std::size_t room = svreader::kLongestInput + 1 - line.size();
        line.append(bytes.substr(0, room));
        bytes.remove_prefix(std::min(room, bytes.size()));
        const std::size_t kept = svtext::finishedLength(line);
        m_pending.assign(line, kept);
        line.resize(kept);
    }
    m_pending.append(bytes);
    const std::size_t finished = svtext::finishedLength(m_pending);
    m_dropped += svtext::characterCount(std::string_view(m_pending).substr(0, finished));
    m_pending.erase(0, finished);
}

bool LineReader::next(std::string &line)
{
    for (;;) {
        line.clear();
        m_pending.clear();
        m_dropped = 0;
        m_cut = false;
        bool any = false;
        char last = 0;
        for (;;) {
            const std::size_t end = m_buffer.find('\n', m_start);
            const std::size_t stop = end == std::string::npos ? m_buffer.size() : end;
            if (stop > m_start) {
                any = true;
                last = m_buffer[stop - 1];
                take(std::string_view(m_buffer).substr(m_start, stop - m_start), line);
            }
            m_start = stop;
            if (end != std::string::npos) {
                m_start = end + 1;
                any = true;
                break;
            }
            if (!fill()) {
                // A failed read drops the line it cut short.
                if (m_error || !any)
                    return false;
                break;   // the last line has no line feed
            }
        }
        // Cut short: something past the kept start was dropped (a carriage
        // return alone past it is the line's end, not more of the line).
        const bool cut = m_dropped > 0 || !m_pending.empty();
        m_dropped += svtext::characterCount(m_pending);
        if (last == '\r') {
            if (cut)
                --m_dropped;
            else
                line.pop_back();
        }
        if (!cut && isBlank(line))
            continue;
        return true;
    }
}

} // namespace svcli
