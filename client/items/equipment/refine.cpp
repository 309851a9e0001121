#include "client/items/equipment/refine.h"

#include "client/items/equipment/equipment_store.h"
#include "client/items/static_dialog.h"

namespace vesk {

void EquipmentRefine::OnStart() {
    BuildSlotRows(EquipmentList, [this](EquipmentItemViewModel& row) { OnClickEquipment(row); });
    ClickEquipmentMeta = [this] { ClickCurrent(); };
    ClickPropMeta1 = [] { 视图_道具静态详情::Show(MetaTable<PropObject>::ByName(kMaterial1)); };
    ClickPropMeta2 = [] { 视图_道具静态详情::Show(MetaTable<PropObject>::ByName(kMaterial2)); };
}

void EquipmentRefine::OnShowStart() {
    ModelName = side_.ModelName();
    OnOwnerShown();
    // The rows may hold nothing yet: the part is chosen now, and the piece shown once the list has filled it.
    if (const MetaRow<EquipmentObject> stored = side_.Selection()) {
        if (const auto row = RowOfPart(EquipmentList, stored->Part)) OnClickEquipment(*row);
    }
    side_.AskForList();
}

void EquipmentRefine::OnList(const std::vector<EquipmentSlotRow>& slots) {
    FillSlotRows(EquipmentList, slots);
    if (const auto row = SelectedRow(EquipmentList)) OnClickEquipment(*row);
}

void EquipmentRefine::OnClickEquipment(EquipmentItemViewModel& row) {
    Select(EquipmentList, row);
    HasUnsaved = false;
    if (row.Meta) ShowItem(row);
}

void EquipmentRefine::ShowItem(const EquipmentItemViewModel& row) {
    meta_ = row.Meta;
    side_.Selection() = row.Meta;
    Id = row.Meta->Id;
    Level = row.Meta->Level;
    Name = row.Meta->Name;
    Sprite = row.Meta->Icon;
}

void EquipmentRefine::ShowRefineState(bool can_refine, int32_t real1, int32_t real2, const std::vector<IntItem>& gains,
                                      const std::vector<IntItem>& unsaved, int32_t super_price) {
    CanRefine = can_refine;
    SuperPrice = super_price;
    HasUnsaved = false;
    RefineGain.Clear();
    UnsavedGain.Clear();
    AppendRefineGains(RefineGain, gains);
    if (!unsaved.empty()) {
        HasUnsaved = true;
        AppendRefineGains(UnsavedGain, unsaved);
    }
    RealAmount1 = real1;
    RealAmount2 = real2;
    TextColor1 = OwnedColor(real1, 高级炼化消耗);
    TextColor2 = OwnedColor(real2, 超级炼化消耗);
}

void EquipmentRefine::ClickCurrent() {
    if (meta_) 视图_装备库::Show(side_.StoreTitle(*meta_), meta_, side_.Owner());
}

}  // namespace vesk
