// SPDX-License-Identifier: MIT
#include "tests/cli/capturedrun.h"

#include "cli/clirun.h"
#include "cli/linereader.h"
#include "cli/outputstream.h"

namespace svcli {

// Calls run() in this process; both outputs append to the returned strings.
CapturedRun runCaptured(const QStringList &arguments, std::string_view standardInput)
{
    CapturedRun captured;
    {
        // The block ends the streams' lives before captured, whose strings they write to, is
        // returned.
        OutputStream out(appendTo(captured.out));
        OutputStream err(appendTo(captured.err));
        LineReader in = LineReader::fromText(standardInput);
        Streams streams{out, err, in};
        captured.exitStatus = run(arguments, streams);
    }
    return captured;
}

} // namespace svcli
