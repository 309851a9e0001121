// Divine weapons and artifacts on a general or on the character: worn from the bag through the item menu's "装备",
// described where they are worn, and taken off again. A piece goes on its own part, and the one it replaces, like the
// one taken off, goes back into the bag.

#include "sandbox/features/character.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/hero.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/treasures.h"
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
    /// What the worn pieces have made of their gains, which they keep while they are worn.
    WornGains& weapon_gains;
    WornGains& artifact_gains;
    std::function<void()> resend;

    int16_t& Slot(int part, bool weapon) const {
        Require(part >= 1 && part <= 5, "没有这个部位");
        return (weapon ? weapons : artifacts)[part - 1];
    }
    std::optional<PieceGains>& Gains(int part, bool weapon) const {
        Slot(part, weapon);
        return (weapon ? weapon_gains : artifact_gains)[part - 1];
    }
    int16_t& Worn(int part, bool weapon) const {
        int16_t& slot = Slot(part, weapon);
        Require(slot != 0, weapon ? "这个部位没有神兵" : "这个部位没有仙器");
        return slot;
    }
};

Wearer GeneralWearer(Player& player, OwnedGeneral& general) {
    return {general.weapons, general.artifacts, general.weapon_gains, general.artifact_gains, [&player, &general] {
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
    return {worn.weapons, worn.artifacts, worn.weapon_gains, worn.artifact_gains, [&player] {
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
    const int part = ToNumber(treasure->Part);
    const bool weapon = meta.Kind() == PropKind::神兵;
    int16_t& slot = wearer.Slot(part, weapon);
    std::optional<PieceGains>& gains = wearer.Gains(part, weapon);
    PieceGains kept = PieceGainsOf(player, stack.id);
    TakeItem(player, stack.id);
    if (slot != 0) GiveBack(player, slot, gains);
    slot = stack.type;
    gains = std::move(kept);
    wearer.resend();
}

void TakeOff(Player& player, const Wearer& wearer, int part, bool weapon) {
    const int16_t type = std::exchange(wearer.Worn(part, weapon), int16_t{0});
    GiveBack(player, type, std::exchange(wearer.Gains(part, weapon), std::nullopt));
    wearer.resend();
}

void Describe(Player& player, const Wearer& wearer, int part, int mode) {
    const bool weapon = mode == ToNumber(EquipmentTypeCode::神兵);
    DescribeWorn(player, wearer.Worn(part, weapon), wearer.Gains(part, weapon));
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
