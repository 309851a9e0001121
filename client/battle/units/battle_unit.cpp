/*
 * Holds what is displayed of one unit in bound properties and passes the playback's commands on to
 * its model. The unit exists before its model does: until SetModelReady supplies the binder and
 * model, attacks, idling and announcements have no effect. A spoken message goes into one of three
 * lists for display and is also announced to the effect hooks.
 */
#include "client/battle/units/battle_unit.h"

#include "client/battle/units/unit_binder.h"

namespace vesk {
namespace {

// The casts keep the fraction, so 30 of 120 gives 0.25. A maximum of 0 or less gives 0 instead of
// a division by zero.
float Ratio(int32_t value, int32_t maximum) {
    return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0;
}

void Say(BattleItemViewModel::MessageList& channel, FloatingMessage message) {
    const auto item = std::make_shared<HeaderMessageTextItemViewModel>(std::move(message));
    // The callback refers to the list itself, so the unit that owns the list must still exist when
    // the animation ends.
    item->OnAnimationFinished = [&channel](const auto& finished) { channel.Remove(finished); };
    channel.Add(item);
}

}  // namespace

BattleItemViewModel::BattleItemViewModel(vesk::BattleUnitId id, int32_t model_type_id, int32_t hp_max, int32_t mp_max,
                                         Vec3 original_position, BottomEffectType bottom_effect,
                                         WeaponEffectType weapon_effect, const std::string& title)
    : BattleUnitId(id),
      Meta(MetaTable<ModelObject>::ById(model_type_id)),
      HpMax(hp_max),
      MpMax(mp_max),
      original_position_(original_position) {
    if (Meta) {
        ModelName = Meta->Name;
    } else {
        LogError("mmo模型不存在 {0},{1}", id, model_type_id);
    }
    底座类型 = bottom_effect;
    武器特效 = weapon_effect;
    MmoTitle = title;
    ShowTitle = !title.empty();
}

// hp_ starts at 0 and SetModelReady reads it, so a living unit needs its points set before its
// model is ready, or it is laid down.
void BattleItemViewModel::SetHp(int32_t hp) {
    hp_ = hp;
    HpBar = Ratio(hp, HpMax);
}

void BattleItemViewModel::SetMp(int32_t mp) {
    mp_ = mp;
    MpBar = Ratio(mp, MpMax);
}

void BattleItemViewModel::SetBuffs(BuffSet buffs) {
    buffs_ = std::move(buffs);
    for (Property<bool>* flag : {&灼烧, &眩晕, &加攻, &加防, &加速, &流血, &减速, &魅惑, &破防}) {
        // The property's bound name doubles as the enum's name. A flag added to the list under a
        // name the enum lacks has no value to take here.
        const BattleBuffType type = ParseEnum<BattleBuffType>(flag->MemberName()).value();
        const bool was_on = *flag;
        *flag = buffs_.contains(ToNumber(type));
        // Only a buff that was off before is announced: going from 灼烧 to 灼烧 and 眩晕 announces 眩晕
        // alone.
        if (*flag && !was_on) Announce(&BattleEffectManager::OnEffect, EnumName(type));
    }
}

ClipState* BattleItemViewModel::PlayAttack() {
    return Model ? &Model->PlayAttack() : nullptr;
}

void BattleItemViewModel::SwitchIdle() {
    if (Model) Model->SwitchIdle();
}

void BattleItemViewModel::ResetPosition() {
    if (Binder) Binder->Object().LocalPosition = original_position_;
}

void BattleItemViewModel::SetModelReady(BattleItemBinder& binder) {
    Binder = binder;
    Model = binder.ModelBox->Model;
    LocalOriginalPosition = binder.Object().LocalPosition;
    binder.Object().Name = Format("{0}({1})", MmoName, ModelName);
    // One that fell before it was placed, as in a fight that is joined late, must not stand.
    if (hp_ <= 0) Model->SwitchDie();
}

void BattleItemViewModel::SayHeaderMessage(const std::string& message, Color color) {
    Say(HeaderMessageList, {message, ClientMessageStyle::重度缩放, color});
    Announce(&BattleEffectManager::OnHeaderMessage, message);
}

void BattleItemViewModel::SayBodyMessage(const std::string& message, Color color) {
    Say(BodyMessageList, {message, ClientMessageStyle::轻度缩放, color});
    Announce(&BattleEffectManager::OnBodyMessage, message);
}

void BattleItemViewModel::SayUserMessage(const std::string& message, Color color) {
    Say(UserMessageList, {message, ClientMessageStyle::普通喊话, color});
    Announce(&BattleEffectManager::OnUserMessage, message);
}

void BattleItemViewModel::Announce(void (BattleEffectManager::*hook)(const std::string&, Vec3),
                                   const std::string& text) const {
    if (BattleEffectManager* hooks = BattleEffectManager::Instance; hooks && Model)
        (hooks->*hook)(text, Model->Object().Position());
}

}  // namespace vesk
