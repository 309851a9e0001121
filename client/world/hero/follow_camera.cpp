#include "client/world/hero/follow_camera.h"

#include "client/world/map/map_manager.h"
#include "engine/physics/colliders.h"

namespace vesk {
namespace {

/// Looking a little beyond the feet puts the figure in the middle of the view.
constexpr Vec2 kLookAhead{0, 3};
/// A map too small for the view is enlarged to fill it, but no further than this.
constexpr float kGreatestZoom = 1.5f * Camera::kStandardZoom;

}  // namespace

void FollowCamera::LookAt(Vec3 point) {
    Camera* camera = Object().Get<Camera>();
    if (!camera) return;
    Vec2 focus = OnGround(point) + kLookAhead;
    if (const MetaRow<MapObject> map = MapManager::Meta(); map && map->Size.X >= 1 && map->Size.Y >= 1) {
        const Vec2 size(map->Size.X, map->Size.Y);
        const Vec2 foreshortening(1, std::sin(glm::radians(Camera::kStandardPitch)));
        const Vec2 view = camera->View().viewport / foreshortening;
        camera->Zoom = std::clamp(std::max(view.x / size.x, view.y / size.y), Camera::kStandardZoom, kGreatestZoom);
        // The view stops at the map's edge, where there is nothing beyond to draw, though a hero at the edge then
        // stands nearer the controls.
        const Vec2 margin = glm::min(view / camera->Zoom, size) / 2.0f;
        focus = glm::clamp(focus, margin, size - margin);
    }
    camera->LookAt({focus.x, point.y, focus.y});
}

// No easing: at the game's frame rate, a hero who holds still on the screen is the smoothest to watch.
void FollowCamera::OnLateUpdate() {
    if (Target) LookAt(Target->Position());
}

}  // namespace vesk
