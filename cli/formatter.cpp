// SPDX-License-Identifier: MIT
#include "cli/formatter.h"

namespace svcli {

std::unique_ptr<Formatter> makeFormatter(OutputFormat format, OutputStream &out)
{
    switch (format) {
    case OutputFormat::JsonLines:
        return makeJsonFormatter(out);
    case OutputFormat::Csv:
        return makeCsvFormatter(out);
    case OutputFormat::Text:
        break;
    }
    return makeTextFormatter(out);
}

} // namespace svcli
