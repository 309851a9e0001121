#pragma once

#include "sandbox/core/player.h"

// What other features do with and read of the teams, such as the game masters' robots, which join one without a client.

namespace vesk::sandbox {

/// Puts `member` in the leader's team, founding one if the leader has none, as an accepted invitation does.
void JoinTeamOf(Player& leader, Player& member);
/// Takes the player out of its team, as leaving does.
void LeaveTeam(Player& player);
bool IsInTeam(const Player& player);
bool ShareATeam(const Player& one, const Player& other);

}  // namespace vesk::sandbox
