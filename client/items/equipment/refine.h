#pragma once

#include "client/items/equipment/sides.h"
#include "client/items/equipment/slot_rows.h"

namespace vesk {

/// The refine state of a general's or the character's plain equipment, as the server pushes it: the gains a piece
/// carries, the rolls not yet saved and the two refine materials. No request refines or saves plain equipment, so the
/// refine and save buttons do nothing. `Side` is whose equipment it is (sides.h).
template <class Side>
class EquipmentRefine : public ScreenBase {
public:
    using GainItemViewModel = RefineGainRow;

    static constexpr const char* kLayout = "client/items/equipment/EquipmentRefine.qml";
    static constexpr std::string_view kMaterial1 = "九彩云龙珠", kMaterial2 = "高级九彩云龙珠";

    ObservableList<EquipmentItemViewModel> EquipmentList{this, "EquipmentList"};
    Property<std::string> ModelName{this, "ModelName"};
    Property<int32_t> Id{this, "Id"};
    Property<int32_t> Level{this, "Level"};
    Property<std::string> Name{this, "Name"}, Sprite{this, "Sprite"};
    Property<bool> CanRefine{this, "CanRefine"};
    Property<int32_t> SuperPrice{this, "SuperPrice"};
    Property<int32_t> RealAmount1{this, "RealAmount1"}, RealAmount2{this, "RealAmount2"};
    Property<Color> TextColor1{this, "TextColor1"}, TextColor2{this, "TextColor2"};
    ObservableList<GainItemViewModel> RefineGain{this, "RefineGain"};
    ObservableList<GainItemViewModel> UnsavedGain{this, "UnsavedGain"};
    Property<bool> HasUnsaved{this, "HasUnsaved"};
    /// Advanced refine; super refine can be on only with it.
    Property<bool> EnhanceRefine{this, "EnhanceRefine"};
    Property<bool> SuperRefine{this, "SuperRefine"};
    /// How many of each material an advanced and a super refine take; the layout may set others.
    Property<int32_t> 高级炼化消耗{this, "高级炼化消耗", 10};
    Property<int32_t> 超级炼化消耗{this, "超级炼化消耗", 20};
    Command ClickEquipmentMeta{this, "ClickEquipmentMeta"};
    Command ClickPropMeta1{this, "ClickPropMeta1"};
    Command ClickPropMeta2{this, "ClickPropMeta2"};
    Property<int32_t> NextLevel{this, "NextLevel"}, TargetGold{this, "TargetGold"};
    Property<Color> GoldColor{this, "GoldColor"};
    Property<bool> Selected{this, "Selected"};
    Command ClickCommand{this, "ClickCommand"};

    Action 设置高级炼化{this, "设置高级炼化", [this](bool on) {
                            EnhanceRefine = on;
                            if (!on) SuperRefine = false;
                        }};
    Action 设置超级炼化{this, "设置超级炼化", [this] {
                            if (EnhanceRefine) SuperRefine = !SuperRefine;
                        }};
    Action 炼化装备{this, "炼化装备", [] {}};
    Action 保存属性{this, "保存属性", [] {}};

    void OnClickEquipment(EquipmentItemViewModel& row);
    void ClickCurrent();

protected:
    void OnStart() override;
    void OnShowStart() override;
    virtual void OnOwnerShown() {}

private:
    void OnList(const std::vector<EquipmentSlotRow>& slots);
    /// Keys 1 to 6 of the refine state push.
    void OnRefineState(const typename Side::RefinePush& push);
    void ShowItem(const EquipmentItemViewModel& row);

    MetaRow<EquipmentObject> meta_;

    PushHandler list_{this, [this](const typename Side::ListPush& push) { OnList(push.Slots); }};
    PushHandler state_{this, [this](const typename Side::RefinePush& push) { OnRefineState(push); }};
};

extern template class EquipmentRefine<GeneralEquipment>;
extern template class EquipmentRefine<CharacterEquipment>;

}  // namespace vesk
