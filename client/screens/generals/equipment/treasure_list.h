#pragma once

#include "client/items/rows/ui_state.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/treasures.h"
#include "shared/protocol/messages/treasures.h"

// What the four screens of divine weapons and artifacts share: their rows, the list that the server offers with its
// preselection and order, and the piece that an upgrade or refine leads to.

namespace vesk {

/// One divine weapon or artifact (`T` is `SBObject` or `XQObject`) in a list of the server's.
template <class T>
struct TreasureItemViewModel : Bindable {
    TreasureItemViewModel(const ObjectId& id, MetaRow<T> meta)
        : Id(this, "Id", id),
          Meta(std::move(meta)),
          Label(this, "Label", Meta->DisplayName()),
          Name(this, "Name", Meta->Name),
          Sprite(this, "Sprite", Meta->Icon) {}

    Property<ObjectId> Id;
    const MetaRow<T> Meta;
    /// The tier, such as "三级神兵".
    Property<std::string> Label;
    Property<std::string> Name;
    Property<std::string> Sprite;
    Command ClickCommand{this, "ClickCommand"};
    Command SelectCommand{this, "SelectCommand"};
    Property<bool> Selected{this, "Selected"};
};

/// A row that an upgrade may consume, or the piece that it raises, with the server's bound flag.
template <class T>
struct BoundTreasureItemViewModel : TreasureItemViewModel<T> {
    BoundTreasureItemViewModel(const ObjectId& id, MetaRow<T> meta) : TreasureItemViewModel<T>(id, std::move(meta)) {}

    Property<bool> Bind{this, "Bind"};
};

/// The same piece one level up, of the plain kind; none at the top of its chain.
template <class T>
MetaRow<T> NextLevelOf(const T& meta) {
    return MetaTable<T>::First([&](const T& row) {
        return row.Env == EquipmentEnv::普通 && row.Name == meta.Name && row.Level == meta.Level + 1;
    });
}

/// Opens the dialog of an item that the player owns, with its menu.
void OpenTreasureDialog(const ObjectId& id, int16_t prop_type);

/// Rebuilds the screen's `EquipmentList` from the server's entries, skipping a type that is not a piece of this kind.
/// Then selects the piece that `selected` or the last screen of the family named, or else the first as received, and
/// shows the highest levels first.
template <class Screen>
void FillTreasureList(Screen& screen, const std::vector<TreasureEntryRow>& entries, const ObjectId& selected) {
    using Row = typename Screen::ItemViewModel;
    using T = typename Screen::T;
    auto& list = screen.EquipmentList;
    std::vector<std::shared_ptr<Row>> received;
    list.Rebuild([&] {
        for (const TreasureEntryRow& entry : entries) {
            const auto meta = MetaTable<T>::ById(entry.PropTypeId);
            if (!meta) continue;
            const auto row = list.Emplace(entry.Id, meta);
            if constexpr (requires { row->Bind; }) row->Bind = entry.Bind;
            row->SelectCommand = [&screen, &row = *row] { screen.OnClickSelectItem(row); };
            row->ClickCommand = [&row = *row] { OpenTreasureDialog(row.Id, row.Meta->PropTypeId); };
            received.push_back(row);
        }
    });
    if (!selected.IsEmpty()) UiState::SelectedPropId = selected;
    const ObjectId& wanted = *UiState::SelectedPropId;
    if (!wanted.IsEmpty() && !received.empty()) {
        const auto named = std::ranges::find_if(received, [&](const auto& row) { return *row->Id == wanted; });
        screen.OnClickSelectItem(named != received.end() ? **named : *received.front());
    }
    screen.ShowBelowEquip = false;
    list.Sort([](const Row& a, const Row& b) { return a.Meta->Level > b.Meta->Level; });
}

/// Marks `row` as the selected one of `list` and remembers it for the other screens.
template <class Row>
void MarkSelected(ObservableList<Row>& list, Row& row) {
    for (const auto& other : list) other->Selected = false;
    row.Selected = true;
    UiState::SelectedPropId = *row.Id;
}

}  // namespace vesk
