#pragma once

#include "client/screens/generals/equipment/treasure_list.h"

namespace vesk {

/// The upgrade of one divine weapon or artifact: the piece, the piece it would become, the candidates that the upgrade
/// consumes and what it costs. The server offers all of it and rolls the result; the screen checks only that slot 1
/// (or both slots) holds a candidate and that the stones suffice.
template <class Self, class Kind>
class TreasureUpgradeScreen : public BaseViewModel<Self> {
public:
    using T = typename Kind::Meta;
    struct ItemViewModel : BoundTreasureItemViewModel<T> {
        using BoundTreasureItemViewModel<T>::BoundTreasureItemViewModel;
    };
    struct CandidateItemViewModel : BoundTreasureItemViewModel<T> {
        using BoundTreasureItemViewModel<T>::BoundTreasureItemViewModel;
        /// The slot that it fills, 0 for none.
        uint8_t TargetSlotId = 0;
    };

    ObservableList<ItemViewModel> EquipmentList{this, "EquipmentList"};
    ObservableList<CandidateItemViewModel> CandidateList{this, "CandidateList"};
    /// The selected piece is at the cap: it can't be raised further.
    Property<bool> FullLevel{this, "FullLevel"};
    Property<std::string> Sprite0{this, "Sprite0"}, Label0{this, "Label0"};
    Property<bool> Lock0{this, "Lock0"};
    Command ClickCommand0{this, "ClickCommand0"};
    Property<std::string> Sprite1{this, "Sprite1"}, Label1{this, "Label1"};
    Property<bool> Lock1{this, "Lock1"}, SlotReady1{this, "SlotReady1"};
    Property<std::string> Sprite2{this, "Sprite2"}, Label2{this, "Label2"};
    Property<bool> SlotReady2{this, "SlotReady2"};
    Property<std::string> SpriteTarget{this, "SpriteTarget"}, LabelTarget{this, "LabelTarget"};
    Property<bool> ShowBelowEquip{this, "ShowBelowEquip"};
    Property<int32_t> Price{this, "Price"}, BTNeedAmount{this, "BTNeedAmount"}, BTHasAmount{this, "BTHasAmount"};
    /// Owned against needed, as "3/5", and red while too few are owned.
    Property<std::string> BTStr{this, "BTStr"};
    Property<Color> BTColor{this, "BTColor", kEnough};
    /// Whether the selected piece leads anywhere: a layout shows the target only then.
    Property<bool> HasTarget{this, "HasTarget"};

    Command ClickCommand1{this, "ClickCommand1", [this] { OnClickCommand1(); }};
    Command ClickCommand2{this, "ClickCommand2", [this] { OnClickCommand2(); }};
    Command CloseBelowCommand{this, "CloseBelowCommand", [this] { ShowBelowEquip = false; }};
    Command ClickTargetCommand{this, "ClickTargetCommand"};
    Command ClickBTCommand{this, "ClickBTCommand"};
    Command ClickPriceCommand{this, "ClickPriceCommand"};
    Command SubmitCommand{this, "SubmitCommand", [this] { OnSubmitCommand(); }};

    /// A piece at this level or above is at the cap.
    int32_t MaxLevel = 5;

    void OnClickCommand1();
    void OnClickCommand2();
    void OnClickCloseBelowCommand() { ShowBelowEquip = false; }
    void OnClickSelectItem(ItemViewModel& row);
    void OnSelectCandidate(CandidateItemViewModel& row);
    void OnSubmitCommand();

protected:
    static constexpr Color kShort{255, 0, 0}, kEnough{0, 255, 0};

    const ItemViewModel* Selected() const { return selected_.get(); }
    const CandidateItemViewModel* Candidate(uint8_t slot) const { return (slot == 1 ? slot1_ : slot2_).get(); }
    /// Sends the upgrade of `piece`; the checks have passed.
    virtual void SendUpgrade(const ItemViewModel& piece) = 0;
    /// Slot 2 takes part in the upgrade.
    virtual bool NeedsBothSlots() const = 0;
    virtual void OnSlotFilled(uint8_t /*slot*/, const CandidateItemViewModel& /*row*/) {}
    virtual void OnCandidatesForgotten() {}
    void OnList(const std::vector<TreasureEntryRow>& entries, const ObjectId& selected);

private:
    void OnStart() override;
    void OnShowStart() override { NetworkFactory::Send(typename Kind::ListRequest{}); }
    void OnNeeds(const typename Kind::NeedsPush& push);
    void ForgetCandidates();

    std::shared_ptr<ItemViewModel> selected_;
    std::shared_ptr<CandidateItemViewModel> slot1_, slot2_;
    MetaRow<PropObject> target_;
    uint8_t slot_ = 1;

    PushHandler needs_{this, [this](const typename Kind::NeedsPush& push) { OnNeeds(push); }};
};

struct DivineWeaponUpgrade {
    using Meta = SBObject;
    using ListRequest = request::道具_获取可升级神兵列表;
    using NeedsRequest = request::神兵_获取升级需求;
    using NeedsPush = push::神兵_获取升级需求;
};

struct ArtifactAscent {
    using Meta = XQObject;
    using ListRequest = request::道具_获取可升级仙器列表;
    using NeedsRequest = request::仙器_获取升级需求;
    using NeedsPush = push::仙器_获取升级需求;
};

/// Raises a divine weapon by one level, consuming one candidate, with a luck item if the player likes.
class 视图_神兵升级 final : public TreasureUpgradeScreen<视图_神兵升级, DivineWeaponUpgrade> {
public:
    Property<uint8_t> LuckAmount{this, "LuckAmount"};
    Property<bool> UseLuckProp{this, "UseLuckProp"}, UseSuperLuckProp{this, "UseSuperLuckProp"};
    Action OnClickLuckCommand{this, "OnClickLuckCommand", [this] {
                                  UseSuperLuckProp = false;
                                  UseLuckProp = !UseLuckProp;
                              }};
    Action OnClickSuperLuckCommand{this, "OnClickSuperLuckCommand", [this] {
                                       UseLuckProp = false;
                                       UseSuperLuckProp = !UseSuperLuckProp;
                                   }};

private:
    void SendUpgrade(const ItemViewModel& piece) override;
    bool NeedsBothSlots() const override { return false; }
    void On道具_获取可升级神兵列表(const push::道具_获取可升级神兵列表& push);

    PushHandler list_{this, &视图_神兵升级::On道具_获取可升级神兵列表};
};

/// Raises an artifact by one rank, consuming two candidates.
class 视图_仙器升阶 final : public TreasureUpgradeScreen<视图_仙器升阶, ArtifactAscent> {
public:
    /// The candidate of slot 2 is bound.
    Property<bool> Lock2{this, "Lock2"};

private:
    void SendUpgrade(const ItemViewModel& piece) override;
    bool NeedsBothSlots() const override { return true; }
    void OnSlotFilled(uint8_t slot, const CandidateItemViewModel& row) override;
    void OnCandidatesForgotten() override { Lock2 = false; }
    void On道具_获取可升级仙器列表(const push::道具_获取可升级仙器列表& push);

    PushHandler list_{this, &视图_仙器升阶::On道具_获取可升级仙器列表};
};

}  // namespace vesk
