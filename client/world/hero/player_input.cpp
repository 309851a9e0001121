/*
 * Casts a ray through each tap and passes on what it meets. In a battle the hits go out as a
 * message and nothing else happens. On the map, static NPCs are tried first, then one ground point
 * and the objects hit are raised through OnClickGroundAction, which minimap clicks share, and last
 * the marker is shown.
 */
#include "client/world/hero/player_input.h"

#include "client/ui/framework/battle_state.h"
#include "client/world/map/static_npc.h"
#include "client/world/map/vector_converter.h"
#include "engine/drawing/drawables.h"

namespace vesk {
namespace {

constexpr float kRayLength = 100;
constexpr float kAboveGround = 0.01f;

void ClickStaticNpcs(const Ray& ray) {
    // These NPCs are found by where the ray meets the level plane, not by the ray's hits, so a tap
    // can reach one even when the raycast returns nothing.
    const std::optional<Vec3> point = ray.HitLevel();
    if (!point) return;
    for (const SceneObject* object : Physics::OverlapPoint(OnGround(*point))) {
        const StaticNpc* npc = object->Get<StaticNpc>();
        if (!npc) continue;
        LogDebug("------点击了NPC-------{0},{1}", object->Name, npc->NpcId);
        StaticNpc::ReportClick(npc->NpcId);
    }
}

std::optional<Vec3> HighestGround(const std::vector<RayHit>& hits) {
    std::optional<Vec3> highest;
    for (const RayHit& hit : hits) {
        const bool is_ground = hit.object->Layer == Layers::kGround || hit.object->Layer == Layers::kVirtualGround;
        // Of two grounds at the same height, the later hit wins.
        if (is_ground && (!highest || hit.point.y >= highest->y)) highest = hit.point;
    }
    return highest;
}

}  // namespace

void PlayerInputController::OnPointerClick(Vec2 pointer) {
    const Camera* camera = BattleState::CurrentCamera();
    if (!camera) return;
    const Ray ray = camera->RayThrough(pointer);
    const std::vector<RayHit> hits = Physics::RaycastAll(ray, kRayLength);
    if (BattleState::IsBattleActive) {
        Messages::Send(BattleTapMessage{hits});
        LogDebug("OnPointerClick:{0}", hits.size());
        return;
    }

    ClickStaticNpcs(ray);
    if (hits.empty()) return;
    // Someone at the map's far edge has no ground behind him, and can be tapped all the same.
    const Vec3 point = HighestGround(hits).value_or(hits.front().point) + Vec3(0, kAboveGround, 0);
    LogDebug("------- p = {0}", Describe(point));

    std::vector<SceneObject*> objects;
    for (const RayHit& hit : hits) {
        // An object that the ray hits more than once is listed once, and the order of the hits is
        // kept.
        if (std::ranges::count(objects, hit.object) == 0) objects.push_back(hit.object);
    }
    OnClickGroundAction.Raise(point, objects);
    // Asked again because a listener may have started a battle during the signal.
    if (!BattleState::IsBattleActive) ShowMarker(point);
}

void PlayerInputController::OnClickMiniMap(Vector position) {
    // With no objects to pick from, the hero simply walks to the point.
    OnClickGroundAction.Raise(VectorConverter::VectorToVector2(position), {});
}

void PlayerInputController::ShowMarker(Vec3 point) {
    if (!MouseFocus) return;
    // A tap on an NPC lands on its body, and the mark belongs at its feet.
    MouseFocus->SetPosition(VectorConverter::VectorToVector2({point.x, point.z, point.y}) + Vec3(0, kAboveGround, 0));
    Sprite* mark = MouseFocus->Get<Sprite>();
    if (!mark) return;
    // A ripple still running from the last tap would go on changing the scale and alpha that are
    // reset below.
    ripple_.Kill();
    mark->Alpha = 1;
    MouseFocus->LocalScale = Vec3(1.6f);
    // Shrinks from 1.6 to 1 in 0.2 seconds, rests for 0.3 and fades in another 0.3.
    ripple_ = Tween(*mark).Scale(*MouseFocus, Vec3(1), 0.2f).Pause(0.3f).Fade(mark->Alpha, 0, 0.3f);
}

}  // namespace vesk
