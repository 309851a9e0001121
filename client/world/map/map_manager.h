#pragma once

#include "client/net/handlers.h"
#include "client/ui/framework/battle_state.h"
#include "client/world/map/game_map.h"
#include "engine/assets/operation.h"
#include "shared/protocol/messages/world.h"

namespace vesk {

/// A map is on show, the server has been told so, and the hero stands on it. For the minimap and the dock.
struct MapLoadedMessage {
    MetaRow<MapObject> map;
};

/// Shows the map that the server names, with its paths, teleporters and music.
class MapManager final : public Singleton<MapManager> {
public:
    static constexpr uint8_t kHomeMapId = 18;
    static constexpr const char* kTeleporterKey = "Teleporter";

    static inline Static<bool> IsReady;

    /// Each is named as the `Prefab` of its map.
    std::vector<Handle<SceneObject>> MapList;
    Handle<SceneObject> TeleportContainer;
    /// Shown until the first map has loaded.
    Handle<SceneObject> TmpMask;

    /// Gives every world scene from now on an object for the maps whose `Prefab` is `prefab`. `build` adds what is
    /// seen, a collider on the ground's layer, and the obstacles.
    static void AddMap(std::string prefab, SceneObject::Builder build);
    /// None before the first map.
    static MetaRow<MapObject> Meta();

    Routine LoadMapAsync(MetaRow<MapObject> map, Vector position);
    void LoadTeleports();

private:
    void OnCreated() override;
    void 加载地图(const push::加载地图& push);
    void OnBattleStart(const BattleStartMessage&);
    void OnBattleEnd(const BattleEndMessage&);
    /// Loads take their turns, in the order of their pushes.
    Routine EnterMapWriteLock();
    void ExitMapWriteLock() { is_locked_ = false; }
    void Show(const MetaRow<MapObject>& map);
    void SetSceneryActive(bool active);

    std::map<MetaRow<MapObject>, GameMap> game_maps_;
    const GameMap* current_game_map_ = nullptr;
    Handle<SceneObject> current_map_object_;
    std::vector<AssetOperation> teleporters_;
    bool is_locked_ = false;

    PushHandler load_{this, &MapManager::加载地图};
};

}  // namespace vesk
