#pragma once

#include "client/items/equipment/sides.h"
#include "client/items/equipment/slot_rows.h"
#include "client/ui/framework/nodes.h"

namespace vesk {

/// What the chosen piece of plain equipment is and gives: its base gains from the tables and its refine gains as the
/// server reports them. From level 30 on, its refine button leads to the refine state. `Side` is whose equipment it
/// is (sides.h).
template <class Side>
class EquipmentDetail : public ScreenBase {
public:
    /// Opens the pop-up's node on a piece, which the opener chose.
    static void Show(const MetaRow<EquipmentObject>& piece);

    using GainItemViewModel = RefineGainRow;

    static constexpr const char* kLayout = "client/items/equipment/EquipmentDetail.qml";
    static constexpr int32_t kRefineLevel = 30;

    Property<std::string> EquipmentName{this, "EquipmentName"};
    Property<std::string> EquipmentDesc{this, "EquipmentDesc"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<int32_t> Level{this, "Level"};
    Property<std::string> Category{this, "Category", "装备"};
    ObservableList<GainItemViewModel> BaseGain{this, "BaseGain"};
    ObservableList<GainItemViewModel> RefineGain{this, "RefineGain"};
    /// Whether the refine button leads on; below it the button explains why not.
    Property<bool> RefineOpen{this, "RefineOpen"};
    /// The refine button's words: "炼化", or else the level from which it leads on.
    Property<std::string> RefineText{this, "RefineText", ClosedRefineText()};

    /// The same pop-up on its own, over whatever is open; only the static entries show it.
    Handle<UiView> SingleView;

    Action 点击装备炼化按钮{this, "点击装备炼化按钮", &EquipmentDetail::OpenRefine};
    Action 升级按钮{this, "升级按钮", [] {}};
    Action 炼化按钮{this, "炼化按钮", [] {}};

protected:
    void OnCreated() override;
    void 刷新();
    void OnShowStart() override { 刷新(); }
    /// The node of the refine state.
    virtual NodeId RefineNode() const { return Side::kRefineNode; }

private:
    static std::string ClosedRefineText() { return Format("{0}级开启炼化", kRefineLevel); }
    void OpenRefine();

    PushHandler refine_{
        this, [this](const typename Side::DetailPush& push) { AppendRefineGains(RefineGain, push.RefineGains); }};
};

extern template class EquipmentDetail<GeneralEquipment>;
extern template class EquipmentDetail<CharacterEquipment>;

}  // namespace vesk
