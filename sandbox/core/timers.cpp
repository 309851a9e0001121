/*
 * Keeps pending actions in order of their due time, on a steady clock plus an offset that skipping
 * time enlarges. Each timer is taken out before its action runs, so an action may add others.
 */
#include "sandbox/core/timers.h"

#include "foundation/log/log.h"
#include "foundation/time/wall_clock.h"

namespace vesk::sandbox {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration skipped{};
Clock::time_point skip_end;
std::multimap<Clock::time_point, std::function<void()>> timers;

Clock::time_point SteadyNow() {
    return Clock::now() + skipped;
}

void RunTimersUntil(Clock::time_point end) {
    while (!timers.empty() && timers.begin()->first <= end) {
        const auto timer = timers.extract(timers.begin());
        // During a skip the clock jumps to the timer's own time. An overdue timer adds nothing.
        skipped += std::max(timer.key() - SteadyNow(), Clock::duration::zero());
        Guarded("a timer", timer.mapped());
    }
}

}  // namespace

void After(Duration delay, std::function<void()> action) {
    timers.emplace(SteadyNow() + delay, std::move(action));
}

void Every(Duration period, std::function<void()> action) {
    // Counting from the end of a skip keeps it to one run: with a period of 1 s and a skip of 10
    // s, it runs at 1 s and is next due at 11 s.
    timers.emplace(std::max(SteadyNow(), skip_end) + period, [period, action = std::move(action)] {
        Every(period, action);
        action();
    });
}

void RunDueTimers() {
    RunTimersUntil(SteadyNow());
}

void SkipTime(Duration duration) {
    static const ScopedWallClock wall_clock(
        [] { return DateTime::Local(std::chrono::floor<Duration>(std::chrono::system_clock::now() + skipped)); });
    skip_end = SteadyNow() + duration;
    RunTimersUntil(skip_end);
    skipped += std::max(skip_end - SteadyNow(), Clock::duration::zero());
}

}  // namespace vesk::sandbox
