// Unreached: no scene of the game holds the older props of a map's own objects. They stay unused, beside the live code,
// and are no pattern for new code (docs/architecture.md).
#include "client/world/older/scene_props.h"

#include "engine/scene/scene.h"

namespace vesk {
namespace {

bool IsInView(const SceneObject& object) {
    const Camera* camera = Camera::Active();
    if (!camera || !camera->Draws(object)) return false;
    const Projection view = camera->View();
    return Rect{0, 0, view.viewport.x, view.viewport.y}.Contains(view.Project(object.Position()));
}

}  // namespace

void ClientMap::OnCreated() {
    if (!SpriteRenderer) SpriteRenderer = Object().Get<Sprite>();
    if (!SpriteRenderer || !SpriteRenderer->Size) return;
    const Vec2 picture = *SpriteRenderer->Size;
    Size = glm::floor(picture);
    Object().SetPosition({picture / 2.0f, Object().Position().z});
}

void movetoposition::OnUpdate() {
    if (target) Object().SetPosition(target->Position());
}

void CameraManager::OnCreated() {
    MainCamera = BattleCamera = Camera::Main();
    const SceneObject* ui = Scene::Root().Find("UI Camera");
    UiCamera = ui ? ui->Get<Camera>() : nullptr;
}

void AutoHideOutCamera::OnLateUpdate() {
    if (IsInView(Object()) == in_view_) return;
    in_view_ = !in_view_;
    in_view_ ? LogDebug("---我来了{0}", Object().Name) : LogDebug("---我走了");
}

}  // namespace vesk
