#pragma once

#include "client/screens/generals/equipment/treasure_list.h"

namespace vesk {

/// The refining of one divine weapon or artifact: its saved refined gains beside the pending ones of the last refine,
/// and the refine material against the costs of the two modes. The server rolls and keeps every gain.
template <class Self, class Kind>
class TreasureRefineScreen : public BaseViewModel<Self> {
public:
    using T = typename Kind::Meta;
    struct ItemViewModel : TreasureItemViewModel<T> {
        using TreasureItemViewModel<T>::TreasureItemViewModel;
    };
    struct GainItemViewModel : Bindable {
        Property<std::string> Name{this, "Name"};
        Property<std::string> GainValue{this, "GainValue"};
    };

    ObservableList<ItemViewModel> EquipmentList{this, "EquipmentList"};
    Property<uint8_t> LuckAmount{this, "LuckAmount"};
    Property<std::string> Sprite0{this, "Sprite0"}, Label0{this, "Label0"};
    Command ClickCommand0{this, "ClickCommand0"};
    Property<std::string> SpriteTarget{this, "SpriteTarget"}, LabelTarget{this, "LabelTarget"};
    /// Whether the selected piece leads to a next level, which alone can be refined.
    Property<bool> HasTarget{this, "HasTarget"};
    Property<bool> ShowBelowEquip{this, "ShowBelowEquip"};
    Property<bool> CanRefine{this, "CanRefine"};
    ObservableList<GainItemViewModel> RefineGain{this, "RefineGain"}, UnsavedGain{this, "UnsavedGain"};
    Property<bool> HasUnsaved{this, "HasUnsaved"};
    Property<int32_t> RealAmount1{this, "RealAmount1"};
    /// The material owned against the cost of an advanced and of a super refine: red while too little.
    Property<Color> TextColor1{this, "TextColor1", kEnough}, TextColor2{this, "TextColor2", kEnough};
    /// false: advanced, true: super.
    Property<bool> EnhanceRefine{this, "EnhanceRefine"};
    Command ClickPropMeta2{this, "ClickPropMeta2"};

    Action 开始炼化{this, "开始炼化", [this] {
                        if (selected_) NetworkFactory::Send(typename Kind::RefineRequest{selected_->Id, EnhanceRefine});
                    }};
    Action 保存炼化属性{this, "保存炼化属性", [this] {
                            if (selected_) NetworkFactory::Send(typename Kind::SaveRequest{selected_->Id});
                        }};
    Action 设置高级炼化{this, "设置高级炼化", [this] { EnhanceRefine = false; }};
    Action 设置超级炼化{this, "设置超级炼化", [this] { EnhanceRefine = true; }};
    Action OnClickCommand1{this, "OnClickCommand1", [this] { OpenBelow(1); }};
    Action OnClickCommand2{this, "OnClickCommand2", [this] { OpenBelow(2); }};
    Action OnClickCloseBelowCommand{this, "OnClickCloseBelowCommand", [this] { ShowBelowEquip = false; }};

    int32_t 高级炼化消耗 = 10;
    int32_t 超级炼化消耗 = 20;

    void OnClickSelectItem(ItemViewModel& row);

private:
    static constexpr Color kShort{255, 0, 0}, kEnough{0, 255, 0};

    void OnStart() override;
    void OnShowStart() override { NetworkFactory::Send(typename Kind::ListRequest{}); }
    void OnList(const typename Kind::ListPush& push);
    void OnNeeds(const typename Kind::NeedsPush& push);
    void FillGains(ObservableList<GainItemViewModel>& list, const std::vector<IntItem>& gains);
    void OpenBelow(uint8_t slot) {
        slot_ = slot;
        ShowBelowEquip = true;
    }

    std::shared_ptr<ItemViewModel> selected_;
    MetaRow<PropObject> target_;
    uint8_t slot_ = 1;

    PushHandler list_{this, [this](const typename Kind::ListPush& push) { OnList(push); }};
    PushHandler needs_{this, [this](const typename Kind::NeedsPush& push) { OnNeeds(push); }};
};

struct DivineWeaponRefine {
    using Meta = SBObject;
    using ListRequest = request::道具_获取可炼化神兵列表;
    using ListPush = push::道具_获取可炼化神兵列表;
    using NeedsRequest = request::神兵_获取炼化需求;
    using NeedsPush = push::神兵_获取炼化需求;
    using RefineRequest = request::神兵_开始炼化;
    using SaveRequest = request::神兵_保存炼化属性;
};

struct ArtifactRefine {
    using Meta = XQObject;
    using ListRequest = request::道具_获取可炼化仙器列表;
    using ListPush = push::道具_获取可炼化仙器列表;
    using NeedsRequest = request::仙器_获取炼化需求;
    using NeedsPush = push::仙器_获取炼化需求;
    using RefineRequest = request::仙器_开始炼化;
    using SaveRequest = request::仙器_保存炼化属性;
};

/// Refines a divine weapon.
class 视图_神兵炼化 final : public TreasureRefineScreen<视图_神兵炼化, DivineWeaponRefine> {};

/// Refines an artifact.
class 视图_仙器炼化 final : public TreasureRefineScreen<视图_仙器炼化, ArtifactRefine> {};

}  // namespace vesk
