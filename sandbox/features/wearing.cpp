// Divine weapons and artifacts on a general or on the character: worn from the bag through the item menu's "装备",
// described where they are worn, and taken off again. A piece goes on its own part, and the one it replaces, like the
// one taken off, goes back into the bag.

#include "sandbox/features/character.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/hero.h"
#include "sandbox/features/inventory.h"
#include "shared/meta/rows/treasures.h"
#include "shared/protocol/messages/character.h"
#include "shared/protocol/messages/generals.h"

namespace vesk::sandbox {
namespace {

using Slots = std::array<int16_t, 5>;

/// The parts of one wearer, and how its equipment list is pushed again.
struct Wearer {
    Slots& weapons;
    Slots& artifacts;
    std::function<void()> resend;

    int16_t& Slot(int part, bool weapon) const {
        Require(part >= 1 && part <= 5, "没有这个部位");
        return (weapon ? weapons : artifacts)[part - 1];
    }
    int16_t& Worn(int part, bool weapon) const {
        int16_t& slot = Slot(part, weapon);
        Require(slot != 0, weapon ? "这个部位没有神兵" : "这个部位没有仙器");
        return slot;
    }
};

Wearer GeneralWearer(Player& player, OwnedGeneral& general) {
    return {general.weapons, general.artifacts, [&player, &general] {
                SendGeneralEquipment(player, general);
                SendGeneralStrength(player, general);
            }};
}

/// The general of the last detail: the requests about its worn pieces name none.
Wearer ShownWearer(Player& player) {
    return GeneralWearer(player, ShownGeneral(player));
}

Wearer CharacterWearer(Player& player) {
    Worn& worn = player.State<Worn>();
    return {worn.weapons, worn.artifacts, [&player] {
                SendWorn(player);
                SendCharacter(player);
            }};
}

void Wear(Player& player, const ItemChoice& choice) {
    const Stack stack = ItemOf(player, choice.item);
    const PropObject& meta = stack.Meta();
    const MetaRow<Treasure> treasure = TreasureOf(meta);
    Require(treasure != nullptr && (meta.Kind() == PropKind::神兵 || meta.Kind() == PropKind::仙器),
            "这件道具不能装备");
    const Wearer wearer =
        choice.general ? GeneralWearer(player, GeneralOf(player, *choice.general)) : CharacterWearer(player);
    int16_t& slot = wearer.Slot(ToNumber(treasure->Part), meta.Kind() == PropKind::神兵);
    TakeItem(player, stack.id);
    if (slot != 0) GiveItem(player, slot);
    slot = stack.type;
    wearer.resend();
}

void TakeOff(Player& player, const Wearer& wearer, int part, bool weapon) {
    GiveItem(player, std::exchange(wearer.Worn(part, weapon), int16_t{0}));
    wearer.resend();
}

void Describe(Player& player, const Wearer& wearer, int part, int mode) {
    DescribeWorn(player, wearer.Worn(part, mode == ToNumber(EquipmentTypeCode::神兵)));
}

const Feature wearing([] {
    OnItemMenu("装备", Wear);
    OnRequest([](Player& player, const request::武将_神兵_卸下& request) {
        TakeOff(player, ShownWearer(player), ToNumber(request.Part), true);
    });
    OnRequest([](Player& player, const request::武将_仙器_卸下& request) {
        TakeOff(player, ShownWearer(player), ToNumber(request.Part), false);
    });
    OnRequest([](Player& player, const request::武将_查看已装备详情& request) {
        Describe(player, ShownWearer(player), ToNumber(request.Part), ToNumber(request.EquipmentType));
    });
    OnRequest([](Player& player, const request::角色_神兵_卸下& request) {
        TakeOff(player, CharacterWearer(player), ToNumber(request.Part), true);
    });
    OnRequest([](Player& player, const request::角色_仙器_卸下& request) {
        TakeOff(player, CharacterWearer(player), ToNumber(request.Part), false);
    });
    OnRequest([](Player& player, const request::角色_查看已装备详情& request) {
        Describe(player, CharacterWearer(player), ToNumber(request.Part), ToNumber(request.EquipmentType));
    });
});

}  // namespace
}  // namespace vesk::sandbox
