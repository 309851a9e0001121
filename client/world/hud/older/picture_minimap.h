// Unreached: no scene of the game holds the older overlay's pieces. They stay unused, beside the live code, and are no
// pattern for new code (docs/architecture.md).
#pragma once

#include "client/world/hud/minimap.h"

namespace vesk {

struct HeroPathReachedEvent;

/// The older minimap, which shows a painted picture of the map in the view beside it. No scene holds it at present.
class MapUiViewModel final : public Singleton<MapUiViewModel> {
public:
    Property<std::string> MapName{this, "MapName", "长安城"};
    Property<int32_t> PositionX{this, "PositionX"};
    Property<int32_t> PositionY{this, "PositionY"};

    Handle<UiView> View;
    /// Off until the picture has loaded.
    Widget MiniMapCanvas{this, "MiniMapCanvas"};
    /// The picture's key, and the area that it fills.
    Property<std::string> MiniMapImage{this, "MiniMapImage"};
    Property<std::shared_ptr<MiniMapDriver>> MiniMapRect{this, "MiniMapRect", std::make_shared<MiniMapDriver>()};
    Property<std::shared_ptr<MapMarker>> TargetTranform{this, "TargetTranform", std::make_shared<MapMarker>()};
    ObservableList<MiniMapNpcItem> npcItemList{this, "npcItemList"};
    ObservableList<MapMarker> teleportList{this, "teleportList"};

    /// Kept free on each side of the picture.
    float Offset_X = 100, Offset_Y = 100;
    bool isOpen = false;

    void OnViewShow();
    void OnViewHide() { isOpen = false; }
    void LoadNpcs();
    void LoadTeleport();

private:
    void OnFirstActivated() override;
    Routine LoadPicture(std::string key);

    Vec2 map_size_{0};

    MessageHandler<HeroPathReachedEvent> reached_{this, [this] { TargetTranform->Placed = false; }};
};

}  // namespace vesk
