// SPDX-License-Identifier: MIT
#pragma once

// svpass-cli as a function: the arguments in, the exit status out, the
// output written to the streams given. Nothing here exits the process or
// touches the real standard streams, so tests and fuzz targets call it as
// the program does.

#include "cli/commands.h"
#include "cli/streams.h"

#include <QStringList>

namespace svcli {

// Reads the command line (arguments[0] is the program's name, the rest as
// the user typed them) into a request, the text of --help or --version, or
// a usage error.
ParsedArguments parseArguments(const QStringList &arguments);

// Runs svpass-cli: parses the arguments, carries the command out, writes its
// results to streams.out and any message to streams.err, and returns the
// exit status. A usage error writes nothing to streams.out.
int run(const QStringList &arguments, Streams &streams);

} // namespace svcli
