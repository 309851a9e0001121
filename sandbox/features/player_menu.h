#pragma once

#include <vector>

#include "sandbox/core/player.h"
#include "shared/protocol/messages/player_menu.h"

// The card of another player, which every player menu shows.

namespace vesk::sandbox {

/// `shown` as `viewer` sees them: their faction, and of `offers` those that the two are not already (friends, or
/// of one team).
PlayerCard CardOf(Player& viewer, Player& shown, std::vector<OperationMenuCode> offers);

}  // namespace vesk::sandbox
