// SPDX-License-Identifier: MIT
// Linked into the libFuzzer programs only (the replay test has its own).

#include "fuzzinput.h"

bool UnderFuzzer()
{
    return true;
}
