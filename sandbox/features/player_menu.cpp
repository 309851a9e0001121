// The menu of another player. Its offers reach that player as a toast and go no further.

#include "foundation/text/rich_text.h"
#include "sandbox/feature.h"

namespace vesk::sandbox {
namespace {

using enum OperationMenuCode;

const std::pair<OperationMenuCode, const char*> kOffers[] = {
    {添加好友, "好友申请"}, {组队, "组队邀请"}, {切磋, "切磋邀请"}};

Player& Find(const ObjectId& id) {
    return Need(FindPlayer(id), "找不到这位玩家");
}

void SendMenu(Player& player, const ObjectId& id) {
    const Player& other = Find(id);
    const List actions = &other == &player ? List{} : Rows(kOffers, [](const auto& offer) { return offer.first; });
    player.Push(SubEventCode::玩家详情,
                {{1, id}, {2, other.number}, {3, other.class_id}, {4, other.name}, {5, "无"}, {6, actions}});
}

const Feature menu([] {
    OnRequest(OperationEventCode::玩家详情, SendMenu);
    for (const auto& offer : kOffers) {
        OnRequest(static_cast<OperationEventCode>(offer.first), [&offer](Player& player, const ObjectId& id) {
            Player& other = Find(id);
            Toast(player, Format("已向{0}发出{1}", Literal(other.name), offer.second));
            Toast(other, Format("{0}向你发出{1}", Literal(player.name), offer.second));
        });
    }
});

}  // namespace
}  // namespace vesk::sandbox
