#pragma once

#include "sandbox/core/player.h"

// What other features read of the teams.

namespace vesk::sandbox {

bool ShareATeam(const Player& one, const Player& other);

}  // namespace vesk::sandbox
