#pragma once

#include <string>
#include <vector>

#include "sandbox/core/player.h"

// What other features read of the factions.

namespace vesk::sandbox {

/// The name of the player's faction, or empty.
std::string FactionNameOf(Player& player);

struct FactionStanding {
    std::string name;
    int32_t war_score = 0;
};
/// Every faction with its war score.
std::vector<FactionStanding> FactionStandings();

}  // namespace vesk::sandbox
