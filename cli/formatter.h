// SPDX-License-Identifier: MIT
#pragma once

#include "cli/commands.h"
#include "engine/svfillings.h"
#include "engine/svreader.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace svcli {

class OutputStream;

// A password made by puzzle, vs or clear, with the page's values that made it.
using svmodel::MadePassword;

// Writes results in one output format. Each call writes whole records, so
// a reader at the other end of a pipe sees complete lines.
class Formatter
{
public:
    virtual ~Formatter() = default;

    // The passwords of one command: one password, or a table of them
    // (puzzle --stage all).
    virtual void writeMade(const std::vector<MadePassword> &made, bool table) = 0;

    // One password read back; input is the password as given (any bytes).
    virtual void writeReading(std::string_view input, const svreader::Reading &reading) = 0;

    // Whether writeReading shows the corrections of invalid modes, which
    // are most of what a reading costs.
    virtual bool showsCorrections() const { return true; }
};

std::unique_ptr<Formatter> makeTextFormatter(OutputStream &out);
std::unique_ptr<Formatter> makeJsonFormatter(OutputStream &out);
std::unique_ptr<Formatter> makeCsvFormatter(OutputStream &out);
std::unique_ptr<Formatter> makeFormatter(OutputFormat format, OutputStream &out);

} // namespace svcli
