#pragma once

namespace vesk {

/// Adds the game-master panel.
void RegisterAdmin();

}  // namespace vesk
