/*
 * Turns the records of a round into runs, clips, effects and changed values. AddBehaviour picks
 * the component for a record's kind, and the base class's Perform runs its PreAction. Expect,
 * RequireOwner and RequireTarget end the behaviour themselves on failure, so a plain return
 * follows them. Otherwise the end comes from SetBehaviourDone or from Ending() handed to a clip, a
 * run or a timer.
 */
#include "client/battle/behaviours/actions.h"

#include "client/battle/flow/battle_manager.h"
#include "client/battle/units/unit_binder.h"
#include "engine/platform/platform.h"

namespace vesk {
namespace {

using Type = BattleClientBehaviorTypeCode;

constexpr float kLeavingSeconds = 2;

}  // namespace

void 静态行为::PreAction() {
    UpdateUnit();
    SetBehaviourDone();
}

void 远程攻击行为::PreAction() {
    if (!Expect(Type::远程攻击, "远程攻击行为 与 {0} 不匹配")) return;
    // Ending() is the hit callback, so the record's delay counts from the blow and not from the
    // end of the clip.
    if (const Unit owner = RequireOwner(); owner && RequireTarget()) Strike(*owner, Ending());
}

void 近战攻击行为::PreAction() {
    if (!Expect(Type::近战攻击, "近战攻击行为与{0}不匹配")) return;
    const Unit owner = RequireOwner();
    const Unit target = owner ? RequireTarget() : nullptr;
    if (!target) return;
    LogDebug("{0}对{1}执行了近战攻击", owner->MmoName, target->MmoName);

    const Vec3 from = owner->Binder->Object().LocalPosition;
    Vec3 stop = target->Binder->Object().LocalPosition;
    // In landscape an attacker at x 5 and a target at x -3 are 8 apart, so the run stops at -3 +
    // 0.2 = -2.8. Within the reach, the blow falls without a run.
    const int axis = IsPortrait() ? 2 : 0;
    const float reach = IsPortrait() ? 2 : 0.2f;
    if (std::abs(from[axis] - stop[axis]) < reach) return Attack(*owner);
    // The side is judged on x in portrait too, which is why the camps stand diagonally there.
    stop[axis] += from.x > stop.x ? reach : -reach;
    // Shared ownership lets the blow go ahead even if a time limit ends the behaviour during the
    // run.
    owner->Binder->RunTo(stop, [self = Share(*this), owner] { self->Attack(*owner); });
}

void 近战攻击行为::Attack(BattleItemViewModel& owner) {
    Strike(owner, [self = Share(*this)] {
        // OnAttackEffect works after the end, since it reads the record and starts its routines on
        // the manager.
        self->SetBehaviourDone();
        self->OnAttackEffect();
    });
}

void 被攻击行为::PreAction() {
    if (!Expect(Type::被攻击动作, "被攻击行为 与 {0} 不匹配")) return;
    const Unit owner = RequireOwner();
    if (!owner) return;
    BattleManager::Instance->PlayDamageFeedback();
    // Must come before the check of the hit points: a record that sets 0 makes the unit count as
    // killed only after this call.
    UpdateUnit();
    const bool killed = owner->Hp() <= 0;
    ClipState* clip = killed ? owner->Model->SwitchDie() : &owner->Model->PlayDamage(/*die=*/false);
    if (!clip) throw std::runtime_error("the model has no clip for dying");
    clip->AddEndCallback(Ending());
    owner->Announce(&BattleEffectManager::OnEffect, killed ? "死亡" : "受伤");
}

void 离场行为::PreAction() {
    if (!Expect(Type::离场动作, "离场行为 与 {0} 不匹配")) return;
    const Unit owner = RequireOwner();
    if (!owner) return;
    BattleManager::Instance->RemoveBattleUnit(*owner, kLeavingSeconds);
    SetBehaviourDone();
}

void 进场行为::PreAction() {
    if (!Expect(Type::进场动作, "进场行为 与 {0} 不匹配")) return;
    // A key of the wrong type costs no other.
    const auto snapshot = MessageContract::Read<BattleClientUnitSnapshot>(Dic);
    if (!snapshot.Id.IsValid()) {
        LogDebug("进场行为 未找到owner");
        return SetBehaviourDone();
    }
    BattleManager& battle = *BattleManager::Instance;
    if (const Unit old = TryGetOwner()) {
        battle.RemoveBattleUnit(*old, 0);
        LogDebug("----------进场动作---------，删除:{0},modelid={1}", old->MmoName, old->Meta->Id);
    }
    LogDebug("----------进场动作---------，添加:{0},modelid={1}", snapshot.Name, snapshot.ModelTypeId);
    CombatSeat* seat = BattleManager::GetSeat(snapshot);
    if (!seat) throw std::runtime_error(Format("{0} is no seat", snapshot.Id));
    battle.AddBattleUnit(snapshot, *seat);
    Platform::Get().sound.Play("音效", "召唤");
    SetBehaviourDone();
}

void 复位行为::PreAction() {
    if (!Expect(Type::复位动作, "复位行为 与 {0} 不匹配")) return;
    const Unit owner = TryGetOwner();
    if (!owner) return SetBehaviourDone();
    owner->Binder->RunTo(owner->LocalOriginalPosition, Ending());
}

void 群体特效行为::PreAction() {
    // There is no Expect here, because AddBehaviour uses this class for two kinds and Expect
    // accepts one.
    const Unit owner = RequireOwner();
    if (!owner) return;
    const std::string effect = EnumName(TryGetEffectId().value_or(EffectTypeCode{}));
    UpdateUnit();
    const BattlePosition& field = *BattlePosition::Instance;
    const bool friendly = owner->Seat->ScreenCamp == BattleScreenCamp::友方;
    // The friendly camp stands on the right, so its skills go to the left middle. SkillShow
    // compares its position with these two points exactly, so the place must reach it unchanged.
    const Vec3 place = friendly ? field.LeftCenterPosition() : field.RightCenterPosition();
    Strike(*owner, [self = Share(*this), effect, place] { self->StartRoutine(self->LoadEffect(effect, place)); });
}

void 力劈华山行为::PreAction() {
    if (!Expect(Type::力劈华山, "开山斩行为行为与{0}不匹配") || !RequireOwner()) return;
    UpdateUnit();
    // The record's delay is added to the pause: with a Delay of 5 the end comes after 0.5 + 0.5 =
    // 1 second.
    After(0.5f, Ending());
}

BattleClientBehaviour* AddBehaviour(SceneObject& stage, BattleClientBehaviorTypeCode type) {
    switch (type) {
        // These kinds get no behaviour, so not even their values are applied here, and callers
        // must handle the null. An unlisted kind falls to 静态行为 and still updates its unit.
        case Type::躲闪动作:
        case Type::倒地动作:
        case Type::复活动作:
            return nullptr;
        case Type::远程攻击:
            return &stage.Add<远程攻击行为>();
        case Type::近战攻击:
            return &stage.Add<近战攻击行为>();
        case Type::被攻击动作:
            return &stage.Add<被攻击行为>();
        case Type::离场动作:
            return &stage.Add<离场行为>();
        case Type::进场动作:
            return &stage.Add<进场行为>();
        case Type::复位动作:
            return &stage.Add<复位行为>();
        case Type::群体特效:
        case Type::单体特效:
            return &stage.Add<群体特效行为>();
        case Type::力劈华山:
            return &stage.Add<力劈华山行为>();
        default:
            return &stage.Add<静态行为>();
    }
}

}  // namespace vesk
