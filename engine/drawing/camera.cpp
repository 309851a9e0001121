/*
 * Builds parallel projections from camera objects and picks the camera that fills the screen.
 * `View` reads the object's place and rotation at the call; the `Projection` it returns takes
 * points to the viewport and back. Enabling and disabling keep the list that `Active` searches.
 */
#include "engine/drawing/camera.h"

#include "engine/platform/platform.h"

namespace vesk {
namespace {

Handle<Camera> main_camera;
std::vector<Camera*> enabled_cameras;

}  // namespace

void Layers::SetRecursively(SceneObject& object, int layer) {
    object.Layer = layer;
    for (SceneObject* child : object.Children()) SetRecursively(*child, layer);
}

std::optional<Vec3> Ray::HitLevel(float height) const {
    const float distance = (height - origin.y) / direction.y;
    // A level ray divides by zero, which gives infinity or NaN; a negative distance lies behind
    // the origin.
    if (!std::isfinite(distance) || distance < 0) return std::nullopt;
    return At(distance);
}

Vec3 Projection::Project(Vec3 point) const {
    const Vec3 seen = Vec3(glm::dot(point, right), glm::dot(point, up), glm::dot(point, forward)) - origin;
    return {Vec2(seen) * zoom + viewport / 2.0f, seen.z};
}

Ray Projection::RayThrough(Vec2 point) const {
    // `up` is not at right angles to `forward` once the camera is pitched, so a transpose would
    // not undo `Project`. The third column is the direction along which a point's place in the
    // viewport stays the same.
    const glm::mat3 to_scene = glm::inverse(glm::transpose(glm::mat3(right, up, forward)));
    return {to_scene * (origin + Vec3((point - viewport / 2.0f) / zoom, 0)), glm::normalize(to_scene[2])};
}

Camera* Camera::Main() {
    return main_camera;
}

Camera* Camera::Active() {
    for (const CameraUse use : {CameraUse::Screen, CameraUse::Main}) {
        // Searched from the back, where the camera enabled last stands.
        const auto found = std::ranges::find(enabled_cameras.rbegin(), enabled_cameras.rend(), use, &Camera::use_);
        if (found != enabled_cameras.rend()) return *found;
    }
    return nullptr;
}

// At pitch 45 `up.y` is about 0.71, so a focus 10 units up moves the camera about 2.9 along `up`.
void Camera::LookAt(Vec3 focus, float pitch, float distance) {
    const Quat rotation = Euler(pitch, 0, 0);
    const Vec3 up = rotation * Vec3(0, 1, 0);
    Object().SetRotation(rotation);
    // A raised focus is drawn higher than the camera's own axes would put it.
    Object().SetPosition(focus + up * focus.y * (1 - up.y) - rotation * Vec3(0, 0, distance));
}

Projection Camera::View() const {
    return View(TextureSize ? *TextureSize : Platform::Get().device.CanvasSize());
}

Projection Camera::View(Vec2 viewport) const {
    const glm::mat3 axes = glm::mat3_cast(Object().Rotation());
    return {.right = axes[0],
            .up = {axes[1].x, 1, axes[1].z},
            .forward = axes[2],
            .origin = Object().Position() * axes,
            .viewport = viewport,
            .zoom = OrthographicSize ? viewport.y / (2 * *OrthographicSize) : Zoom};
}

bool Camera::Draws(const SceneObject& object) const {
    if (!(CullingMask & Layers::Mask(object.Layer))) return false;
    // This asks whether a subject was set, not whether it lives: a dead one reads as null, matches
    // no object, and nothing is drawn.
    if (!Subject) return true;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above == Subject->Get()) return true;
    }
    return false;
}

std::string Camera::CaptureJpeg() const {
    return *JpegEncoder ? (*JpegEncoder)(*this) : std::string();
}

void Camera::OnCreated() {
    if (use_ == CameraUse::Main) main_camera = this;
}

void Camera::OnEnabled() {
    enabled_cameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(enabled_cameras, this);
}

}  // namespace vesk
