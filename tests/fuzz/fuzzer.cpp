// SPDX-License-Identifier: MIT
// Linked into the libFuzzer programs only (the replay test has its own).

#include "tests/fuzz/fuzzinput.h"

bool UnderFuzzer()
{
    return true;
}
