#pragma once

#include "sandbox/core/player.h"

// For the features that put a character in a team without its client, such as the game masters' robots.

namespace vesk::sandbox {

/// Puts `member` in the leader's team, founding one if the leader has none, as an accepted invitation does.
void JoinTeamOf(Player& leader, Player& member);
/// Takes the player out of its team, as leaving does.
void LeaveTeam(Player& player);
bool IsInTeam(const Player& player);

}  // namespace vesk::sandbox
