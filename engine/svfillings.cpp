// SPDX-License-Identifier: MIT
#include "engine/svfillings.h"

#include <algorithm>

namespace svmodel {

// The stage numbers count only for ctCustom, where 3 and 5 give "3-5". For the other types they
// are ignored, and stageType must be a valid index into ClearStageTypeKeys.
std::string clearStageText(const StageClearProgress &progress)
{
    // The special and the final stage by their stage type's key.
    if (progress.stageType != ctCustom)
        return std::string(ClearStageTypeKeys[std::size_t(progress.stageType)]);
    return stageText(progress.stageHigh, progress.stageLow);
}

std::vector<ClearFilling> mergedFillings(const std::vector<StageClearProgress> &fillings)
{
    std::vector<ClearFilling> merged;
    for (const StageClearProgress &filling : fillings) {
        const auto twin = std::find_if(merged.begin(), merged.end(), [&](const ClearFilling &shown) {
            // Copying the box's state over from filling lets the comparison decide on the other
            // values alone.
            StageClearProgress other = shown.progress;
            other.specialCleared = filling.specialCleared;
            return other == filling;
        });
        // The order of first appearance is kept. A ticked and an unticked twin leave one entry
        // with none, and it stays none, since an empty optional differs from either bool.
        if (twin == merged.end())
            merged.push_back({filling, filling.specialCleared});
        else if (twin->specialCleared != filling.specialCleared)
            twin->specialCleared.reset();
    }
    return merged;
}

ClearFields clearFields(const StageClearInputs &fields)
{
    ClearFields shown;
    const bool final = isFinalStage(fields);
    shown.stage = final ? std::string("final") : stageText(fields.stageHigh, fields.stageLow);
    shown.special = fields.special != 0;
    shown.score = clearScore(fields);
    shown.round = fields.round;
    return shown;
}

} // namespace svmodel
