// The items of the bag that fit one purpose of a general or of the character: of one type, or the divine weapons or
// artifacts of one part.

#include "shared/protocol/messages/general_bag.h"

#include "sandbox/feature.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/inventory.h"
#include "shared/meta/rows/treasures.h"

namespace vesk::sandbox {
namespace {

bool Fits(const Stack& stack, const request::武将_背包_列表& request) {
    const PropObject& meta = stack.Meta();
    if (request.PropTypeId) return meta.Id == *request.PropTypeId;
    const PropKind wanted = request.EquipmentType == EquipmentTypeCode::神兵   ? PropKind::神兵
                            : request.EquipmentType == EquipmentTypeCode::仙器 ? PropKind::仙器
                                                                               : PropKind::其他;
    if (wanted == PropKind::其他 || meta.Kind() != wanted) return false;
    const auto treasure = TreasureOf(meta);
    return !request.Part || (treasure && treasure->Part == *request.Part);
}

void SendBag(Player& player, const request::武将_背包_列表& request) {
    if (request.AnimalId) GeneralOf(player, *request.AnimalId);  // refuses a general that is not the player's
    push::武将_背包_列表 push;
    for (const Stack& stack : ItemsOf(player)) {
        if (Fits(stack, request)) push.Items.push_back(stack.Row());
    }
    player.Push(push);
}

const Feature general_bag([] { OnRequest(SendBag); });

}  // namespace
}  // namespace vesk::sandbox
