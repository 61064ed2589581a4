// SPDX-License-Identifier: MIT
#include "cli/fillings.h"

#include <algorithm>

namespace svcli {

// Puts Stage Clear values into the page's terms for output. Page fillings go through
// mergedFillings, which keeps the order they came in, and raw password fields through clearFields.
// Nothing is shared or kept between calls.
std::string clearStageText(const svmodel::StageClearProgress &progress)
{
    switch (progress.stageType) {
    case svmodel::ctSpecial:
        return "special";
    case svmodel::ctFinal:
        return "final";
    case svmodel::ctCustom:
        break;
    }
    return svmodel::stageText(progress.stageHigh, progress.stageLow);
}

std::vector<ClearFilling> mergedFillings(const std::vector<svmodel::StageClearProgress> &fillings)
{
    std::vector<ClearFilling> merged;
    for (const svmodel::StageClearProgress &filling : fillings) {
        const auto twin = std::find_if(merged.begin(), merged.end(), [&](const ClearFilling &shown) {
            // The copy takes this filling's flag, so the comparison covers every field but that
            // one and the entry in merged stays untouched.
            svmodel::StageClearProgress other = shown.progress;
            other.specialCleared = filling.specialCleared;
            return other == filling;
        });
        // Twins with true and false end as one entry without a flag. A third one leaves it empty,
        // as an empty optional differs from both values.
        if (twin == merged.end())
            merged.push_back({filling, filling.specialCleared});
        else if (twin->specialCleared != filling.specialCleared)
            twin->specialCleared.reset();
    }
    return merged;
}

ClearFields clearFields(const svmodel::StageClearInputs &fields)
{
    ClearFields shown;
    const bool final = svmodel::isFinalStage(fields);
    shown.stage = final ? std::string("final") : svmodel::stageText(fields.stageHigh, fields.stageLow);
    shown.special = fields.special != 0;
    shown.score = svmodel::clearScore(fields);
    shown.round = fields.round;
    return shown;
}

} // namespace svcli
