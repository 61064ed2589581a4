// SPDX-License-Identifier: MIT
#pragma once

// The process's own standard input, output and error: the one place that
// speaks to the operating system, so that the rest of svpass-cli builds
// wherever a C++ compiler and Qt Core do.

#include "cli/linereader.h"
#include "cli/outputstream.h"

namespace svcli {

// Sets the standard streams up for svpass-cli: bytes pass as they are (no
// line-end translation), and a reader that went away shows as a failed
// write (EPIPE), which ends the output quietly, rather than as a signal that
// kills the program. Called once, first.
void prepareStandardStreams();

// Standard input, taken as the bytes arrive (a line typed at a terminal is
// read when it is ended).
LineReader standardInput();

// Standard output and error; one on a terminal shows each record at once.
OutputStream standardOutput();
OutputStream standardError();

} // namespace svcli
