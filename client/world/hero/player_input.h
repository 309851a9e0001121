#pragma once

#include "engine/motion/tween.h"
#include "engine/physics/colliders.h"
#include "engine/platform/input.h"
#include "engine/scene/listeners.h"
#include "shared/model/positions.h"

namespace vesk {

/// A tap during a battle, with all that the battle camera's ray met, nearest first. For the battle manager.
struct BattleTapMessage {
    std::vector<RayHit> hits;
};

/// Turns the taps that no widget took into what they point at.
class PlayerInputController final : public Component {
public:
    /// For every tap on the map or the minimap: the scene position, and the objects under the pointer.
    static inline constinit Signal<Vec3, const std::vector<SceneObject*>&> OnClickGroundAction;

    /// Marks the place of the last tap.
    Handle<SceneObject> MouseFocus;

    /// In canvas units, y up.
    void OnPointerClick(Vec2 pointer);
    static void OnClickMiniMap(Vector position);

private:
    void ShowMarker(Vec3 point);

    Tween ripple_;
    SignalHandler<Vec2> tapped_{this, Input::Tapped, &PlayerInputController::OnPointerClick};
};

}  // namespace vesk
