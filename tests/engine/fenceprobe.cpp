// SPDX-License-Identifier: MIT
// Compiles only where the header it is given is on the target's include
// path: the fence tests build it against targets that must not see it.
#include SVPASS_PROBE_HEADER
