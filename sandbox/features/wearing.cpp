// Wearing a divine weapon or an artifact from the bag, on a general or on the character: the item menu's "装备". The
// piece goes on its own part, and the one it replaces goes back into the bag.

#include "sandbox/features/character.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/inventory.h"
#include "shared/meta/rows/treasures.h"

namespace vesk::sandbox {
namespace {

void Wear(Player& player, const ItemChoice& choice) {
    const Stack stack = ItemOf(player, choice.item);
    const PropObject& meta = stack.Meta();
    const MetaRow<Treasure> treasure = TreasureOf(meta);
    Require(treasure != nullptr && (meta.Kind() == PropKind::神兵 || meta.Kind() == PropKind::仙器),
            "这件道具不能装备");
    const auto part = ToNumber(treasure->Part);
    Require(part >= 1 && part <= 5, "没有这个部位");
    const bool weapon = meta.Kind() == PropKind::神兵;

    OwnedGeneral* general = choice.general ? &GeneralOf(player, *choice.general) : nullptr;
    Worn& worn = player.State<Worn>();
    int16_t& slot = (general ? (weapon ? general->weapons : general->artifacts)
                             : (weapon ? worn.weapons : worn.artifacts))[part - 1];
    TakeItem(player, stack.id);
    if (slot != 0) GiveItem(player, slot);
    slot = stack.type;
    if (general) return SendGeneralEquipment(player, *general);
    SendWorn(player);
}

const Feature wearing([] { OnItemMenu("装备", Wear); });

}  // namespace
}  // namespace vesk::sandbox
