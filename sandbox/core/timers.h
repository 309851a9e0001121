#pragma once

#include <chrono>
#include <functional>

namespace vesk::sandbox {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

/// For a wait that should end when a player leaves, see `Player::After`.
void After(Duration delay, std::function<void()> action);
void Every(Duration period, std::function<void()> action);

void RunDueTimers();
/// Moves the clock ahead, `DateTime::Now()` included, running each timer on the way at its own time.
/// A periodic one runs only once, however long the skip.
void SkipTime(Duration duration);

}  // namespace vesk::sandbox
