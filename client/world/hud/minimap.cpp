/*
 * Runs the small map: an overhead camera supplies the picture, and markers for the hero, the
 * target, NPCs and exits are laid over it. Showing the view, or loading a map while it is visible,
 * starts Open, which sizes camera and picture and then places the marks. While visible, OnUpdate
 * moves the hero's marker, and a tap is turned back into a map point and raised as an event. Every
 * marker depends on the map size and picture size that Open sets.
 */
#include "client/world/hud/minimap.h"

#include "client/world/hero/hero_manager.h"
#include "client/world/hero/player_input.h"
#include "client/world/map/map_manager.h"
#include "client/world/map/vector_converter.h"
#include "shared/protocol/messages/world.h"

namespace vesk {
namespace {

constexpr float kCameraHeight = 50;
constexpr Color kBeyondTheMap{0x46, 0x39, 0x31};

}  // namespace

Camera& AddOverheadCamera(SceneObject& screen) {
    Camera& camera = screen.AddChild("Overhead camera").Add<Camera>(CameraUse::Image);
    camera.CullingMask = Layers::Mask(Layers::kDefault, Layers::kGround);
    camera.Background = kBeyondTheMap;
    // Starts switched off, so it draws nothing until Open enables it.
    camera.SetEnabled(false);
    return camera;
}

void LookDownOn(Camera& camera, Vec2 point, float half_height) {
    camera.OrthographicSize = half_height;
    // Map y becomes world z, and the camera looks straight down from above the point.
    camera.LookAt({point.x, 0, point.y}, /*pitch=*/90, kCameraHeight);
}

void MapMarker::PlaceAt(Vec2 place) {
    X = place.x;
    Y = place.y;
    Placed = true;
}

void MiniMapDriver::OnTap() {
    const MetaRow<MapObject> map = MapManager::Meta();
    // Without a map there is nothing to scale to, and an empty picture would mean dividing by
    // zero.
    if (!map || Width <= 0 || Height <= 0) return;
    // The reverse of PlaceOnMapPicture: on a 300 by 150 picture of a 200 by 100 map, the pointer
    // at (-75, -37.5) gives the map point (50, 25).
    const Vec2 point = Vec2(map->Size.X, map->Size.Y) * (Vec2(*PointerX, *PointerY) + Size() / 2.0f) / Size();
    OnClickMiniMap.Raise({point.x, point.y});
}

void 视图_小地图::OnStart() {
    MiniMapCamera = AddOverheadCamera(Object());
    Messages::Listen(this, &视图_小地图::OnMapLoaded);
    NetworkFactory::Send(request::NPC_列表{});
}

// The hero and its input lie below this folder, and can't listen for themselves.
void 视图_小地图::SendHeroTo(Vector point) {
    PlayerInputController::OnClickMiniMap(point);
}

void 视图_小地图::SendHeroToNpc(const NpcObject& npc) {
    // The hero's manager may not exist yet or any more, and then the click is dropped.
    if (HeroManager::Instance) HeroManager::Instance->OnClickMiniMapNpc(npc);
}

void 视图_小地图::OnUpdate() {
    // A hidden map skips even the query for the position.
    const std::optional<Vec3> position = IsVisible() ? HeroManager::Position() : std::nullopt;
    if (!position) return;
    const Vector point = VectorConverter::Vector2ToVector(*position);
    CurrentX = ShownCoordinate(point.X);
    CurrentY = ShownCoordinate(point.Y);
    Place(**HeroTransform, point);
}

void 视图_小地图::OnShowStart() {
    if (const MetaRow<MapObject> map = MapManager::Meta()) StartRoutine(Open(map));
}

void 视图_小地图::OnMapLoaded(const MapLoadedMessage&) {
    // The target belonged to the map just left, so its marker goes even while the view is hidden.
    TargetTranform->Placed = false;
    if (IsVisible()) OnShowStart();  // or the old names would stand on the new picture
}

void 视图_小地图::OnClickMiniMap(Vector point) {
    // While the hero can't be steered, a tap must not leave a target marker behind.
    if (!HeroManager::HasMoveControl()) return;
    TargetX = ShownCoordinate(point.X);
    TargetY = ShownCoordinate(point.Y);
    Place(**TargetTranform, point);
}

// Takes the row by value: the routine goes on after its first wait, when the caller's local is
// already gone.
Routine 视图_小地图::Open(MetaRow<MapObject> map) {
    MiniMapCamera->SetEnabled(true);
    co_await EndOfFrame();
    // At least 1 on each side, so the later divisions by the map's size hold.
    map_size_ = glm::max(glm::trunc(Vec2(map->Size.X, map->Size.Y)), Vec2(1));
    MiniMapCamera->TextureSize = map_size_ * Camera::kStandardZoom;
    // Centred, with half the map's height as the half height, the view spans the map from top to
    // bottom: for 200 by 100 it looks at (100, 50) with 50.
    LookDownOn(**MiniMapCamera, map_size_ / 2.0f, map_size_.y / 2);
    MapName = map->Name;

    // The offsets are margins on both sides, hence taken off twice.
    const Vec2 size = FitMapPicture(map_size_, Platform::Get().device.CanvasSize() - 2.0f * Vec2(Offset_X, Offset_Y));
    MiniMapRect->Width = size.x;
    MiniMapRect->Height = size.y;
    LogDebug("--------- {0},{1}", size.x, size.y);
    // Must come last, since Place reads both map_size_ and the picture's new size.
    Mark(*map);
}

void 视图_小地图::Mark(const MapObject& map) {
    // Both lists are rebuilt from the tables, so marks of the former map do not remain.
    npcItemList.Rebuild([&] {
        for (const auto& npc : MarkedNpcsOf(map.Name)) Place(*npcItemList.Emplace(npc), npc->Position);
    });
    teleportList.Rebuild([&] {
        for (const auto& exit : ExitsOf(map.Name)) Place(*teleportList.Emplace(*exit), exit->TeleportPosition);
    });
}

void 视图_小地图::Place(MapMarker& marker, Vector point) const {
    marker.PlaceAt(PlaceOnMapPicture(point, map_size_, MiniMapRect->Size()));
}

}  // namespace vesk
