/*
 * Runs the five equipment parts of a general or of the character; `Side` supplies what differs
 * between them, such as requests, selection, owner and bag title. `Build` makes the rows and the
 * mode buttons, `Switch` changes which worn thing the rows show, and a tap acts by the current
 * mode. Plain equipment leads to the upgrade screen, a worn treasure to its details, and an empty
 * part, if `CanAsk` allows, to the bag.
 */
#include "client/items/tabs/equipment_slots.h"

#include "client/items/equipment/upgrade.h"
#include "client/items/general_bag.h"
#include "client/items/instance_dialog.h"
#include "shared/meta/rows/items.h"

namespace vesk {

template <class Side>
void EquipmentSlots<Side>::Build() {
    using enum EquipmentTypeCode;
    EquipmentList.Rebuild([&] {
        for (auto* slot : {&武器, &项链, &衣服, &护腿, &靴子}) {
            const auto row = EquipmentList.Emplace(static_cast<EquipmentPartTypeCode>(slot - &武器 + 1));
            row->ClickCommand = [this, &row = *row] { OnClickEquipment(row); };
            *slot = row;
        }
    });
    切换普通装备按钮 = [this] { Switch(普通装备); };
    切换神兵按钮 = [this] { Switch(神兵); };
    切换仙器按钮 = [this] { Switch(仙器); };
}

template <class Side>
void EquipmentSlots<Side>::Switch(EquipmentTypeCode mode) {
    EquipmentType = mode;
    EquipmentTypeIndex = static_cast<int32_t>(mode);
    // The rows already hold all three things, so nothing is asked of the server here.
    for (const auto& row : EquipmentList) row->显示装备(mode);
    ListTreasureLinks(TreasureLinkList, mode);
}

template <class Side>
void EquipmentSlots<Side>::OnClickEquipment(EquipmentItemViewModel& row) {
    using enum EquipmentTypeCode;
    const EquipmentTypeCode mode = EquipmentType;
    if (mode != 神兵 && mode != 仙器) return EquipmentUpgrade<Side>::Show(row.Meta);
    // In every mode the tapped part is the one that the equipment screens start from.
    Side::Selection() = row.Meta;
    const EquipmentPartTypeCode part = row.Part;
    if (mode == 神兵 ? *row.HasSB : *row.HasXQ) {
        const int32_t item =
            mode == 神兵 ? (row.sbMeta ? row.sbMeta->PropTypeId : 0) : (row.xqMeta ? row.xqMeta->PropTypeId : 0);
        视图_道具实例详情::显示静态道具(MetaTable<PropObject>::ById(item), /*show_menu=*/true);
        if (auto& dialog = 视图_道具实例详情::Instance) {
            dialog->ShowDrop = false;
            // `mode` is copied, so the request fits the treasure shown even if the parts are
            // switched meanwhile.
            dialog->卸下Action = [mode](EquipmentPartTypeCode worn) {
                if (mode == 神兵) {
                    NetworkFactory::Send(typename Side::TakeOffWeaponRequest{.Part = worn});
                } else {
                    NetworkFactory::Send(typename Side::TakeOffArtifactRequest{.Part = worn});
                }
            };
        }
        return NetworkFactory::Send(typename Side::WornRequest{{.Part = part, .EquipmentType = mode}});
    }
    if (!Side::CanAsk()) return;
    视图_武将背包::Show(Side::BagTitle(),
                        "<color=orange>" + EnumName(mode) + "</color> <color=orange>" + EnumName(part) + "</color>",
                        mode, part, Side::Owner());
}

// The template's bodies are in this source file, so each `Side` in use needs its instantiation
// here.
template class EquipmentSlots<GeneralEquipment>;
template class EquipmentSlots<CharacterEquipment>;

}  // namespace vesk
