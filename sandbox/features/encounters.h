#pragma once

#include "sandbox/feature.h"

// Where the map and the battles meet.

namespace vesk::sandbox {

/// Every battle calls these two: the second once the client shows the map again, since it drops avatars till then.
void EnterBattle(Player& player);
void LeaveBattle(Player& player);

}  // namespace vesk::sandbox
