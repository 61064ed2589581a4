#include "linereader.h"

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

bool LineReader::next(std::string &line)
{
    for (;;) {
        std::size_t end = m_buffer.find('\n', m_start);
        while (end == std::string::npos) {
            const std::size_t scanned = m_buffer.size() - m_start;
            if (!fill()) {
                // A failed read drops the line it cut short.
                if (m_error || m_buffer.empty())
                    return false;
                end = m_buffer.size();   // the last line has no line feed
                break;
            }
            end = m_buffer.find('\n', scanned);
        }
        std::string_view found(m_buffer.data() + m_start, end - m_start);
        m_start = end < m_buffer.size() ? end + 1 : end;
        if (!found.empty() && found.back() == '\r')
            found.remove_suffix(1);
        if (isBlank(found))
            continue;
        line.assign(found);
        return true;
    }
}

} // namespace svcli
