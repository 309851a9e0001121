/*
 * Merges the stick and the keyboard into one direction, in which a leaning stick overrides the
 * keys.
 */
#include "client/world/hero/movement_stick.h"

#include "client/ui/framework/battle_state.h"
#include "engine/platform/input.h"

namespace vesk {
namespace {

float KeyAxis(Key less, Key less_arrow, Key more, Key more_arrow) {
    // A letter and its arrow count once together, and opposite directions cancel out.
    const auto held = [](Key letter, Key arrow) { return Input::IsHeld(letter) || Input::IsHeld(arrow) ? 1.0f : 0.0f; };
    return held(more, more_arrow) - held(less, less_arrow);
}

}  // namespace

Vec2 MovementStick::Axes() {
    if (BattleState::IsBattleActive) return Vec2(0);
    if (const Vec2 lean = Input::Stick("Movement"); lean != Vec2(0)) return lean;
    const Vec2 keys(KeyAxis(Key::A, Key::Left, Key::D, Key::Right), KeyAxis(Key::S, Key::Down, Key::W, Key::Up));
    // W with D gives (1, 1), shortened to about (0.71, 0.71). Zero has no direction and cannot be
    // normalised.
    return keys == Vec2(0) ? keys : glm::normalize(keys);
}

}  // namespace vesk
