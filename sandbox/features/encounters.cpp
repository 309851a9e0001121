// Fights that start on the map, and what the map shows of any battle.

#include "sandbox/features/encounters.h"

#include "sandbox/features/tasks.h"
#include "sandbox/features/world.h"

namespace vesk::sandbox {
namespace {

constexpr uint8_t kScuffleSeconds = 2;

struct Stakes {
    Action won;
};

void MarkInBattle(Player& player, bool in_battle) {
    player.State<Look>().in_battle = in_battle;
    for (Player* viewer : PlayersOn(PlaceOf(player).map_id)) {
        viewer->Push(SubEventCode::Mmo_显示战斗, {{1, player.Id()}, {2, in_battle}});
    }
}

const Feature encounters([] { OnSceneReady([](Player& player) { player.State<Look>().in_battle = false; }); });

}  // namespace

void Fight(Player& player, const std::string& line_up, Action won) {
    Require(!player.State<Look>().in_battle, "你正在战斗中");
    if (!StartLineUpBattle) return RunProgressBar(player, kScuffleSeconds, line_up, std::move(won));
    StartLineUpBattle(player, line_up);
    player.State<Stakes>().won = std::move(won);
}

void EnterBattle(Player& player) {
    MarkInBattle(player, true);
}

void LeaveBattle(Player& player, bool won) {
    MarkInBattle(player, false);
    ResendAvatars(player);
    const Stakes stakes = std::exchange(player.State<Stakes>(), {});
    OnBattleEnd.Raise(player, won);
    if (won && stakes.won) stakes.won();
}

}  // namespace vesk::sandbox
