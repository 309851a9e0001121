/*
 * Keeps up to three worn things for one part and copies the chosen one into the bound properties.
 * The table rows stay on the part, so a change of mode needs no new lookup.
 */
#include "client/items/rows/equipment_row.h"

namespace vesk {

void EquipmentItemViewModel::Describe(const auto& row) {
    Level = row.Level;
    Name = row.Name;
    Sprite = row.Icon;
}

void EquipmentItemViewModel::Display(const auto& row, bool bound) {
    // A null row only clears `Ready`; level, name and sprite stay from what was shown before.
    Ready = row != nullptr;
    if (!row) return;
    Describe(*row);
    Bind = bound;
}

void EquipmentItemViewModel::SetMeta(const MetaRow<EquipmentObject>& meta, int32_t sb_type, int32_t xq_type,
                                     bool sb_bind, bool xq_bind) {
    if (!meta) return;
    // This clears `HasSB` and `HasXQ`, so it must run before they are set below.
    SetBaseMeta(meta);
    sb_bind_ = sb_bind;
    xq_bind_ = xq_bind;
    sbMeta = MetaTable<SBObject>::ById(sb_type);
    xqMeta = MetaTable<XQObject>::ById(xq_type);
    HasSB = sbMeta != nullptr;
    HasXQ = xqMeta != nullptr;
    显示装备(EquipmentTypeCode::普通装备);
}

void EquipmentItemViewModel::SetBaseMeta(const MetaRow<EquipmentObject>& meta) {
    if (!meta) return LogError("meta is null{0}", Part);
    Meta = meta;
    Id = meta->Id;
    Describe(*meta);
    HasSB = HasXQ = false;
}

void EquipmentItemViewModel::显示装备(EquipmentTypeCode mode) {
    // `Display` leaves `Bind` alone for a null row, so it is cleared first.
    Bind = false;
    if (mode == EquipmentTypeCode::普通装备) Display(Meta, false);
    if (mode == EquipmentTypeCode::神兵) Display(sbMeta, sb_bind_);
    if (mode == EquipmentTypeCode::仙器) Display(xqMeta, xq_bind_);
}

void ShowEquipmentSlots(ObservableList<EquipmentItemViewModel>& parts, const std::vector<EquipmentSlotRow>& slots,
                        EquipmentTypeCode mode) {
    // Parts that the list lacks are not visited below, so only this empties them.
    for (const auto& row : parts) row->Reset();
    for (const EquipmentSlotRow& slot : slots) {
        const auto part = static_cast<EquipmentPartTypeCode>(slot.Part);
        const auto row = parts.Find([&](const EquipmentItemViewModel& each) { return each.Part == part; });
        if (!row) continue;
        const auto meta = MetaTable<EquipmentObject>::First(
            [&](const EquipmentObject& each) { return each.Part == part && each.Level == slot.Level; });
        if (!meta) continue;
        row->SetMeta(meta, slot.SBPropTypeId, slot.XQPropTypeId, slot.SBBind, slot.XQBind);
        // `SetMeta` ends on the plain equipment, so the mode has to be applied after it.
        row->显示装备(mode);
    }
}

}  // namespace vesk
