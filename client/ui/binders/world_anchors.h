#pragma once

#include "engine/binding/property.h"
#include "engine/core/statics.h"
#include "engine/scene/scene_object.h"

namespace vesk {

/// A widget's place on the canvas, y up, for its layout to follow.
struct CanvasPlace {
    explicit CanvasPlace(Bindable* holder) : X(holder, "X"), Y(holder, "Y") {}
    void MoveTo(Vec2 point) {
        X = point.x;
        Y = point.y;
    }

    Property<float> X, Y;
};

/// Keeps a widget over a point of the world. Its own object goes to that point too, for what is drawn in the scene.
class WorldTargetBinder : public Component, public CanvasPlace {
public:
    /// At this distance of the camera the offset is as it was given.
    static constexpr float kReferenceDistance = 25;
    /// For a camera that draws back from the scene. The world's own keeps its distance and zooms instead.
    static inline Static<float> CameraDistance{kReferenceDistance};

    explicit WorldTargetBinder(SceneObject* target = nullptr, Vec3 offset = {0, 6.5f, 0})
        : CanvasPlace(this), TargetTransform(target), Offset(offset), baseY(offset.y) {}

    /// While it is absent the widget stays where it was.
    Handle<SceneObject> TargetTransform;
    Vec3 Offset;
    float baseY;
    Vec3 lastPosition{0};

protected:
    virtual float Distance() const;

private:
    void OnLateUpdate() override;
};

/// The same with a fixed offset.
class PortraitWorldTargetBinder final : public WorldTargetBinder {
public:
    using WorldTargetBinder::WorldTargetBinder;

private:
    float Distance() const override { return kReferenceDistance; }
};

/// Keeps a label over its own object. The position is rounded first, so that the text does not shiver.
class ClampText final : public Component {
public:
    CanvasPlace nameLable{this};

private:
    void OnUpdate() override;
};

/// Scales the sprite beside it, which has been given a size, to span the main camera's view along its longer side, far
/// at the back.
class FullScreenSprite final : public Component {
    void OnCreated() override;
};

}  // namespace vesk
