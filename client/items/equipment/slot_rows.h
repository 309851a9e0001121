#pragma once

#include <string>

#include "client/items/rows/equipment_row.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/equipment.h"

namespace vesk {

/// Whose plain equipment a screen works on: a general's or the character's. The twin screens differ in this alone.
struct EquipmentSide {
    bool general = true;

    /// The piece that the screens hand one another.
    MetaRow<EquipmentObject>& Selection() const;
    const std::vector<IntItem>& BaseGain(const EquipmentObject& item) const;
    /// Without a general to name, a general's screen sends nothing.
    bool CanAsk() const;
    void AskForList() const;
    /// The name of the model, and of the general (empty for the character).
    std::string ModelName() const;
    std::string AnimalName() const;
    /// The equipment store's title for a piece, as "<whose>的<part>".
    std::string StoreTitle(const EquipmentObject& item) const;
    /// The general's id, or the empty id for the character.
    ObjectId Owner() const;
    /// The item dialog of the next level's piece.
    void ShowItem(const MetaRow<EquipmentObject>& item) const;
};

inline constexpr EquipmentSide kGeneralSide{.general = true}, kCharacterSide{.general = false};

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
