/*
 * Gives the behaviours their shared steps: reading the record, updating the owner, striking,
 * placing effects and ending. Setup has to come before Perform, because PreAction works from the
 * record that it stores. The ends all meet in SetPreActionDone, which may have several timers
 * pending; the first to run out sets the flag and destroys the component.
 */
#include "client/battle/behaviours/behaviour.h"

#include <set>

#include "client/battle/behaviours/battle_spell.h"
#include "client/battle/behaviours/skill_effects.h"
#include "client/battle/flow/battle_manager.h"
#include "engine/assets/assets.h"
#include "engine/platform/preferences.h"

namespace vesk {
namespace {

constexpr float kLongestLife = 10;
constexpr float kInPlaceOfAnEffect = 1.5f;
constexpr Color kYellow{255, 235, 4}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kWhite{};

AssetOperation PlaceEffect(const std::string& name, Vec3 position) {
    return Assets::Instantiate(SkillEffectKey(name),
                               {.parent = BattleManager::Instance->CombatUnitContainer,
                                .prepare = [position](SceneObject& effect) { effect.LocalPosition = position; }});
}

BattleSpell* SpellOf(const AssetOperation& effect) {
    return effect.Instance() ? effect.Instance()->Get<BattleSpell>() : nullptr;
}

void ChangeHp(BattleItemViewModel& unit, int32_t hp) {
    // Taken in 64 bits, so the difference cannot overflow. From 100 to 70 it is -30, shown in red;
    // from 0 to 40 it shows +40 and the revived unit goes back to idle.
    const int64_t before = unit.Hp(), change = hp - before;
    unit.SetHp(hp);
    if (change < 0) unit.SayHeaderMessage(Format("{0}", change), kRed);
    if (change > 0) unit.SayBodyMessage(Format("+{0}", change), kGreen);
    if (hp > 0 && before <= 0) unit.SwitchIdle();
}

}  // namespace

void BattleClientBehaviour::Setup(BattleBehaviourRecord table, BattleBehaviour record) {
    Dic = std::move(table);
    Record = std::move(record);
    BehaviorType = Record.BehaviorType.value_or(BattleClientBehaviorTypeCode{});
    // This limit runs from Setup, not from Perform, and a Duration of 0 ends the behaviour at
    // once.
    if (const std::optional<float> duration = TryGetDuration()) SetPreActionDone(*duration);
}

void BattleClientBehaviour::Perform() {
    try {
        PreAction();
    } catch (const std::exception& error) {
        LogWarning("{0}出错:{1}", ClassName(), error.what());
        SetBehaviourDone();
    }
}

void BattleClientBehaviour::UpdateUnit() {
    // The flag is set before the owner is looked up, so a call that finds no owner uses up the one
    // update too.
    if (std::exchange(unit_updated_, true)) return;
    const Unit unit = TryGetOwner();
    if (!unit) return;
    if (const auto shown = Record.ShowType.value_or(BattleShowTypeCode{}); shown > BattleShowTypeCode::普攻)
        unit->SayBodyMessage(EnumName(shown), kYellow);
    if (Record.Hp) ChangeHp(*unit, *Record.Hp);
    if (Record.Mp) unit->SetMp(*Record.Mp);
    if (Record.Message) unit->SayUserMessage(*Record.Message, kWhite);
    if (Record.Buffs) unit->SetBuffs(*Record.Buffs);
}

void BattleClientBehaviour::SetBehaviourDone() {
    SetPreActionDone(TryGetDelay().value_or(0));
}

std::function<void()> BattleClientBehaviour::Ending() {
    // Once the behaviour is destroyed the handle is empty and the callback does nothing.
    return [self = Handle(this)] {
        if (self) self->SetBehaviourDone();
    };
}

bool BattleClientBehaviour::Expect(BattleClientBehaviorTypeCode type, FormatString mismatch) {
    if (BehaviorType == type) return true;
    LogWarning(mismatch, BehaviorType);
    SetBehaviourDone();
    return false;
}

BattleClientBehaviour::Unit BattleClientBehaviour::RequireOwner() {
    return Require(TryGetOwner(), "未找到owner");
}

BattleClientBehaviour::Unit BattleClientBehaviour::RequireTarget() {
    return Require(TryGetTarget(), "目标丢失了");
}

void BattleClientBehaviour::Strike(BattleItemViewModel& unit, std::function<void()> at_hit) {
    ClipState* clip = unit.PlayAttack();
    if (!clip) throw std::runtime_error("the unit has no model yet");
    // Read before the events are cleared: a first event at 0.4 puts the hit at 0.4 of the clip,
    // and a clip without events is hit halfway. Clearing keeps the callback of an earlier strike
    // from running again.
    const float hit_time = clip->Events().empty() ? 0.5f : clip->Events().front().normalized_time;
    clip->ClearEvents();
    clip->AddEvent(hit_time, std::move(at_hit));
}

void BattleClientBehaviour::OnAttackEffect() {
    const auto units = Record.AttackEffectBuList.value_or(ArrayList<BattleUnitId>());
    const auto effects = Record.AttackEffectIdList.value_or(ArrayList<EffectTypeId>());
    std::set<BattleUnitId> struck;
    // The lists are paired by index and the shorter one sets the count: three units and two
    // effects give two pairs. A unit listed twice gets its first effect alone.
    for (size_t i = 0; i < std::min(units.size(), effects.size()); ++i) {
        const CombatSeat* seat = BattlePosition::Instance->SeatOf(units[i], BattleManager::HeroCamp);
        // On the manager, because this behaviour is about to end.
        if (seat && struck.insert(units[i]).second)
            BattleManager::Instance->StartRoutine(LoadEffectToWorld(EnumName(effects[i]), seat->OriginalPosition()));
    }
}

Routine BattleClientBehaviour::LoadEffect(std::string name, Vec3 position) {
    // With effects off the behaviour still waits 1.5 seconds and then ends as if the effect had
    // struck.
    if (Preferences::GetInt("EnableEffect", 1) != 1) {
        co_await Seconds(kInPlaceOfAnEffect);
        co_return SetBehaviourDone();
    }
    const AssetOperation effect = PlaceEffect(name, position);
    co_await effect;
    BattleSpell* spell = SpellOf(effect);
    if (!spell) co_return;
    spell->Object().LocalRotation *= Euler(spell->Rotation.x, spell->Rotation.y, spell->Rotation.z);
    spell->OnTrigger = Ending();
}

Routine BattleClientBehaviour::LoadEffectToWorld(std::string name, Vec3 position) {
    const AssetOperation effect = PlaceEffect(name, position);
    co_await effect;
    if (BattleSpell* spell = SpellOf(effect)) spell->OnTrigger = Ending();
}

void BattleClientBehaviour::OnFirstActivated() {
    SetPreActionDone(kLongestLife);
}

void BattleClientBehaviour::SetPreActionDone(float seconds) {
    const auto finish = [this] {
        isPreActionDone = true;
        Destroy();
    };
    if (seconds <= 0) return finish();
    After(seconds, finish);
}

std::optional<float> BattleClientBehaviour::SecondsOf(std::optional<uint8_t> tenths) {
    // 15 becomes 1.5 seconds. The largest value, 255, would be 25.5, past the ten-second limit. An
    // absent value stays absent, which differs from 0.
    return tenths ? std::optional(*tenths / 10.0f) : std::nullopt;
}

BattleClientBehaviour::Unit BattleClientBehaviour::UnitAt(std::optional<BattleUnitId> id) {
    return id && id->IsValid() ? BattleManager::Instance->FindUnit(*id) : nullptr;
}

BattleClientBehaviour::Unit BattleClientBehaviour::Require(Unit unit, std::string_view complaint) {
    if (unit) return unit;
    LogDebug("{0}", complaint);
    SetBehaviourDone();
    return nullptr;
}

}  // namespace vesk
