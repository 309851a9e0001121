#pragma once

namespace vesk {

/// The upgrade and refine screens of divine weapons and artifacts, and the skill and talent rerolls.
void RegisterTreasureScreens();

}  // namespace vesk
