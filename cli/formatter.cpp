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
    case OutputFormat::Html:
    case OutputFormat::Svg:
        break;
    }
    return makeTextFormatter(out);
}

} // namespace svcli
