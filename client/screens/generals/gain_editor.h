#pragma once

#include <memory>
#include <vector>

#include "client/ui/screen.h"
#include "shared/meta/rows/gains.h"
#include "shared/protocol/messages/general_bag.h"

namespace vesk {

/// The older editor of a general's gain points: a row for each attribute with an up and a down button, a pool of
/// points, and save, reset and cancel. Its rows come from whoever places it; the game itself places it nowhere.
class AnimalGainEditor final : public Singleton<AnimalGainEditor> {
public:
    struct ItemViewModel : Bindable {
        explicit ItemViewModel(MetaRow<GainObject> meta) : Meta(std::move(meta)) {}

        const MetaRow<GainObject> Meta;
        Property<std::string> Name{this, "Name", Meta ? Meta->DisplayName : ""};
        Property<int32_t> BasePoint{this, "BasePoint"};
        Property<float> BaseValue{this, "BaseValue"};
        /// Set it through the editor's `SetPoint`, which also writes `CurrentValue`.
        Property<int32_t> CurrentPoint{this, "CurrentPoint"};
        Property<std::string> CurrentValue{this, "CurrentValue"};
        Command UpCommand{this, "UpCommand"}, DownCommand{this, "DownCommand"};
        Property<bool> ShowUp{this, "ShowUp"}, ShowDown{this, "ShowDown"};
        /// What one point adds.
        float WorthValue = 0;
    };
    using Row = std::shared_ptr<ItemViewModel>;

    ObservableList<ItemViewModel> 法术属性{this, "法术属性"}, 物理属性{this, "物理属性"};
    /// Every row of both lists.
    std::vector<Row> ItemList;
    GainPoints ChangedDic;
    ObjectId AnimalId;
    Property<int32_t> TotalPoint{this, "TotalPoint"}, UsedPoint{this, "UsedPoint"}, CurrentPoint{this, "CurrentPoint"};
    Property<bool> ShowSaveButton{this, "ShowSaveButton"};

    Action SavePoint{this, "SavePoint", &AnimalGainEditor::OnSavePoint};
    Action ResetPoint{this, "ResetPoint", [this] { NetworkFactory::Send(request::AnimalResetGainPoint{AnimalId}); }};
    Action CancelSavePoint{this, "CancelSavePoint", &AnimalGainEditor::OnCancelSavePoint};

    /// `points` are those already spent on each gain; `gains` the base value of each.
    void Setup(const ObjectId& animal_id, int32_t total_point, const GainPoints& points,
               const std::vector<IntItem>& gains);
    /// Adds a row to `ItemList` with its buttons. Place it in one of the two lists yourself.
    Row AddRow(MetaRow<GainObject> meta, float worth_value);
    void OnClickUp(ItemViewModel& row);
    void OnClickDown(ItemViewModel& row);
    /// Sets the row's points and its value text.
    void SetPoint(ItemViewModel& row, int32_t point);

private:
    void OnCreated() override;
    void OnFirstActivated() override { BindingHelper::AddSource("AnimalGainEditor", *this); }
    void OnSavePoint();
    void OnCancelSavePoint();
    void RefreshButtons();
    ItemViewModel* RowOf(uint8_t gain_id) const;
};

}  // namespace vesk
