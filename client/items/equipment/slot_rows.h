#pragma once

#include <string>

#include "client/items/rows/equipment_row.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/equipment.h"

namespace vesk {

/// The five parts from 武器 to 靴子, each tap running `click` with its row.
void BuildSlotRows(ObservableList<EquipmentItemViewModel>& rows,
                   const std::function<void(EquipmentItemViewModel&)>& click);
/// Fills each row that the list names from its part and level.
void FillSlotRows(ObservableList<EquipmentItemViewModel>& rows, const std::vector<EquipmentSlotRow>& slots);
/// The row of that part, or the first when none matches.
std::shared_ptr<EquipmentItemViewModel> RowOfPart(const ObservableList<EquipmentItemViewModel>& rows,
                                                  EquipmentPartTypeCode part);
/// The row that shows as selected, or none.
std::shared_ptr<EquipmentItemViewModel> SelectedRow(const ObservableList<EquipmentItemViewModel>& rows);
void Select(const ObservableList<EquipmentItemViewModel>& rows, const EquipmentItemViewModel& row);

/// A refine gain: its name and its value as the panels write it.
struct RefineGainRow : Bindable {
    RefineGainRow(const GainObject& meta, int32_t value);
    Property<std::string> Name{this, "Name"};
    Property<std::string> GainValue{this, "GainValue"};
};
/// Appends a row for each gain that the table knows. A refine gain that it lacks is logged; a base gain is only left
/// out.
void AppendRefineGains(ObservableList<RefineGainRow>& list, const std::vector<IntItem>& gains, bool refine = true);

/// Red when fewer are owned than needed, else green.
Color OwnedColor(int64_t owned, int64_t needed);

}  // namespace vesk
