/*
 * Places a pitched orthographic camera and derives from its height, pitch and visible size how far
 * it may slide over the grid.
 */
#include "client/ui/figures/character_camera.h"

namespace vesk {

// Only stores the values; the camera moves at the next `UpdateCamera`.
void CharacterCamera::SetCameraValue(float distance, float angle) {
    LogDebug("...SetCameraValue {0},{1},{2}", Distance, Angle, OrthographicSize());
    if (distance > 0) Distance = distance;
    if (angle > 0) Angle = angle;
}

void CharacterCamera::UpdateCamera(float character_y) {
    // The sine and tangent of this are divisors below, so the angle must be above zero.
    const float pitch = glm::radians(Angle);
    const float height = Distance * std::sin(pitch) + yOffset + character_y;
    Object().SetPosition({Object().Position().x, height, -Distance * std::cos(pitch)});
    const glm::mat3 axes = glm::mat3_cast(Object().Rotation());
    // Yaw and roll are read back from the present rotation, so that only the pitch is replaced.
    const float yaw = glm::degrees(std::atan2(axes[2].x, axes[2].z));
    const float roll = glm::degrees(std::atan2(axes[0].y, axes[1].y));
    Object().SetRotation(Euler(Angle, yaw, roll));

    const Vec2 grid = grid_size_();
    const float size = OrthographicSize();
    const float to_focus = height / std::tan(pitch);
    const float half_depth = size / std::sin(pitch);
    // At pitch 30, height 20 and size 5, `to_focus` is 34.6 and `half_depth` 10, which gives
    // -29.6.
    const float bottom = -(to_focus - half_depth + size);
    LogDebug("GetBottomBoundary a={0},b={1},c={2}", to_focus, half_depth, bottom);
    boundaries_->UseNumericBoundaries = true;
    boundaries_->Bottom = {true, bottom};
    boundaries_->Left = {true, 0};
    boundaries_->Right = {true, grid.x};
    boundaries_->Top = {true, grid.y - (to_focus + half_depth - size)};
}

void CharacterCamera::OnCreated() {
    Singleton::OnCreated();
    camera_ = Object().Get<Camera>();
    boundaries_ = Object().Get<NumericBoundaries>();
}

float CharacterCamera::OrthographicSize() const {
    const Projection view = camera_->View();
    // Half the visible height in world units: a viewport 1280 high at zoom 64 gives 10.
    return view.viewport.y / (2 * view.zoom);
}

}  // namespace vesk
