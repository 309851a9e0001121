#pragma once

namespace vesk {

/// Adds the ladder mini-app's scene: its managers and its screen.
void RegisterLadderApp();

}  // namespace vesk
