#pragma once

#include "client/ui/framework/navigation.h"
#include "client/world/hero/hero_manager.h"
#include "client/world/hud/minimap.h"

namespace vesk {

/// The dial in the world's corner: the hero's surroundings, the map's name and the hero's coordinates. It opens the
/// minimap.
class 视图_小地图HUD final : public BaseViewModel<视图_小地图HUD> {
public:
    Property<std::string> MapName{this, "MapName"};
    Property<uint8_t> CurrentX{this, "CurrentX"};
    Property<uint8_t> CurrentY{this, "CurrentY"};

    Property<Handle<Camera>> DialCamera{this, "DialCamera"};
    /// Those on the dial, whose radius is 1.
    ObservableList<MapMarker> Npcs{this, "Npcs"};
    Action OpenMap{this, "OpenMap", [] { GraphNodeLoader::LoadNode(nodes::小地图); }};

private:
    void OnStart() override;
    void OnMapLoaded(const MapLoadedMessage& news);
    void OnHeroPositionChanged(Vector position);
    void Draw();

    Vec2 center_{0};

    SignalHandler<Vector> position_{this, HeroManager::OnHeroPositionChanged, &视图_小地图HUD::OnHeroPositionChanged};
};

}  // namespace vesk
