#pragma once

#include "sandbox/core/player.h"

namespace vesk::sandbox {

/// The player says that the character is stuck. The client reloads the world, so `OnSceneReady` follows.
inline Hook<Player&> OnUnstick;

}  // namespace vesk::sandbox
