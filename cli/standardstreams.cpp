// SPDX-License-Identifier: MIT
#include "cli/standardstreams.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <string_view>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#elif __has_include(<unistd.h>)
#include <csignal>
#include <unistd.h>
// Connects LineReader and OutputStream to the process's standard streams. One of three sets of
// readSome(), writeAll() and isTerminal() is compiled, for Windows, for POSIX or on the C library
// alone, and the functions at the end work with whichever it is. prepareStandardStreams() has to
// run before the first read or write, since it changes how those behave.
#define SVCLI_POSIX_STREAMS 1
#endif

namespace svcli {

namespace {

enum Descriptor { kInput = 0, kOutput = 1, kError = 2 };

#if defined(_WIN32)

long readSome(char *data, std::size_t size)
{
    // _read() returns an int, so a larger count could not be reported back.
    return long(_read(kInput, data, unsigned(std::min<std::size_t>(size, INT_MAX))));
}

bool writeAll(Descriptor fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const int written = _write(fd, bytes.data(), unsigned(std::min<std::size_t>(bytes.size(), INT_MAX)));
        if (written < 0)
            return false;
        // A write may take only part of the bytes: if 4 of 10 are written, the loop goes on with
        // the last 6.
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

bool isTerminal(Descriptor fd)
{
    return _isatty(fd) != 0;
}

#elif defined(SVCLI_POSIX_STREAMS)

long readSome(char *data, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(kInput, data, size);
        // A signal can interrupt the call before a byte arrives; that is no error, so the read is
        // tried again. 0 means the end of input.
        if (got >= 0 || errno != EINTR)
            return long(got);
    }
}

bool writeAll(Descriptor fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

bool isTerminal(Descriptor fd)
{
    return ::isatty(fd) == 1;
}

#else

// The C library's streams, where the system offers nothing else: input is
// taken a line at a time so that a typed line is read when it is ended.
long readSome(char *data, std::size_t size)
{
    std::size_t count = 0;
    while (count < size) {
        const int c = std::getc(stdin);
        // An error gives -1 only when no byte was taken, so that bytes already gathered are not
        // lost.
        if (c == EOF)
            return std::ferror(stdin) && count == 0 ? -1 : long(count);
        data[count++] = char(c);
        if (c == '\n')
            break;
    }
    return long(count);
}

bool writeAll(Descriptor fd, std::string_view bytes)
{
    std::FILE *stream = fd == kError ? stderr : stdout;
    // Without the flush a failure could stay hidden in the C library's own buffer.
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0;
}

bool isTerminal(Descriptor)
{
    return false;
}

#endif

OutputStream outputTo(Descriptor fd)
{
    // The sink outlives this call, so it holds fd by value.
    return OutputStream([fd](std::string_view bytes) { return writeAll(fd, bytes); }, isTerminal(fd));
}

} // namespace

void prepareStandardStreams()
{
#if defined(_WIN32)
    _setmode(kInput, _O_BINARY);
    _setmode(kOutput, _O_BINARY);
    _setmode(kError, _O_BINARY);
#elif defined(SVCLI_POSIX_STREAMS)
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

LineReader standardInput()
{
    return LineReader(readSome);
}

OutputStream standardOutput()
{
    return outputTo(kOutput);
}

OutputStream standardError()
{
    return outputTo(kError);
}

} // namespace svcli
