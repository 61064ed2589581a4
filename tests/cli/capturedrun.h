// SPDX-License-Identifier: MIT
#pragma once

// svpass-cli run as a function with its streams kept in strings, for the
// tests and the fuzz target.

#include <QStringList>

#include <string>
#include <string_view>

namespace svcli {

struct CapturedRun {
    int exitStatus = 0;
    std::string out;
    std::string err;
};

// run() with standardInput as the input and the output kept in strings.
CapturedRun runCaptured(const QStringList &arguments, std::string_view standardInput = {});

} // namespace svcli
