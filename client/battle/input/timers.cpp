/*
 * Runs two countdowns as routines that wait a second, lower a counter and write it to a bound
 * text.
 */
#include "client/battle/input/timers.h"

#include "client/ui/framework/battle_state.h"

namespace vesk {

void BattleTimer::StartTimer(int32_t seconds) {
    // Ends a countdown that is still running, so that two routines never lower the same counter.
    StopTimer();
    second = seconds;
    Text = std::to_string(second);
    if (View) View->Show(true);
    StartRoutine(CountDown());
}

Routine BattleTimer::CountDown() {
    while (second > 0) {
        co_await Seconds(1);
        Text = std::to_string(--second);
    }
    StopTimer();
}

void BattleTimer::StopTimer() {
    LogDebug("--- stop timer");
    StopAllRoutines();
    if (View) View->Hide(true);
}

void FightTimer::OnEnabled() {
    TimerText = std::to_string(timer);
    StartRoutine(CountDown());
}

Routine FightTimer::CountDown() {
    while (timer > 0) {
        co_await Seconds(1);
        TimerText = std::to_string(--timer);
    }
    Object().SetActive(false);
}

}  // namespace vesk
