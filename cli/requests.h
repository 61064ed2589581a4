// SPDX-License-Identifier: MIT
#pragma once

// Carrying out each command's request: making the passwords or reading
// them, and writing the results in the format asked for.

#include "cli/commands.h"
#include "cli/streams.h"

namespace svcli {

// Each returns the exit status.
int carryOut(const PuzzleRequest &request, Streams &streams);
int carryOut(const VsRequest &request, Streams &streams);
int carryOut(const ClearRequest &request, Streams &streams);
int carryOut(const ReadRequest &request, Streams &streams);
int carryOut(const GuideSheetRequest &request, Streams &streams);

} // namespace svcli
