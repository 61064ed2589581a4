#pragma once

// svpass-cli as a function: the arguments in, the exit status out, the
// output written to the streams given. Nothing here exits the process or
// touches the real standard streams, so tests and fuzz targets call it as
// the program does.

#include "commands.h"

#include <QStringList>

#include <string>
#include <string_view>

namespace svcli {

class LineReader;
class OutputStream;

// The exit statuses.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitNotValid = 1;   // read: a password is valid in no mode
inline constexpr int kExitTrouble = 2;    // a usage error, or input or output failed

struct Streams {
    OutputStream &out;
    OutputStream &err;
    LineReader &in;
};

// Reads the command line (arguments[0] is the program's name, the rest as
// the user typed them) into a request, the text of --help or --version, or
// a usage error.
ParsedArguments parseArguments(const QStringList &arguments);

// Runs svpass-cli: parses the arguments, carries the command out, writes its
// results to streams.out and any message to streams.err, and returns the
// exit status. A usage error writes nothing to streams.out.
int run(const QStringList &arguments, Streams &streams);

} // namespace svcli
