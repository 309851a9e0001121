/*
 * Sways a prop's body and sends its wisps along their paths, working out each frame from the clock
 * and the prop's place. The constructor adds the sprites, and OnUpdate then sets their offsets and
 * alphas. The body goes first, because the wisps follow its mirroring.
 */
#include "client/world/scenery/stirring.h"

#include <numbers>

#include "client/world/scenery/outline.h"
#include "engine/core/clock.h"

namespace vesk::scenery {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// In radians a second.
constexpr double kRoamingRate = 0.35;
constexpr float kFlutter = 0.35f;
constexpr float kFluttersToALap = 1.5f;

}  // namespace

Stirring::Stirring(std::shared_ptr<const Prop> prop, SceneObject& object, Sprite& body)
    : prop_(std::move(prop)), body_(body), place_(object.LocalPosition.x, object.LocalPosition.z) {
    for (const Wisps& kind : prop_->wisps) {
        for (int i = 0; i < kind.count; ++i) {
            Sprite& sprite = object.Add<Sprite>(kind.picture, Sprite::kMiddle);
            sprite.Alpha = 0;
            // Spreads the wisps evenly over a lap: three of them with a chance of 0.2 lead by 0.2,
            // 0.53 and 0.87. `kind` refers into the prop, which `prop_` keeps alive.
            wisps_.push_back(
                {kind, sprite, Chance(place_, 0) + static_cast<float>(i) / static_cast<float>(kind.count)});
        }
    }
}

void Stirring::OnUpdate() {
    if (prop_->roams > 0) {
        // The place shifts the phase, so props at different x don't sway in step.
        const double angle = Clock::Time() * kRoamingRate + place_.x;
        body_.Offset.x = prop_->roams * static_cast<float>(std::sin(angle));
        // The cosine has the sign of the speed, so the body turns round at the ends of its swing.
        body_.Mirrored = std::cos(angle) < 0;
    }
    for (const Wisp& wisp : wisps_) {
        double lap = 0;
        // At 7 seconds, with laps of 4 and a lead of 0.5, the sum is 2.25: lap 2, a quarter along.
        // The lap number salts the sideways shift, which therefore holds for a whole lap.
        const auto along = static_cast<float>(std::modf(Clock::Time() / wisp.kind.seconds + wisp.lead, &lap));
        const float aside = (2 * Chance(place_ + wisp.lead, static_cast<int>(lap)) - 1) * wisp.kind.spread +
                            kFlutter * std::sin(2 * kPi * kFluttersToALap * along);
        wisp.sprite.Offset = glm::mix(wisp.kind.from, wisp.kind.to, along) + Vec2(aside, 0);
        if (body_.Mirrored) wisp.sprite.Offset.x *= -1;
        // Fades to nothing at both ends of a lap, which hides the jump back to the start; from 1/6
        // to 5/6 it is fully shown.
        wisp.sprite.Alpha = std::min(1.0f, 2 * std::sin(kPi * along));
    }
}

}  // namespace vesk::scenery
