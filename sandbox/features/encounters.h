#pragma once

#include "sandbox/feature.h"

// Where the map and the battles meet.

namespace vesk::sandbox {

/// Has the player fight the line-up of this name. `won` runs after a victory, when the map is back.
void Fight(Player& player, const std::string& line_up, Action won = {});

/// How a battle against a line-up is started. Without it, a fight is a progress bar, and always won.
inline std::function<void(Player&, const std::string& line_up)> StartLineUpBattle;

/// Every battle calls these two: the second once the client shows the map again, since it drops avatars till then.
void EnterBattle(Player& player);
void LeaveBattle(Player& player, bool won);

/// With whether the player won.
inline Hook<Player&, bool> OnBattleEnd;

}  // namespace vesk::sandbox
