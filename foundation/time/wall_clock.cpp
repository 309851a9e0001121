#include "foundation/time/wall_clock.h"

#include <utility>

namespace vesk {
namespace {

std::function<DateTime()> injected_clock;

}  // namespace

ScopedWallClock::ScopedWallClock(std::function<DateTime()> now)
    : replaced_(std::exchange(injected_clock, std::move(now))) {}

ScopedWallClock::ScopedWallClock(DateTime now) : ScopedWallClock([now] { return now; }) {}

ScopedWallClock::~ScopedWallClock() {
    injected_clock = std::move(replaced_);
}

DateTime DateTime::Now() {
    return injected_clock ? injected_clock() : Local(std::chrono::floor<Duration>(std::chrono::system_clock::now()));
}

}  // namespace vesk
