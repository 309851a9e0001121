// What the map shows of any battle.

#include "sandbox/features/encounters.h"

#include "sandbox/features/world.h"
#include "shared/protocol/messages/world.h"

namespace vesk::sandbox {
namespace {

void MarkInBattle(Player& player, bool in_battle) {
    // The flag stays in the player's state, while the push below tells those now on the same map.
    player.State<Look>().in_battle = in_battle;
    for (Player* viewer : PlayersOn(PlaceOf(player).map_id)) {
        viewer->Push(push::Mmo_显示战斗{.Id = player.Id(), .InBattle = in_battle});
    }
}

// Clears a flag that an EnterBattle without its LeaveBattle left set, once the scene is ready.
const Feature encounters([] { OnSceneReady([](Player& player) { player.State<Look>().in_battle = false; }); });

}  // namespace

void EnterBattle(Player& player) {
    MarkInBattle(player, true);
}

void LeaveBattle(Player& player) {
    MarkInBattle(player, false);
    ResendAvatars(player);
}

}  // namespace vesk::sandbox
