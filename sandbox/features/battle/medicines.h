#pragma once

#include "sandbox/features/battle/field.h"

// What a player can take from the bag in a battle.

namespace vesk::sandbox {

/// None if it is no medicine, or if the player has no more than `promised`, which earlier orders will use.
std::optional<Remedy> RemedyOf(Player& player, int16_t item_id, int32_t promised);

}  // namespace vesk::sandbox
