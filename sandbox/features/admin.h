#pragma once

#include "sandbox/core/player.h"

namespace vesk::sandbox {

class Session;

/// Refuses the request of a player who is not a game master.
void RequireGameMaster(const Player& player);
/// A game master has taken the player's voice.
bool IsMuted(const Player& player);

/// Gives the connection of the battle-test scene, which has no account, a stand-in of its own: a character that is in
/// no world and no list, and that watches the simulated battles that it asks for.
void SeatBattleTest(Session& session);
/// The stand-in's scene is ready; it is sent nothing else.
void BattleTestReady(Player& player);
bool IsBattleTest(const Player& player);

}  // namespace vesk::sandbox
