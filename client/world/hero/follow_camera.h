#pragma once

#include "engine/drawing/camera.h"

namespace vesk {

/// Keeps the camera beside it on its target, and never looks over the map's edge.
class FollowCamera final : public Component {
public:
    /// While it is absent the camera stays where it was.
    Handle<SceneObject> Target;

    /// For when the map has changed and the hero is yet to come.
    void LookAt(Vec3 point);

private:
    void OnCreated() override { LookAt(Vec3(0)); }
    void OnLateUpdate() override;
};

}  // namespace vesk
