// SPDX-License-Identifier: MIT
#pragma once

// What a command of svpass-cli reads and writes, and the statuses it ends
// with.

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

} // namespace svcli
