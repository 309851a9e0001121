// The menu of another player. Its offers reach that player as a toast and go no further.

#include "shared/protocol/messages/player_menu.h"

#include "foundation/text/rich_text.h"
#include "sandbox/feature.h"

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
    const Player& other = Find(request.Id);
    player.Push(push::玩家详情{.Id = request.Id,
                               .Number = other.number,
                               .CharacterId = other.class_id,
                               .Name = other.name,
                               .Faction = "无",
                               .Actions = &other == &player ? std::vector<OperationMenuCode>{} : kOffers});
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
    Offer<request::好友_申请添加好友>("好友申请");
    Offer<request::邀请切磋>("切磋邀请");
});

}  // namespace
}  // namespace vesk::sandbox
