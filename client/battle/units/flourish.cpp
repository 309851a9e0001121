/*
 * Plays a single picture as a short tween and then removes it. Play creates the object at once but
 * leaves it invisible until the delay has passed, then queues an entrance and an exit according to
 * the motion. The helpers appear, grow and vanish add steps to one shared tween, so the order of
 * their calls is the order of play.
 */
#include "client/battle/units/flourish.h"

#include "engine/motion/tween.h"

namespace vesk {
namespace {

// Approach reports this same time to callers, so the falling and sweeping moves below must keep
// using it.
constexpr float kApproach = 0.36f;
constexpr Vec3 kChest{0, 2.8f, 0};
/// The pictures have a margin below their foot.
constexpr Vec2 kBase{0.5f, 0.1f};

}  // namespace

Art EffectArt(std::string_view name) {
    return Format("art/effects/{0}.svg", name);
}

float Flourish::Approach() const {
    return motion == Motion::Fall || motion == Motion::Sweep ? kApproach : 0;
}

void Flourish::Play(SceneObject& parent, Vec3 place, bool heads_left, float delay) const {
    SceneObject& object = parent.AddChild(std::string(art));
    object.LocalPosition = place;
    Sprite& sprite = object.Add<Sprite>(EffectArt(art), kBase, DrawOrder::kEffect);
    sprite.Size = Vec2(size);
    sprite.Tint = tint;
    sprite.Mirrored = heads_left;
    sprite.Alpha = 0;
    // A unit step in the direction of travel; the offsets below are multiples of it, which mirrors
    // the path along with the picture.
    const Vec3 ahead(heads_left ? -1 : 1, 0, 0);

    Tween tween(sprite);
    tween.Pause(delay);
    const auto appear = [&](float seconds) -> Tween& { return tween.Fade(sprite.Alpha, 1, seconds).With(); };
    const auto grow = [&](float from, float seconds) -> Tween& {
        // Takes effect immediately, while the scaling back to 1 waits its turn in the tween.
        object.LocalScale = Vec3(from);
        return appear(0.08f).Scale(object, Vec3(1), seconds, Ease::OutBack);
    };
    const auto vanish = [&](float seconds) -> Tween& { return tween.Fade(sprite.Alpha, 0, seconds, Ease::InQuad); };

    switch (motion) {
        case Motion::Burst:
            sprite.Anchor = Sprite::kMiddle;
            object.LocalPosition += kChest;
            grow(0.5f, 0.16f);
            vanish(0.24f);
            break;
        case Motion::Fall:
            // Heading right, it starts 11 behind and 15 above its place and lands 1 short of it.
            object.LocalPosition += Vec3(0, 15, 0) - 11.0f * ahead;
            appear(0.12f).MoveLocal(object, place - ahead, kApproach, Ease::InQuad);
            vanish(0.12f);
            break;
        case Motion::Erupt:
            grow(0.3f, 0.24f).Pause(0.16f);
            vanish(0.32f).With().Scale(object, Vec3(1.15f), 0.32f);
            break;
        case Motion::Flash:
            // Five glows of 0.08 seconds make 0.4, and with the fade the flicker lasts 0.6.
            for (const float glow : {1.0f, 0.3f, 1.0f, 0.4f, 1.0f}) tween.Fade(sprite.Alpha, glow, 0).Pause(0.08f);
            vanish(0.2f);
            break;
        case Motion::Sweep:
            object.LocalPosition -= 9.0f * ahead;
            grow(0.6f, kApproach).With().MoveLocal(object, place, kApproach, Ease::Linear);
            vanish(0.4f).With().MoveLocal(object, place + 5.0f * ahead, 0.4f);
            break;
        case Motion::Rise:
            grow(0.6f, 0.24f);
            vanish(0.56f).With().MoveLocal(object, place + kChest, 0.56f, Ease::InQuad);
            break;
        case Motion::Seal:
            sprite.Anchor = Sprite::kMiddle;
            // Half the height makes the picture look as if it lay on the ground.
            sprite.Size->y /= 2;
            sprite.Order = DrawOrder::kGroundMark;
            grow(0.4f, 0.32f).Pause(0.48f);
            vanish(0.4f);
            break;
    }
    tween.Call([&object] { object.Destroy(); });
}

}  // namespace vesk
