#pragma once

#include "client/items/equipment/sides.h"
#include "client/items/equipment/slot_rows.h"
#include "client/items/rows/gain_row.h"
#include "shared/meta/rows/items.h"

namespace vesk {

/// A material that the next level needs, against how many the player has.
struct UpgradeMaterialRow : Bindable {
    UpgradeMaterialRow(MetaRow<PropObject> meta, int32_t real, int32_t target);
    const MetaRow<PropObject> Meta;
    Property<std::string> Name{this, "Name"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<int32_t> RealAmount{this, "RealAmount"};
    Property<int32_t> TargetAmount{this, "TargetAmount"};
    Property<Color> TextColor{this, "TextColor"};
    Command ClickPropMeta{this, "ClickPropMeta"};
};

/// Raising the plain equipment of a general or of the character: the five parts, the chosen piece beside the next
/// level's, and what the next level costs. The server decides the cost and the outcome; this compares what the player
/// has with what is needed, to colour the figures. `Side` is whose equipment it is (sides.h).
template <class Side>
class EquipmentUpgrade : public ScreenBase {
public:
    using PropItemViewModel = UpgradeMaterialRow;

    /// Opens the screen on a piece, which the opener chose.
    static void Show(const MetaRow<EquipmentObject>& piece);

    static constexpr const char* kLayout = "client/items/equipment/EquipmentUpgrade.qml";

    ObservableList<EquipmentItemViewModel> EquipmentList{this, "EquipmentList"};
    Property<std::string> ModelName{this, "ModelName"};
    Property<int32_t> Id{this, "Id"};
    Property<int32_t> Level{this, "Level"};
    Property<std::string> Name{this, "Name"}, Sprite{this, "Sprite"};
    /// A piece is chosen; without one the panel shows empty.
    Property<bool> HasItem{this, "HasItem"};
    Property<bool> HasNextLevel{this, "HasNextLevel"};
    Property<int32_t> NextLevel{this, "NextLevel"};
    Property<std::string> NextName{this, "NextName"}, NextSprite{this, "NextSprite"};
    ObservableList<GainItemViewModel> BaseGain{this, "BaseGain"};
    ObservableList<GainItemViewModel> NextBaseGain{this, "NextBaseGain"};
    ObservableList<PropItemViewModel> PropList{this, "PropList"};
    Property<int32_t> TargetGold{this, "TargetGold"};
    /// What the player has of it.
    Property<int32_t> RealGold{this, "RealGold"};
    Property<Color> GoldColor{this, "GoldColor"};
    /// Raised when the chosen piece has gained levels since the last list: "<piece> 3级 → 4级".
    Property<std::string> UpgradeNotice{this, "UpgradeNotice"};
    Command ClickEquipmentMeta{this, "ClickEquipmentMeta"};
    Command ClickNextEquipmentMeta{this, "ClickNextEquipmentMeta"};
    Property<bool> Selected{this, "Selected"};
    Command ClickCommand{this, "ClickCommand"};

    Action 升级装备{this, "升级装备", [this] { SendUpgrade(false); }};
    Action 升十级{this, "升十级", [this] { SendUpgrade(true); }};
    /// Opens the detail of the chosen piece, where its refine state lies.
    Action 查看详情{this, "查看详情", &EquipmentUpgrade::OpenDetail};

    void OnClickEquipment(EquipmentItemViewModel& row);
    void ClickCurrent();
    void ClickNext();

protected:
    void BuildRows();
    void OnShowStart() override;
    void OnList(const std::vector<EquipmentSlotRow>& slots);
    /// The list came while no part was chosen, and the owner's names were set.
    virtual void OnOwnerShown() {}
    void OnRequirement(const typename Side::NeedsPush& push);

private:
    void SetMeta(const MetaRow<EquipmentObject>& item);
    void ClearPanel();
    void SendUpgrade(bool ten) const;
    void OpenDetail();

    MetaRow<EquipmentObject> meta_, next_meta_;

    PushHandler list_{this, [this](const typename Side::ListPush& push) { OnList(push.Slots); }};
    PushHandler requirement_{this, [this](const typename Side::NeedsPush& push) { OnRequirement(push); }};
};

extern template class EquipmentUpgrade<GeneralEquipment>;
extern template class EquipmentUpgrade<CharacterEquipment>;

}  // namespace vesk
