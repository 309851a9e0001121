#pragma once

#include <cstdint>

namespace vesk {

/// The frame clock. It moves only when the engine steps. Scaled time drives waits, tweens and clips.
class Clock {
public:
    static constexpr int kDefaultFrameRate = 25;
    /// Sums of frame times fall just short of round numbers; a deadline this near counts as reached.
    static constexpr double kTolerance = 1e-5;

    static int64_t Frame();
    static double Time();
    static float DeltaTime();
    static double RealTime();
    static float RealDeltaTime();

    static float TimeScale();
    static void SetTimeScale(float scale);
    static int FrameRate();
    static void SetFrameRate(int frames_per_second);

    static void Advance(double real_seconds);
};

}  // namespace vesk
