// SPDX-License-Identifier: MIT
#include "capturedrun.h"

#include "clirun.h"
#include "linereader.h"
#include "outputstream.h"

namespace svcli {

// Runs the command-line program inside the calling process, with its input taken from a text and
// both outputs appended to strings.
CapturedRun runCaptured(const QStringList &arguments, std::string_view standardInput)
{
    CapturedRun captured;
    {
        // The streams write into captured, so this block ends them before it is returned.
        OutputStream out(appendTo(captured.out));
        OutputStream err(appendTo(captured.err));
        LineReader in = LineReader::fromText(standardInput);
        Streams streams{out, err, in};
        captured.exitStatus = run(arguments, streams);
    }
    return captured;
}

} // namespace svcli
