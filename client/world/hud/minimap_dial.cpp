/*
 * Keeps an overhead camera and the NPC marks centred on the hero. A move of the hero and a map
 * load both end in Draw, which reads the last stored centre.
 */
#include "client/world/hud/minimap_dial.h"

#include "client/world/map/map_manager.h"

namespace vesk {
namespace {

/// In map units: a little more than the screen shows.
constexpr float kRadius = 34;

}  // namespace

void 视图_小地图HUD::OnStart() {
    DialCamera = AddOverheadCamera(Object());
    Messages::Listen(this, &视图_小地图HUD::OnMapLoaded);
}

void 视图_小地图HUD::OnMapLoaded(const MapLoadedMessage& news) {
    MapName = news.map->Name;
    DialCamera->SetEnabled(true);
    Draw();
}

void 视图_小地图HUD::OnHeroPositionChanged(Vector position) {
    CurrentX = ShownCoordinate(position.X);
    CurrentY = ShownCoordinate(position.Y);
    center_ = {position.X, position.Y};
    Draw();
}

void 视图_小地图HUD::Draw() {
    // A position that comes while there is no camera is still kept in center_ for the next Draw.
    if (!*DialCamera) return;
    LookDownOn(**DialCamera, center_, kRadius);
    Npcs.Rebuild([&] {
        for (const auto& npc : MarkedNpcsOf(MapName)) {
            // The hero becomes 0 and the rim 1: an NPC 17 units away along X lands at 0.5, and one
            // 34 away is left out.
            const Vec2 place = (Vec2(npc->Position.X, npc->Position.Y) - center_) / kRadius;
            if (glm::length(place) < 1) Npcs.Emplace()->PlaceAt(place);
        }
    });
}

}  // namespace vesk
