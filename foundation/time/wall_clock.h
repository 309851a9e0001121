#pragma once

#include <functional>

#include "foundation/time/date_time.h"

namespace vesk {

/// Answers `DateTime::Now()` in place of the system's clock for as long as it lives.
class ScopedWallClock {
public:
    explicit ScopedWallClock(std::function<DateTime()> now);
    /// A clock that stands still.
    explicit ScopedWallClock(DateTime now);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    std::function<DateTime()> replaced_;
};

}  // namespace vesk
