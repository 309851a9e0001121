/*
 * Builds the row list of an equipment screen, one row per part, and turns gains and costs into
 * display values. BuildSlotRows makes the rows, FillSlotRows then gives them their pieces, and the
 * lookups and Select work on that same list. Which row is chosen is kept only in the rows'
 * Selected flags.
 */
#include "client/items/equipment/slot_rows.h"

namespace vesk {

void BuildSlotRows(ObservableList<EquipmentItemViewModel>& rows,
                   const std::function<void(EquipmentItemViewModel&)>& click) {
    rows.Rebuild([&] {
        // Parts run from 1 up to but not including Nil, so code 0 gets no row.
        for (uint8_t part = 1; part < static_cast<uint8_t>(EquipmentPartTypeCode::Nil); ++part) {
            const auto row = rows.Emplace(static_cast<EquipmentPartTypeCode>(part));
            // The command is stored in the row it refers to, so it captures a plain reference; a
            // captured shared_ptr would make the row own itself and never be freed.
            row->ClickCommand = [click, &row = *row] { click(row); };
        }
    });
}

void FillSlotRows(ObservableList<EquipmentItemViewModel>& rows, const std::vector<EquipmentSlotRow>& slots) {
    for (const EquipmentSlotRow& slot : slots) {
        const auto part = static_cast<EquipmentPartTypeCode>(slot.Part);
        const auto row = rows.Find([&](const EquipmentItemViewModel& candidate) { return candidate.Part == part; });
        // A slot whose part has no row is skipped, and a row that no slot names isn't touched.
        if (row) row->SetBaseMeta(EquipmentObject::Find(part, slot.Level));
    }
}

std::shared_ptr<EquipmentItemViewModel> RowOfPart(const ObservableList<EquipmentItemViewModel>& rows,
                                                  EquipmentPartTypeCode part) {
    const auto row = rows.Find([&](const EquipmentItemViewModel& candidate) { return candidate.Part == part; });
    // On an empty list this returns the null from Find, so rows[0] is read only when a first row
    // exists.
    if (row || rows.size() == 0) return row;
    return rows[0];
}

std::shared_ptr<EquipmentItemViewModel> SelectedRow(const ObservableList<EquipmentItemViewModel>& rows) {
    return rows.Find([](const EquipmentItemViewModel& row) { return *row.Selected; });
}

void Select(const ObservableList<EquipmentItemViewModel>& rows, const EquipmentItemViewModel& row) {
    // Rows are compared by address: pass the element itself, since a copy would leave nothing
    // selected.
    for (const auto& each : rows) each->Selected = each.get() == &row;
}

RefineGainRow::RefineGainRow(const GainObject& meta, int32_t value) {
    Name = meta.Name;
    GainValue = meta.ToPanelString(value);
}

void AppendRefineGains(ObservableList<RefineGainRow>& list, const std::vector<IntItem>& gains, bool refine) {
    list.Batch([&] {
        for (const IntItem& gain : gains) {
            if (const auto meta = MetaTable<GainObject>::ById(gain.Id)) {
                list.Emplace(*meta, gain.V);
            } else if (refine) {
                LogError("炼化属性不存在 {0}", gain.Id);
            }
        }
    });
}

Color OwnedColor(int64_t owned, int64_t needed) {
    // Having exactly enough counts as enough: 5 of 5 is green, 4 of 5 is red.
    return owned < needed ? Color{255, 0, 0, 255} : Color{0, 255, 0, 255};
}

}  // namespace vesk
