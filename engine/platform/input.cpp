/*
 * Collects what is fed between frames and releases it when the next one begins. BeginFrame turns
 * the waiting presses into this frame's, then raises the taps in order and the summed zoom.
 */
#include "engine/platform/input.h"

#include <map>
#include <set>

#include "engine/core/statics.h"

namespace vesk {
namespace {

struct State {
    std::set<Key> held, pressed, went_down;
    std::vector<Vec2> taps;
    float zoom = 0;
    std::map<std::string, Vec2, std::less<>> sticks;
};
Static<State> state;

}  // namespace

bool Input::IsHeld(Key key) {
    return state->held.contains(key) || WentDown(key);  // a press shorter than a frame still counts
}

bool Input::WentDown(Key key) {
    return state->went_down.contains(key);
}

Vec2 Input::Stick(std::string_view name) {
    const auto found = state->sticks.find(name);
    return found == state->sticks.end() ? Vec2(0) : found->second;
}

void Input::FeedKey(Key key, bool down) {
    if (!down) {
        // The waiting press is kept, so a key that is already up again still counts in the next
        // frame.
        state->held.erase(key);
    } else if (state->held.insert(key).second) {
        // Reached only if the key was up, so a repeated key-down is no new press.
        state->pressed.insert(key);
    }
}

void Input::FeedTap(Vec2 point) {
    state->taps.push_back(point);
}

void Input::FeedZoom(float amount) {
    state->zoom += amount;
}

void Input::FeedStick(std::string_view name, Vec2 axes) {
    state->sticks[std::string(name)] = glm::clamp(axes, -1.0f, 1.0f);
}

void Input::ReleaseKeys() {
    state->held.clear();
}

void Input::BeginFrame() {
    state->went_down = std::exchange(state->pressed, {});
    // Emptied before raising, so a tap fed by a handler waits for the next frame.
    for (const Vec2 point : std::exchange(state->taps, {})) Tapped.Raise(point);
    if (const float zoom = std::exchange(state->zoom, 0); zoom != 0) Zoomed.Raise(zoom);
}

}  // namespace vesk
