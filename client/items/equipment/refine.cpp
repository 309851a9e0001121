/*
 * Runs the refine screen around one selected row of the equipment list. Opening it selects the
 * part of the stored piece and asks for the list; OnList then fills the rows and clicks the
 * selected one again, which shows the piece. The gains and material counts arrive separately
 * through OnRefineState. Side::Selection() is both read and written here, so the piece shown last
 * carries over to other screens of the same side.
 */
#include "client/items/equipment/refine.h"

#include "client/items/equipment/equipment_store.h"
#include "client/items/static_dialog.h"

namespace vesk {

template <class Side>
void EquipmentRefine<Side>::OnStart() {
    BuildSlotRows(EquipmentList, [this](EquipmentItemViewModel& row) { OnClickEquipment(row); });
    ClickEquipmentMeta = [this] { ClickCurrent(); };
    ClickPropMeta1 = [] { 视图_道具静态详情::Show(MetaTable<PropObject>::ByName(kMaterial1)); };
    ClickPropMeta2 = [] { 视图_道具静态详情::Show(MetaTable<PropObject>::ByName(kMaterial2)); };
}

template <class Side>
void EquipmentRefine<Side>::OnShowStart() {
    ModelName = Side::ModelName();
    OnOwnerShown();
    // The rows may hold nothing yet: the part is chosen now, and the piece shown once the list has filled it.
    if (const MetaRow<EquipmentObject> stored = Side::Selection()) {
        // Matched by part and not by piece, since the piece on that part may have changed since it
        // was stored.
        if (const auto row = RowOfPart(EquipmentList, stored->Part)) OnClickEquipment(*row);
    }
    Side::AskForList();
}

template <class Side>
void EquipmentRefine<Side>::OnList(const std::vector<EquipmentSlotRow>& slots) {
    FillSlotRows(EquipmentList, slots);
    if (const auto row = SelectedRow(EquipmentList)) OnClickEquipment(*row);
}

// A row without a piece is selected but not shown: meta_, the stored selection and the displayed
// fields keep the piece before it. OnList depends on the selection, as it shows the piece once the
// row has one.
template <class Side>
void EquipmentRefine<Side>::OnClickEquipment(EquipmentItemViewModel& row) {
    Select(EquipmentList, row);
    HasUnsaved = false;
    if (row.Meta) ShowItem(row);
}

template <class Side>
void EquipmentRefine<Side>::ShowItem(const EquipmentItemViewModel& row) {
    meta_ = row.Meta;
    Side::Selection() = row.Meta;
    Id = row.Meta->Id;
    Level = row.Meta->Level;
    Name = row.Meta->Name;
    Sprite = row.Meta->Icon;
}

// Each push replaces the whole state, so both gain lists are cleared before they are filled.
// HasUnsaved ends up true only if the push brings unsaved gains.
template <class Side>
void EquipmentRefine<Side>::OnRefineState(const typename Side::RefinePush& push) {
    CanRefine = push.CanRefine;
    SuperPrice = push.SuperPrice;
    HasUnsaved = false;
    RefineGain.Clear();
    UnsavedGain.Clear();
    AppendRefineGains(RefineGain, push.RefineGains);
    if (!push.UnsavedGains.empty()) {
        HasUnsaved = true;
        AppendRefineGains(UnsavedGain, push.UnsavedGains);
    }
    RealAmount1 = push.RealAmount1;
    RealAmount2 = push.RealAmount2;
    // The colours are worked out from the costs as they stand now, 10 and 20 by default. A cost
    // changed later does not alter them until the next push.
    TextColor1 = OwnedColor(push.RealAmount1, 高级炼化消耗);
    TextColor2 = OwnedColor(push.RealAmount2, 超级炼化消耗);
}

template <class Side>
void EquipmentRefine<Side>::ClickCurrent() {
    // The title needs the piece itself, so nothing happens until one has been shown.
    if (meta_) 视图_装备库::Show(Side::StoreTitle(*meta_), meta_, Side::Owner());
}

template class EquipmentRefine<GeneralEquipment>;
template class EquipmentRefine<CharacterEquipment>;

}  // namespace vesk
