#pragma once

#include "sandbox/core/player.h"

// What other features read of the friends.

namespace vesk::sandbox {

bool AreFriends(Player& one, const Player& other);

}  // namespace vesk::sandbox
