#pragma once

#include "engine/platform/platform.h"

namespace vesk {

/// The running engine; there is one at a time. When it goes, every object is destroyed and all process-wide state
/// is put back.
class Engine {
public:
    explicit Engine(Platform platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame, `real_seconds` after the last.
    void Step(double real_seconds);

private:
    Platform platform_;
};

}  // namespace vesk
