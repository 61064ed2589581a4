// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// Counts the calls of the global operator new made by this program, so a test
// can show that a piece of code makes no heap allocation.
namespace allocationcounter {

std::size_t Count();

} // namespace allocationcounter
