#pragma once

#include <optional>

#include "engine/core/statics.h"
#include "engine/drawing/art.h"
#include "engine/drawing/layers.h"
#include "engine/scene/scene_object.h"

namespace vesk {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// Where it meets the level plane at `height`, if it ever does.
    std::optional<Vec3> HitLevel(float height = 0) const;
};

/// A camera's view of the scene at one moment. It is a parallel projection in which the ground is foreshortened by the
/// camera's pitch and heights are not, as in a scroll painting: a point 5 units up is drawn 5 units up. So a flat
/// figure covers its collider, and the ground is a picture that only slides.
struct Projection {
    Vec3 right, up, forward;
    /// The camera's own place along those three.
    Vec3 origin;
    Vec2 viewport;
    /// Viewport units to a scene unit.
    float zoom;

    /// x and y in the viewport, from its bottom-left corner; z is the distance in front of the camera.
    Vec3 Project(Vec3 point) const;
    /// It starts in the camera's plane.
    Ray RayThrough(Vec2 point) const;
};

enum class CameraUse {
    Main,    ///< the scene's usual view
    Screen,  ///< takes the screen over while it is enabled
    Image,   ///< seen only where a layout shows it, or in a capture
};

/// Looks along its object's +z.
class Camera final : public Component {
public:
    /// Canvas units to a scene unit, at which art has its natural size.
    static constexpr float kStandardZoom = 20;
    static constexpr float kStandardPitch = 45;
    /// Every point in view is then within a ray of 100 units, in both orientations.
    static constexpr float kStandardDistance = 42;

    explicit Camera(CameraUse use = CameraUse::Main) : use_(use) {}

    /// The main camera that was made last, enabled or not.
    static Camera* Main();
    /// The one whose view fills the screen: an enabled `Screen` camera, else an enabled `Main` one; of several, the
    /// one that was enabled last.
    static Camera* Active();

    float Zoom = kStandardZoom;
    /// Half the height of the view in scene units. If it is set, it holds over `Zoom`.
    std::optional<float> OrthographicSize;
    /// The size of an `Image` camera's viewport; without one it is that of the canvas.
    std::optional<Vec2> TextureSize;
    uint32_t CullingMask = ~Layers::Mask(Layers::kRawImage);
    /// If set, only what is below this object is drawn.
    std::optional<Handle<SceneObject>> Subject;
    Color Background{0, 0, 0, 0};
    /// Scaled to cover the view, behind everything.
    Art Backdrop;

    /// Moves the camera so that it looks north and down on `focus`, which then lies in the middle of the view.
    void LookAt(Vec3 focus, float pitch = kStandardPitch, float distance = kStandardDistance);

    Projection View() const;
    /// The view as it is in a viewport of another size.
    Projection View(Vec2 viewport) const;
    Vec3 Project(Vec3 point) const { return View().Project(point); }
    Ray RayThrough(Vec2 point) const { return View().RayThrough(point); }
    bool Draws(const SceneObject& object) const;

    /// What it sees now, as the bytes of a JPEG file; empty where nothing can draw.
    std::string CaptureJpeg() const;
    /// Set by the renderer.
    static inline Static<std::function<std::string(const Camera&)>> JpegEncoder;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    CameraUse use_;
};

}  // namespace vesk
