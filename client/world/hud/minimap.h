#pragma once

#include "client/ui/screen.h"
#include "client/world/hud/map_picture.h"
#include "engine/drawing/camera.h"
#include "engine/platform/platform.h"

namespace vesk {

struct MapLoadedMessage;

/// A camera of its own below `screen`, which draws the ground and the scenery for a layout. It is off at first.
Camera& AddOverheadCamera(SceneObject& screen);
/// Makes it look straight down on a point of the map, and see so many units north and south of it.
void LookDownOn(Camera& camera, Vec2 point, float half_height);

/// Something that is marked on a picture of the map.
struct MapMarker : Bindable {
    Property<std::string> Text{this, "Text"};
    Property<bool> Placed{this, "Placed"};
    Property<float> X{this, "X"};
    Property<float> Y{this, "Y"};

    void PlaceAt(Vec2 place);
};

/// An NPC's name on the minimap.
class MiniMapNpcItem final : public MapMarker {
public:
    static inline constinit Signal<const NpcObject&> OnClick;

    Action ClickCommand{this, "ClickCommand", [this] { OnClick.Raise(*npc_); }};

    explicit MiniMapNpcItem(MetaRow<NpcObject> npc) : npc_(std::move(npc)) { Text = npc_->Name; }

private:
    MetaRow<NpcObject> npc_;
};

/// The minimap's picture, which turns a tap into a point of the map.
class MiniMapDriver final : public Bindable {
public:
    static inline constinit Signal<Vector> OnClickMiniMap;

    Property<float> Width{this, "Width"};
    Property<float> Height{this, "Height"};
    /// The layout sets these before it runs `Tap`.
    Property<float> PointerX{this, "PointerX"};
    Property<float> PointerY{this, "PointerY"};
    Action Tap{this, "Tap", &MiniMapDriver::OnTap};

    Vec2 Size() const { return {*Width, *Height}; }

private:
    void OnTap();
};

/// An exit's name on the minimap. It stands above the exit's ring, so a tap on it is taken as one on the ring: a map
/// tap there would lead beside the ring, where nothing takes the hero away.
class MiniMapExitItem final : public MapMarker {
public:
    Action ClickCommand{this, "ClickCommand", [this] { MiniMapDriver::OnClickMiniMap.Raise(ring_); }};

    explicit MiniMapExitItem(const TeleporterObject& exit) : ring_(exit.TeleportPosition) { Text = "至" + exit.Target; }

private:
    Vector ring_;
};

/// The minimap: the whole map from above, with the hero, the NPCs and the exits. A tap sends the hero there.
class 视图_小地图 final : public BaseViewModel<视图_小地图> {
public:
    Property<std::string> MapName{this, "MapName"};
    Property<uint8_t> CurrentX{this, "CurrentX"};
    Property<uint8_t> CurrentY{this, "CurrentY"};
    Property<uint8_t> TargetX{this, "TargetX"};
    Property<uint8_t> TargetY{this, "TargetY"};

    Property<Handle<Camera>> MiniMapCamera{this, "MiniMapCamera"};
    Property<std::shared_ptr<MiniMapDriver>> MiniMapRect{this, "MiniMapRect", std::make_shared<MiniMapDriver>()};
    Property<std::shared_ptr<MapMarker>> HeroTransform{this, "HeroTransform", std::make_shared<MapMarker>()};
    Property<std::shared_ptr<MapMarker>> TargetTranform{this, "TargetTranform", std::make_shared<MapMarker>()};
    ObservableList<MiniMapNpcItem> npcItemList{this, "npcItemList"};
    ObservableList<MiniMapExitItem> teleportList{this, "teleportList"};

    /// Kept free on each side of the picture.
    float Offset_X = IsPortrait() ? 44 : 100;
    float Offset_Y = 100;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnShowStart() override;
    void OnHideStart() override { MiniMapCamera->SetEnabled(false); }
    void OnBattleStart(const BattleStartMessage&) override { View->Close.Execute(); }
    void OnMapLoaded(const MapLoadedMessage&);
    void OnClickMiniMap(Vector point);
    static void SendHeroTo(Vector point);
    static void SendHeroToNpc(const NpcObject& npc);

    Routine Open(MetaRow<MapObject> map);
    void Mark(const MapObject& map);
    void Place(MapMarker& marker, Vector point) const;

    Vec2 map_size_{0};

    SignalHandler<Vector> map_tap_{this, MiniMapDriver::OnClickMiniMap, &视图_小地图::OnClickMiniMap};
    SignalHandler<Vector> hero_tap_{this, MiniMapDriver::OnClickMiniMap, &视图_小地图::SendHeroTo};
    SignalHandler<const NpcObject&> npc_tap_{this, MiniMapNpcItem::OnClick, &视图_小地图::SendHeroToNpc};
};

}  // namespace vesk
