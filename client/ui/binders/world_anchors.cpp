/*
 * Places things by the camera. Two components project a world position in each update and write it
 * to canvas properties for layouts to follow, while the backdrop is scaled once, on creation.
 */
#include "client/ui/binders/world_anchors.h"

#include "client/ui/framework/battle_state.h"
#include "engine/drawing/drawables.h"
#include "engine/platform/platform.h"

namespace vesk {

float WorldTargetBinder::Distance() const {
    return IsPortrait() ? kReferenceDistance : *CameraDistance;
}

void WorldTargetBinder::OnLateUpdate() {
    if (!TargetTransform) return;
    // Computed from baseY, not from the last Offset.y, so that it does not build up over frames.
    // With a baseY of 6.5, a distance of 50 gives 13. A height written to Offset.y from outside is
    // lost here.
    Offset.y = Distance() * baseY / kReferenceDistance;
    lastPosition = TargetTransform->Position();
    const Camera* camera = BattleState::CurrentCamera();
    if (!camera) return;
    Object().SetPosition(lastPosition + Offset);
    MoveTo(camera->Project(lastPosition + Offset));
}

void ClampText::OnUpdate() {
    constexpr float kSteps = 100;
    // Rounds to hundredths of a world unit: 1.234 becomes 1.23.
    if (const Camera* camera = Camera::Main())
        nameLable.MoveTo(camera->Project(glm::roundEven(Object().Position() * kSteps) / kSteps));
}

void FullScreenSprite::OnCreated() {
    constexpr float kDepth = 200;
    const Camera* camera = Camera::Main();
    const Sprite* sprite = Object().Get<Sprite>();
    if (!camera || !sprite || !sprite->Size) return;
    const Projection projection = camera->View();
    const Vec2 view = projection.viewport / projection.zoom;
    // A view of 16 by 9 and a sprite of 8 by 8 give 16 / 8 = 2.
    const float factor = view.x >= view.y ? view.x / sprite->Size->x : view.y / sprite->Size->y;
    Object().LocalScale *= Vec3(factor, factor, 0);
    Object().LocalPosition = {0, 0, kDepth};
}

}  // namespace vesk
