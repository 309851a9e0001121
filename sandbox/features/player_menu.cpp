// The menu of another player: the card names the player's faction, and offers what the two are not already (friends,
// or of one team). Its offers reach that player as a toast and go no further; a friend request goes on in
// friends.cpp, a team's invitation in teams.cpp.

#include "sandbox/features/player_menu.h"

#include "foundation/text/rich_text.h"
#include "sandbox/feature.h"
#include "sandbox/features/factions.h"
#include "sandbox/features/friends.h"
#include "sandbox/features/teams.h"
#include "shared/protocol/messages/player_menu.h"

namespace vesk::sandbox {
namespace {

using enum OperationMenuCode;

// A menu entry's number is the code of the request that carries it out.
const std::vector<OperationMenuCode> kOffers = {添加好友, 组队, 切磋};
static_assert(ToNumber(添加好友) == ToNumber(request::好友_申请添加好友::kCode));
static_assert(ToNumber(组队) == ToNumber(request::队伍_邀请::kCode));
static_assert(ToNumber(切磋) == ToNumber(request::邀请切磋::kCode));

Player& Find(const ObjectId& id) {
    return Need(FindPlayer(id), "找不到这位玩家");
}

void SendMenu(Player& player, const request::玩家详情& request) {
    Player& other = Find(request.Id);
    player.Push(push::玩家详情{CardOf(player, other, &other == &player ? std::vector<OperationMenuCode>{} : kOffers)});
}

/// An offer reaches the other player, and goes no further.
template <class Request>
void Offer(const char* what) {
    OnRequest([what](Player& player, const Request& request) {
        Player& other = Find(request.Id);
        Toast(player, Format("已向{0}发出{1}", Literal(other.name), what));
        Toast(other, Format("{0}向你发出{1}", Literal(player.name), what));
    });
}

const Feature menu([] {
    OnRequest(SendMenu);
    Offer<request::邀请切磋>("切磋邀请");
});

}  // namespace

PlayerCard CardOf(Player& viewer, Player& shown, std::vector<OperationMenuCode> offers) {
    if (AreFriends(viewer, shown)) std::erase(offers, 添加好友);
    if (ShareATeam(viewer, shown)) std::erase(offers, 组队);
    const std::string faction = FactionNameOf(shown);
    return {.Id = shown.Id(),
            .Number = shown.number,
            .CharacterId = shown.class_id,
            .Name = shown.name,
            .Faction = faction.empty() ? "无" : faction,
            .Actions = std::move(offers)};
}

}  // namespace vesk::sandbox
