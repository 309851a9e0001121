// Unreached: no way in the game opens the older character panel. It stays unopened, beside the live screens, and is no
// pattern for a new one (docs/architecture.md).
#pragma once

#include "client/data/db_messages.h"
#include "client/ui/screen.h"

namespace vesk {

class PanelTab;

/// The older character panel: level, class, attributes, free points and gains of the record that the local tables
/// announce. Nothing announces one at present, and no scene holds it.
class PlayerViewModel final : public Singleton<PlayerViewModel> {
public:
    struct GainItemViewModel : Bindable {
        Property<std::string> Name{this, "Name"}, Value{this, "Value"};
    };
    struct SpellViewModel : Bindable {
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };
    struct SpellDetailViewModel : Bindable {
        Property<std::string> Content{this, "Content"};
        Property<bool> Selected{this, "Selected"};
        Property<int32_t> Money{this, "Money"};
        Command ClickCommand{this, "ClickCommand"};
    };
    struct AttributeItemViewModel : Bindable {
        Property<int32_t> CurrentValue{this, "CurrentValue"}, MaxValue{this, "MaxValue"};
        Property<int32_t> TotalPoint{this, "TotalPoint"}, NativePoint{this, "NativePoint"};
        Property<int32_t> EquipmentPoint{this, "EquipmentPoint"};
    };
    struct AttributeViewModel : Bindable {
        /// Where the table has no next level.
        static constexpr int64_t kNoNextLevel = 9999999999999999;

        Property<int64_t> ExpValue{this, "ExpValue"}, ExpMaxValue{this, "ExpMaxValue"};
        Property<float> ExpBar{this, "ExpBar"};
        Property<int32_t> FreePoint{this, "FreePoint"}, Defense{this, "Defense"};
        Property<int32_t> HpCache{this, "HpCache"}, MpCache{this, "MpCache"};
        Command AllocateFreePointCommand{this, "AllocateFreePointCommand"};
        Property<std::shared_ptr<AttributeItemViewModel>> AttributeItemHp{this, "AttributeItemHp",
                                                                          std::make_shared<AttributeItemViewModel>()};
        Property<std::shared_ptr<AttributeItemViewModel>> AttributeItemMp{this, "AttributeItemMp",
                                                                          std::make_shared<AttributeItemViewModel>()};
        Property<std::shared_ptr<AttributeItemViewModel>> AttributeItemAp{this, "AttributeItemAp",
                                                                          std::make_shared<AttributeItemViewModel>()};
        Property<std::shared_ptr<AttributeItemViewModel>> AttributeItemSp{this, "AttributeItemSp",
                                                                          std::make_shared<AttributeItemViewModel>()};
    };
    struct PlayerBaseInfoViewModel : Bindable {
        Property<int32_t> Level{this, "Level"};
        Property<std::string> Name{this, "Name"}, Race{this, "Race"}, BodySprite{this, "BodySprite"};
        Property<uint8_t> Stage{this, "Stage"};
    };

    PlayerEntity Model;
    ObservableList<GainItemViewModel> GainItemViewModelList{this, "GainItemViewModelList"};
    ObservableList<SpellViewModel> SpellViewModelList{this, "SpellViewModelList"};
    Property<std::shared_ptr<SpellDetailViewModel>> SpellDetail{this, "SpellDetail"};
    Property<std::shared_ptr<AttributeViewModel>> AttributeDataContext{this, "AttributeDataContext",
                                                                       std::make_shared<AttributeViewModel>()};
    Property<std::shared_ptr<PlayerBaseInfoViewModel>> PlayerBaseInfoDataContext{
        this, "PlayerBaseInfoDataContext", std::make_shared<PlayerBaseInfoViewModel>()};
    /// The scene's page switcher, with the pages "属性" and "加点".
    Handle<PanelTab> Panel;
    uint8_t LevelUpEffectId = 0;

    void OnClickSpell(SpellViewModel& spell);

private:
    void OnFirstActivated() override;
    void OnDBUpdate(const DBUpdateEvent& event);
    void Show(const PlayerEntity& player);

    MessageHandler<DBUpdateEvent> update_{this, &PlayerViewModel::OnDBUpdate};
};

/// Empty components of that panel.
class UpdatePlayer final : public Component {};
class PlayerSkillPanel final : public Component {};

}  // namespace vesk
