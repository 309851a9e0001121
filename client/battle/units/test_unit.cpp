/*
 * Plays a trial attack between two units and lets the caller wait for its end. Attack starts the
 * clip and hangs the first hit, a second logged mark and the end on it; the first hit spawns a
 * blast and makes the target flinch. Two flags track the clip and the blast.
 */
#include "client/battle/units/test_unit.h"

#include "engine/assets/assets.h"
#include "engine/core/clock.h"

namespace vesk {
namespace {

constexpr float kFade = 0.25f;

}  // namespace

void BattleTestUnit::OnCreated() {
    if (!Player) Player = Object().Get<ClipPlayer>();
    if (!IdleClip) return;
    Player->Play(*IdleClip);
    LogDebug("the end time is {0}", AttackClip.length);
    if (!AttackClip.marks.empty()) firstEventNormalizedTime = AttackClip.marks.front();
}

Wait BattleTestUnit::Attack(BattleTestUnit& target) {
    active_ = magic_active_ = true;
    LogDebug("attack start at: {0}", Clock::Time());
    // Event times are shares of the clip: 1.5 seconds into a 2-second clip is 0.75, and a shorter
    // clip uses 0.8.
    const float second_time = AttackClip.length >= 1.5f ? 1.5f / AttackClip.length : 0.8f;
    LogDebug("attck change the first time to {0}", firstEventNormalizedTime);
    LogDebug("attck change the second time to {0}", second_time);

    const Handle self(this);
    ClipState& state = Player->Play(AttackClip);
    state.Restart();
    // Clears what an earlier attack left on the clip's state, so that a repeated attack does not
    // hit twice.
    state.ClearEvents();
    state.AddEvent(firstEventNormalizedTime, [self, other = Handle(&target)] { self->OnFirstHit(*other); });
    state.AddEvent(second_time, [] { LogDebug("on hit ball 2 : {0}", Clock::Time()); });
    state.ClearEndCallbacks();
    state.AddEndCallback([self] { self->OnAttackEnd(); });
    // Waits for both the clip's end and the second that follows the first hit, and gives up if
    // this unit is gone.
    return Until([self] { return !self || !(self->active_ || self->magic_active_); });
}

void BattleTestUnit::OnFirstHit(BattleTestUnit& target) {
    LogDebug("on hit ball 1 : {0}", Clock::Time());
    Assets::Instantiate(kBlastKey, {.position = target.Object().Position()});
    After(1, [this] { magic_active_ = false; });
    target.Flinch();
}

void BattleTestUnit::OnAttackEnd() {
    active_ = false;
    LogDebug("attack end at: {0},{1}", Clock::Time(), kFade);
    if (IdleClip) Player->Play(*IdleClip, kFade);
}

void BattleTestUnit::Flinch() {
    Player->Play(AttackedClip).AddEndCallback([self = Handle(this)] {
        LogDebug("fade duration is {0}", kFade);
        if (self->IdleClip) self->Player->Play(*self->IdleClip);
    });
}

}  // namespace vesk
