#pragma once

#include "engine/binding/property.h"
#include "engine/scene/scene_object.h"

namespace vesk {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

/// A sequence of changes on the scaled clock. It plays by itself, lands exactly, and ends silently with its target:
///
///     Tween(object).Move(object, seat, 0.3f).With().Fade(Alpha, 0, 0.3f).Pause(0.1f).Call([this] { Done(); });
///
/// Each step starts from the value that it finds when its turn comes. Copies of a tween are the same tween.
class Tween {
public:
    Tween() = default;
    explicit Tween(const Owner& target);

    Tween& Move(SceneObject& object, Vec3 position, float seconds, Ease ease = Ease::OutQuad);
    Tween& MoveLocal(SceneObject& object, Vec3 position, float seconds, Ease ease = Ease::OutQuad);
    Tween& Scale(SceneObject& object, Vec3 scale, float seconds, Ease ease = Ease::OutQuad);
    /// `value` belongs to the target.
    Tween& Fade(Property<float>& value, float to, float seconds, Ease ease = Ease::OutQuad);
    Tween& Fade(float& value, float to, float seconds, Ease ease = Ease::OutQuad);
    /// `apply` gets the eased share of the way, and exactly 1 at the end.
    Tween& Run(float seconds, std::function<void(float)> apply, Ease ease = Ease::Linear);
    Tween& Pause(float seconds);
    Tween& Call(std::function<void()> call);
    /// The next step starts together with the one before it.
    Tween& With();

    bool IsPlaying() const;
    /// Stops where it is; the steps that are left never run.
    void Kill();
    Wait operator co_await() const;

    /// Advances all tweens by the frame's time.
    static void Step();

private:
    struct State;

    template <class T, class Get, class Set>
    Tween& Towards(T to, float seconds, Ease ease, Get get, Set set);

    static std::vector<std::shared_ptr<State>>& Playing();
    std::weak_ptr<State> state_;
};

}  // namespace vesk
