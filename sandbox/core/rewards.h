#pragma once

#include <cstdint>

#include "sandbox/core/player.h"

// Any feature may hand out rewards. Those that keep the bag, the purse and the level listen, and tell the client.

namespace vesk::sandbox {

/// The id is a row of the item table, which has the currencies too.
inline Hook<Player&, int16_t, int32_t> OnGiveItem;
inline Hook<Player&, int64_t> OnGiveExperience;

inline void GiveItem(Player& player, int16_t item_id, int32_t amount = 1) {
    OnGiveItem.Raise(player, item_id, amount);
}

inline void GiveExperience(Player& player, int64_t amount) {
    OnGiveExperience.Raise(player, amount);
}

}  // namespace vesk::sandbox
