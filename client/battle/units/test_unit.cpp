#include "client/battle/units/test_unit.h"

#include "engine/assets/assets.h"
#include "engine/core/clock.h"

namespace vesk {
namespace {

constexpr float kFade = 0.25f;

}  // namespace

void BattleTestUnit::OnCreated() {
    if (!Player) Player = Object().Get<ClipPlayer>();
    if (!_Idle) return;
    Player->Play(*_Idle);
    LogDebug("the end time is {0}", _Attack.length);
    if (!_Attack.marks.empty()) firstEventNormalizedTime = _Attack.marks.front();
}

Wait BattleTestUnit::Attack(BattleTestUnit& target) {
    _IsActive = _IsMagicActive = true;
    LogDebug("attack start at: {0}", Clock::Time());
    const float second_time = _Attack.length >= 1.5f ? 1.5f / _Attack.length : 0.8f;
    LogDebug("attck change the first time to {0}", firstEventNormalizedTime);
    LogDebug("attck change the second time to {0}", second_time);

    const Handle self(this);
    ClipState& state = Player->Play(_Attack);
    state.Restart();
    state.ClearEvents();
    state.AddEvent(firstEventNormalizedTime, [self, other = Handle(&target)] { self->OnFirstHit(*other); });
    state.AddEvent(second_time, [] { LogDebug("on hit ball 2 : {0}", Clock::Time()); });
    state.ClearEndCallbacks();
    state.AddEndCallback([self] { self->OnAttackEnd(); });
    return Until([self] { return !self || !(self->_IsActive || self->_IsMagicActive); });
}

void BattleTestUnit::OnFirstHit(BattleTestUnit& target) {
    LogDebug("on hit ball 1 : {0}", Clock::Time());
    Assets::Instantiate(kBlastKey, {.position = target.Object().Position()});
    After(1, [this] { _IsMagicActive = false; });
    target.Flinch();
}

void BattleTestUnit::OnAttackEnd() {
    _IsActive = false;
    LogDebug("attack end at: {0},{1}", Clock::Time(), kFade);
    if (_Idle) Player->Play(*_Idle, kFade);
}

void BattleTestUnit::Flinch() {
    Player->Play(_Attacked).AddEndCallback([self = Handle(this)] {
        LogDebug("fade duration is {0}", kFade);
        if (self->_Idle) self->Player->Play(*self->_Idle);
    });
}

}  // namespace vesk
