// Unreached: no scene of the game holds the older props of a map's own objects. They stay unused, beside the live code,
// and are no pattern for new code (docs/architecture.md).
#pragma once

#include "engine/drawing/camera.h"
#include "engine/drawing/drawables.h"

// Small components for a map's own objects. The present maps use none of them.

namespace vesk {

/// Puts the lower-left corner of the sprite beside it, which has been given a size, at the scene's origin.
class ClientMap final : public Component {
public:
    std::string MapName;
    /// The picture's, in whole units.
    Vec2 Size{0};
    Handle<Sprite> SpriteRenderer;

private:
    void OnCreated() override;
};

/// What a map's designer notes on it.
struct ClientMapInfo final : Component {
    std::string MapName;
    Vec2 MapSize{0};
    float CameraDistance = 60;
    float CameraAngle = 45;
};

// These two only mark their objects.
struct LandGround final : Component {};
struct myoperation final : Component {};

/// Sticks to another object.
class movetoposition final : public Component {
public:
    Handle<SceneObject> target;

private:
    void OnUpdate() override;
};

/// Notes the scene's cameras when it is created.
class CameraManager final : public Component {
public:
    static inline Handle<Camera> MainCamera, BattleCamera, UiCamera;

private:
    void OnCreated() override;
};

/// Logs its object's coming into view and leaving it.
class AutoHideOutCamera final : public Component {
    void OnLateUpdate() override;

    bool in_view_ = false;
};

}  // namespace vesk
