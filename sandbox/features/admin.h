#pragma once

#include "sandbox/core/player.h"

namespace vesk::sandbox {

/// A game master has taken the player's voice.
bool IsMuted(const Player& player);

}  // namespace vesk::sandbox
