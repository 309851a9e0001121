#pragma once

#include "sandbox/features/battle/recordings.h"

// The battles that a player commands. Each lasts through a lost connection, and goes on at its next round.

namespace vesk::sandbox {

struct Challenge {
    std::string description;
    /// Of the blue camp.
    std::vector<Fighter> enemies;
    /// Of the red camp, beside the hero and the general. Nobody commands them.
    std::vector<Fighter> allies = {};
    std::string taunt = "看招！";
    /// What a victory is worth.
    int32_t experience = 0;
    int32_t silver = 0;
    /// The player may have it start again after each victory.
    bool repeatable = false;
};

Challenge ChallengeOf(const BattleUnitSetObject& line_up);
void StartBattle(Player& player, Challenge challenge);

enum class Outcome { Won, Lost, Fled };
/// A battle is over, and the map is back.
inline Hook<Player&, const Challenge&, Outcome> OnBattleEnd;

/// Null before the first.
const Recording* LastBattleOf(Player& player);

}  // namespace vesk::sandbox
