#pragma once

#include "client/battle/units/effect_hooks.h"
#include "client/battle/units/floating_text.h"
#include "client/battle/units/seats.h"
#include "client/ui/figures/character_model.h"
#include "engine/binding/list.h"
#include "shared/protocol/messages/battle.h"

namespace vesk {

class BattleItemBinder;

/// One unit on the field: what is shown of it, and what the playback can make it do.
class BattleItemViewModel final : public Bindable {
public:
    using MessageList = ObservableList<HeaderMessageTextItemViewModel>;

    BattleItemViewModel(vesk::BattleUnitId id, int32_t model_type_id, int32_t hp_max, int32_t mp_max,
                        Vec3 original_position, BottomEffectType bottom_effect, WeaponEffectType weapon_effect,
                        const std::string& title);

    const vesk::BattleUnitId BattleUnitId;
    /// Null if the table has no such model.
    const MetaRow<ModelObject> Meta;
    const int32_t HpMax, MpMax;
    Handle<CombatSeat> Seat;

    // Unset until the model has loaded.
    Handle<BattleItemBinder> Binder;
    Handle<CharacterModel> Model;
    Vec3 LocalOriginalPosition{0};
    Vec3 LocalPosition{0};

    MessageList HeaderMessageList{this, "HeaderMessageList"};  ///< damage
    MessageList BodyMessageList{this, "BodyMessageList"};      ///< healing, and the kinds of hit
    MessageList UserMessageList{this, "UserMessageList"};      ///< speech

    Property<std::string> ModelName{this, "ModelName"};
    Property<Vec3> TeleportPosition{this, "TeleportPosition", Vec3(0)};
    Property<float> Angle{this, "Angle"};
    Property<float> HpBar{this, "HpBar", 1}, MpBar{this, "MpBar", 1};
    Property<bool> ShowHpBar{this, "ShowHpBar", true}, ShowMpBar{this, "ShowMpBar", true};
    Property<std::string> MmoName{this, "MmoName"};
    Property<Color> NameColor{this, "NameColor"};
    Property<std::string> MmoTitle{this, "MmoTitle"};
    Property<bool> ShowTitle{this, "ShowTitle"};
    Property<uint8_t> Star{this, "Star"}, Stage{this, "Stage"};
    Property<BottomEffectType> 底座类型{this, "底座类型"};
    Property<WeaponEffectType> 武器特效{this, "武器特效"};
    Property<bool> 灼烧{this, "灼烧"}, 眩晕{this, "眩晕"}, 加攻{this, "加攻"}, 加防{this, "加防"}, 加速{this, "加速"},
        流血{this, "流血"}, 减速{this, "减速"}, 魅惑{this, "魅惑"}, 破防{this, "破防"};
    /// It has left the fight and is about to be taken off the field.
    Property<bool> IsLeaving{this, "IsLeaving"};

    int32_t Hp() const { return hp_; }
    int32_t Mp() const { return mp_; }
    const BuffSet& Buffs() const { return buffs_; }
    void SetHp(int32_t hp);
    void SetMp(int32_t mp);
    void SetBuffs(BuffSet buffs);

    /// Null without a model.
    ClipState* PlayAttack();
    void SwitchIdle();
    void ResetPosition();
    void SetModelReady(BattleItemBinder& binder);

    void SayHeaderMessage(const std::string& message, Color color);
    void SayBodyMessage(const std::string& message, Color color);
    void SayUserMessage(const std::string& message, Color color);

    /// Tells the effect hooks, if there are any and the model has loaded.
    void Announce(void (BattleEffectManager::*hook)(const std::string&, Vec3), const std::string& text) const;

private:
    const Vec3 original_position_;
    int32_t hp_ = 0, mp_ = 0;
    BuffSet buffs_;
};

}  // namespace vesk
