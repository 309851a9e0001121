#pragma once

namespace vesk {

/// The upgrade and refine screens of divine weapons and artifacts.
void RegisterTreasureScreens();

}  // namespace vesk
