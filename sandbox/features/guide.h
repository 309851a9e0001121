#pragma once

#include <string>

#include "sandbox/feature.h"

namespace vesk::sandbox {

struct GuideStep {
    /// For a plain step, the guide id of the button to point at.
    int16_t id;
    std::string text;
    GuideItemPosition position = GuideItemPosition::中;
    /// The node to open first, if any.
    std::string graph = {};
    std::string node = {};
    /// "任务栏", "活动" or "道具详情按钮组" to point at the row named `row` of that list.
    std::string list = {};
    std::string row = {};
    /// Whether the target itself must be tapped.
    bool forced = false;
};

/// Shows a step once to each character. `done` runs when it is acknowledged or skipped, and at once if it is not
/// shown: in portrait, which has no guide, after the tutorial was skipped, and the second time.
void ShowGuide(Player& player, const GuideStep& step, Action done = {});

/// A screen that has just opened asks for the step with this id.
inline Hook<Player&, int16_t> OnGuideWanted;

}  // namespace vesk::sandbox
