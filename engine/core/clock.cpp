/*
 * Keeps scaled and real time side by side, both moved only by `Advance`. A new scale counts from
 * the next `Advance`; the frame rate is only stored here and has no part in the sums.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace vesk {
namespace {

/// After a stall the game goes on from where it was instead of leaping.
constexpr double kLongestStep = 1.0 / 3;
constexpr float kHighestScale = 100;
constexpr int kHighestFrameRate = 240;

struct State {
    int64_t frame = 0;
    double time = 0, delta = 0;
    double real_time = 0, real_delta = 0;
    float scale = 1;
    int frame_rate = Clock::kDefaultFrameRate;
};
Static<State> state;

}  // namespace

int64_t Clock::Frame() {
    return state->frame;
}
double Clock::Time() {
    return state->time;
}
float Clock::DeltaTime() {
    return static_cast<float>(state->delta);
}
double Clock::RealTime() {
    return state->real_time;
}
float Clock::RealDeltaTime() {
    return static_cast<float>(state->real_delta);
}
float Clock::TimeScale() {
    return state->scale;
}
int Clock::FrameRate() {
    return state->frame_rate;
}

void Clock::SetTimeScale(float scale) {
    // NaN fails this test as a negative does, and the old scale stays.
    if (scale >= 0) state->scale = std::min(scale, kHighestScale);
}

void Clock::SetFrameRate(int frames_per_second) {
    state->frame_rate = frames_per_second > 0 ? std::min(frames_per_second, kHighestFrameRate) : kDefaultFrameRate;
}

void Clock::Advance(double real_seconds) {
    ++state->frame;
    state->real_delta = real_seconds;
    state->real_time += real_seconds;
    // The step is cut before it is scaled: a 2 second stall at scale 2 adds 2/3 to the scaled
    // time, while real time moves the full 2.
    state->delta = std::min(real_seconds, kLongestStep) * state->scale;
    state->time += state->delta;
}

}  // namespace vesk
