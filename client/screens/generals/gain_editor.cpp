/*
 * Keeps a draft of added points on top of those already spent. Setup loads the baseline into the
 * rows made by AddRow, the up and down buttons move a row's CurrentPoint together with the
 * editor's total, and SetPoint redraws the value text. Saving sends only the additions; cancelling
 * returns to the baseline. AddRow has to come before Setup, which fills only rows that exist.
 */
#include "client/screens/generals/gain_editor.h"

namespace vesk {

void AnimalGainEditor::OnCreated() {
    Singleton::OnCreated();
    物理属性.Clear();
    LogDebug("=== set category for {0}", "物理属性");
    法术属性.Clear();
    LogDebug("=== set category for {0}", "法术属性");
}

AnimalGainEditor::Row AnimalGainEditor::AddRow(MetaRow<GainObject> meta, float worth_value) {
    const auto row = std::make_shared<ItemViewModel>(std::move(meta));
    row->WorthValue = worth_value;
    // Binds the view model itself, not the shared pointer: a command that owned its own row would
    // never let it go.
    row->UpCommand = [this, &row = *row] { OnClickUp(row); };
    row->DownCommand = [this, &row = *row] { OnClickDown(row); };
    ItemList.push_back(row);
    return row;
}

AnimalGainEditor::ItemViewModel* AnimalGainEditor::RowOf(uint8_t gain_id) const {
    for (const Row& row : ItemList) {
        if (row->Meta && row->Meta->Id == gain_id) return row.get();
    }
    return nullptr;
}

void AnimalGainEditor::Setup(const ObjectId& animal_id, int32_t total_point, const GainPoints& points,
                             const std::vector<IntItem>& gains) {
    AnimalId = animal_id;
    for (const Row& row : ItemList) {
        row->BasePoint = 0;
        row->BaseValue = 0;
        SetPoint(*row, 0);
    }
    TotalPoint = total_point;
    UsedPoint = 0;
    CurrentPoint = 0;
    for (const auto& [gain, point] : points) {
        // Both totals start equal, so the save button stays hidden until a point is added.
        UsedPoint = UsedPoint + point;
        CurrentPoint = CurrentPoint + point;
    }
    for (const IntItem& gain : gains) {
        if (ItemViewModel* row = RowOf(gain.Id)) {
            row->BaseValue = static_cast<float>(gain.V);
            SetPoint(*row, 0);
        }
    }
    for (const auto& [gain, point] : points) {
        if (ItemViewModel* row = RowOf(gain)) {
            // BasePoint goes first: SetPoint counts only the points above it, so the text starts
            // at BaseValue alone.
            row->BasePoint = point;
            SetPoint(*row, point);
        }
    }
    RefreshButtons();
}

void AnimalGainEditor::SetPoint(ItemViewModel& row, int32_t point) {
    row.CurrentPoint = point;
    const float added = row.WorthValue * static_cast<float>(point - row.BasePoint);
    if (row.Meta && row.Meta->IsPercentage()) {
        // BaseValue is in hundredths of a percent, WorthValue in whole percent: 2 points at 1.5
        // over a base of 250 give (300 + 250) / 100 = 5.5%.
        row.CurrentValue = Format("{0}%", (added * 100 + row.BaseValue) / 100);
    } else {
        row.CurrentValue = Format("{0}", added + row.BaseValue);
    }
    RefreshButtons();
}

void AnimalGainEditor::RefreshButtons() {
    for (const Row& row : ItemList) row->ShowDown = row->CurrentPoint - row->BasePoint > 0;
    ShowSaveButton = UsedPoint < CurrentPoint;
}

void AnimalGainEditor::OnClickUp(ItemViewModel& row) {
    // The total moves before SetPoint, whose RefreshButtons compares it with UsedPoint.
    CurrentPoint = CurrentPoint + 1;
    SetPoint(row, row.CurrentPoint + 1);
}

void AnimalGainEditor::OnClickDown(ItemViewModel& row) {
    CurrentPoint = CurrentPoint - 1;
    SetPoint(row, row.CurrentPoint - 1);
}

void AnimalGainEditor::OnSavePoint() {
    ChangedDic.clear();
    for (const Row& row : ItemList) {
        const int32_t added = row->CurrentPoint - row->BasePoint;
        // The count travels as a byte, so 300 added points are sent as 255.
        if (added > 0 && row->Meta) ChangedDic[row->Meta->Id] = static_cast<uint8_t>(std::min(added, 255));
    }
    for (const auto& [key, value] : ChangedDic) LogDebug("key={0},v={1}", key, value);
    NetworkFactory::Send(request::AnimalSaveGains{.AnimalId = AnimalId, .Points = ChangedDic});
}

void AnimalGainEditor::OnCancelSavePoint() {
    for (const Row& row : ItemList) SetPoint(*row, row->BasePoint);
    CurrentPoint = *UsedPoint;
    // SetPoint refreshed against the old total, so the save button needs another pass.
    RefreshButtons();
}

}  // namespace vesk
