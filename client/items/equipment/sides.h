#pragma once

#include <string>

#include "client/items/rows/ui_state.h"
#include "client/ui/framework/nodes.h"
#include "shared/codes/item_codes.h"
#include "shared/meta/rows/equipment.h"
#include "shared/protocol/messages/character.h"
#include "shared/protocol/messages/equipment.h"
#include "shared/protocol/messages/generals.h"

namespace vesk {

// Whose plain equipment a screen works on. The twin screens of the equipment and the parts of the two hubs differ in
// this alone, so another owner would be one more of these.

/// A general's: that of `UiState::SelectedAnimal`. Without a general, nothing that names one is asked.
struct GeneralEquipment {
    using ListPush = push::武将_装备_列表;
    using NeedsRequest = request::武将_装备_升级需求;
    using NeedsPush = push::武将_装备_升级需求;
    using UpgradeRequest = request::武将_装备_升级;
    using TenLevelsRequest = request::武将_装备_升十级;
    using RefinePush = push::武将_装备_炼化需求;
    using DetailRequest = request::武将_装备_详情;
    using DetailPush = push::武将_装备_详情;
    /// About the divine weapon or artifact worn on a part, and taking either off.
    using WornRequest = request::武将_查看已装备详情;
    using TakeOffWeaponRequest = request::武将_神兵_卸下;
    using TakeOffArtifactRequest = request::武将_仙器_卸下;

    static constexpr NodeId kUpgradeNode = nodes::武将装备升级, kDetailNode = nodes::武将装备详情,
                            kRefineNode = nodes::武将装备炼化;
    /// The upgrade screen leaves the opener's choice as it was.
    static constexpr bool kUpgradeKeepsPart = false;

    /// The piece that the screens hand one another.
    static MetaRow<EquipmentObject>& Selection() { return *UiState::SelectedAnimalEquipment; }
    static const std::vector<IntItem>& BaseGain(const EquipmentObject& item) { return item.AnimalBaseGain; }
    static bool CanAsk() { return *UiState::SelectedAnimal != nullptr; }
    static void AskForList();
    static std::string ModelName();
    static std::string OwnerName();
    /// The equipment store's title for a piece: "武将<name>的<part>".
    static std::string StoreTitle(const EquipmentObject& item);
    /// The general bag's title for what the owner can wear: "武将<name>可用的".
    static std::string BagTitle();
    static ObjectId Owner();
    /// The item dialog of a piece that is not worn, such as the next level's.
    static void ShowItem(const MetaRow<EquipmentObject>& item);
};

/// The character's own, which no request names.
struct CharacterEquipment {
    using ListPush = push::角色_装备_列表;
    using NeedsRequest = request::角色_装备_升级需求;
    using NeedsPush = push::角色_装备_升级需求;
    using UpgradeRequest = request::角色_装备_升级;
    using TenLevelsRequest = request::角色_装备_升十级;
    using RefinePush = push::角色_装备_炼化需求;
    using DetailRequest = request::角色_装备_详情;
    using DetailPush = push::角色_装备_详情;
    using WornRequest = request::角色_查看已装备详情;
    using TakeOffWeaponRequest = request::角色_神兵_卸下;
    using TakeOffArtifactRequest = request::角色_仙器_卸下;

    static constexpr NodeId kUpgradeNode = nodes::角色装备升级, kDetailNode = nodes::角色装备详情,
                            kRefineNode = nodes::角色装备炼化;
    /// The part last viewed on the upgrade screen is the next opening's.
    static constexpr bool kUpgradeKeepsPart = true;

    static MetaRow<EquipmentObject>& Selection() { return *UiState::SelectedPlayerEquipment; }
    static const std::vector<IntItem>& BaseGain(const EquipmentObject& item) { return item.PlayerBaseGain; }
    static bool CanAsk() { return true; }
    static void AskForList();
    static std::string ModelName();
    /// Empty: the character's screens name nobody.
    static std::string OwnerName() { return ""; }
    /// "<hero>的<part>".
    static std::string StoreTitle(const EquipmentObject& item);
    /// "角色<hero>可用的".
    static std::string BagTitle();
    /// The empty id stands for the character.
    static ObjectId Owner() { return ObjectId{}; }
    static void ShowItem(const MetaRow<EquipmentObject>& item);
};

}  // namespace vesk
