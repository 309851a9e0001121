#pragma once

#include "client/items/equipment/sides.h"
#include "client/items/rows/equipment_row.h"
#include "client/items/rows/treasure_links.h"
#include "client/ui/screen.h"

namespace vesk {

/// The page of the five parts that a general's or the character's screen holds: each shows the plain equipment, the
/// divine weapon or the artifact worn there, by the mode. A tap on plain equipment opens its upgrade; on a divine
/// weapon or artifact, its detail with the way to take it off; on a part that wears none, the bag's pieces for it.
/// `Side` is whose parts they are (sides.h).
template <class Side>
class EquipmentSlots final : public ScreenPart {
public:
    explicit EquipmentSlots(ScreenBase& screen) : ScreenPart(screen) {}

    Property<EquipmentTypeCode> EquipmentType{this, "EquipmentType"};
    /// The mode's tab, from 0 for plain equipment.
    Property<int32_t> EquipmentTypeIndex{this, "EquipmentTypeIndex"};
    /// The five parts, also in `EquipmentList`, from the screen's start.
    Property<std::shared_ptr<EquipmentItemViewModel>> 武器{this, "武器"}, 项链{this, "项链"}, 衣服{this, "衣服"},
        护腿{this, "护腿"}, 靴子{this, "靴子"};
    ObservableList<EquipmentItemViewModel> EquipmentList{this, "EquipmentList"};
    /// The screens for the divine weapons or artifacts, in those modes.
    ObservableList<TreasureLinkViewModel> TreasureLinkList{this, "TreasureLinkList"};
    Command 切换普通装备按钮{this, "切换普通装备按钮"}, 切换神兵按钮{this, "切换神兵按钮"},
        切换仙器按钮{this, "切换仙器按钮"};
    Action 切换装备类型{this, "切换装备类型", &EquipmentSlots::Switch};

    /// Makes the five parts and the switches; the screen calls it as it starts.
    void Build();
    void Switch(EquipmentTypeCode mode);
    void OnClickEquipment(EquipmentItemViewModel& row);

private:
    PushHandler list_{Screen(), [this](const typename Side::ListPush& push) {
                          ShowEquipmentSlots(EquipmentList, push.Slots, EquipmentType);
                      }};
};

extern template class EquipmentSlots<GeneralEquipment>;
extern template class EquipmentSlots<CharacterEquipment>;

}  // namespace vesk
