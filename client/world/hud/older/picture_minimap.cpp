// Unreached: no scene of the game holds the older overlay's pieces. They stay unused, beside the live code, and are no
// pattern for new code (docs/architecture.md).
#include "client/world/hud/older/picture_minimap.h"

#include "client/world/hero/hero_manager.h"
#include "client/world/map/map_manager.h"
#include "engine/assets/assets.h"

namespace vesk {

void MapUiViewModel::OnFirstActivated() {
    if (!View) View = Object().Get<UiView>();
    if (View) {
        View->ShowFinished.Listen(this, &MapUiViewModel::OnViewShow);
        View->HideFinished.Listen(this, &MapUiViewModel::OnViewHide);
    }
    BindingHelper::AddSource(ClassName(), *this);
}

void MapUiViewModel::OnViewShow() {
    const MetaRow<MapObject> map = MapManager::Meta();
    if (!map) return;
    map_size_ = {map->Size.X, map->Size.Y};
    LogDebug("grath width={0},depth={1}", map_size_.x, map_size_.y);
    MapName = map->Name;
    isOpen = true;
    MiniMapCanvas.Active = false;
    StopAllRoutines();  // the last map's picture may still be on its way
    StartRoutine(LoadPicture(Format("Address/地图/小地图/{0}.jpg", map->Prefab)));

    // Before the markers, which are placed by it.
    const Vec2 size = FitMapPicture(map_size_, Platform::Get().device.CanvasSize() - 2.0f * Vec2(Offset_X, Offset_Y));
    MiniMapRect->Width = size.x;
    MiniMapRect->Height = size.y;
    LoadNpcs();
    LoadTeleport();
}

Routine MapUiViewModel::LoadPicture(std::string key) {
    if (!co_await Assets::LoadBytes(key)) co_return;
    MiniMapImage = key;
    MiniMapCanvas.Active = true;
}

void MapUiViewModel::LoadNpcs() {
    TargetTranform->Placed = false;
    npcItemList.Clear();
    LogDebug("--------- {0},{1}", MiniMapRect->Width, MiniMapRect->Height);
    for (const auto& npc : MarkedNpcsOf(MapName)) {
        const Vector at = npc->Position;
        LogDebug("npc name = {0} at {1},{2},{3}", npc->Name, at.X, at.Y, at.Z);
        npcItemList.Emplace(npc)->PlaceAt(PlaceOnMapPicture(at, map_size_, MiniMapRect->Size()));
    }
}

void MapUiViewModel::LoadTeleport() {
    teleportList.Clear();
    for (const auto& exit : ExitsOf(MapName)) {
        const Vector at = exit->TeleportPosition;
        LogDebug("teleport name = {0} at {1},{2},{3}", exit->Target, at.X, at.Y, at.Z);
        const auto label = teleportList.Emplace();
        label->Text = "至" + exit->Target;
        label->PlaceAt(PlaceOnMapPicture(at, map_size_, MiniMapRect->Size()));
    }
}

}  // namespace vesk
