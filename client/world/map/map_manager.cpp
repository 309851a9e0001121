/*
 * Builds a hidden scene object for each registered map template, and on a push shows the one whose
 * name matches the map's prefab. A load runs as a routine that swaps the map under a lock, then
 * places teleporters, picks the music, answers the server, moves the hero and announces the map.
 * Outside portrait, a battle changes the music and hides the scenery until it ends. The current
 * map and its scene object are the state that these paths share.
 */
#include "client/world/map/map_manager.h"

#include "client/net/network_factory.h"
#include "client/world/avatars/mmo_manager.h"
#include "client/world/hero/follow_camera.h"
#include "client/world/hero/hero_manager.h"
#include "client/world/map/teleporter.h"
#include "client/world/map/vector_converter.h"
#include "engine/assets/assets.h"
#include "engine/paths/path_grid.h"
#include "engine/platform/platform.h"

namespace vesk {
namespace {

constexpr float kTeleporterHeight = 0.1f;

Static<std::vector<std::pair<std::string, SceneObject::Builder>>> map_templates;

void PlayMusic(const std::string& name) {
    Platform::Get().sound.PlayMusic("地图背景音乐", name);
}

}  // namespace

void MapManager::AddMap(std::string prefab, SceneObject::Builder build) {
    // OnCreated reads this list once, so a template added later reaches only the next manager.
    map_templates->emplace_back(std::move(prefab), std::move(build));
}

MetaRow<MapObject> MapManager::Meta() {
    return Instance && Instance->current_game_map_ ? Instance->current_game_map_->Meta : nullptr;
}

void MapManager::OnCreated() {
    Singleton::OnCreated();
    for (const auto& [prefab, build] : *map_templates) {
        MapList.emplace_back(Object().AddChild(prefab, [&](SceneObject& map) {
            map.SetActive(false);
            build(map);
        }));
    }
    TeleportContainer = Object().AddChild("Teleporters");
    TeleportContainer->Layer = Layers::kMmoItem;
    Messages::Listen(this, &MapManager::OnBattleStart);
    Messages::Listen(this, &MapManager::OnBattleEnd);
    IsReady = true;
}

void MapManager::加载地图(const push::加载地图& push) {
    const MetaRow<MapObject> map = MetaTable<MapObject>::ById(push.MapId);
    // An unknown id leaves the shown map as it is, and the server gets no loaded message.
    if (!map) return;
    const Vector position = push.Position;
    LogDebug("开始加载地图 {0},{1},{2}", map->Name, position, map->Size);
    StartRoutine(LoadMapAsync(map, position));
}

Routine MapManager::EnterMapWriteLock() {
    while (is_locked_) co_await EndOfFrame();
    // Nothing suspends between the last check and this line, so of several waiting routines on one
    // thread only one gets through.
    is_locked_ = true;
}

Routine MapManager::LoadMapAsync(MetaRow<MapObject> map, Vector position) {
    co_await EnterMapWriteLock();
    Show(map);
    ExitMapWriteLock();

    // The steps from here on need the map that Show has set: teleporters are chosen by its name,
    // and the arrival point is held within its size. None of them suspends, so a waiting load
    // can't cut in although the lock is already free.
    LoadTeleports();
    const Vec3 arrival = VectorConverter::VectorToVector2(position);
    if (!BattleState::IsBattleActive) {
        PlayMusic(map->BG1);
    } else if (!IsPortrait()) {
        // Show has just activated the new map's object, so it is hidden again until OnBattleEnd,
        // which also starts the music skipped here.
        SetSceneryActive(false);
    }
    LogDebug("成功加载地图 {0}({1},出生在{2})", map->Name, map->Size, Describe(arrival));
    NetworkFactory::Send(request::地图加载完成{});

    HeroManager::TeleportMain(arrival);
    if (HeroManager::Instance && HeroManager::Instance->CameraController)
        HeroManager::Instance->CameraController->LookAt(arrival);
    if (TmpMask) TmpMask->SetActive(false);
    Messages::Send(MapLoadedMessage{map});
}

void MapManager::Show(const MetaRow<MapObject>& map) {
    // A repeated load of the same map keeps its avatars.
    if (current_game_map_ && current_game_map_->MapTypeId != map->Id && MmoManager::Instance)
        MmoManager::Instance->ClearInstanceMmo();
    // A map seen before keeps its built grid. Entries of a std::map don't move, so the pointer
    // stays valid as others are added.
    current_game_map_ = &game_maps_.try_emplace(map, map).first->second;
    LogDebug("加载地图:{0},{1}", map->Name, map->Prefab);

    // Cleared first, so that a map without an object of its own doesn't leave the former one as
    // current.
    current_map_object_ = nullptr;
    for (SceneObject* object : MapList) {
        if (!object) continue;
        object->SetActive(object->Name == map->Prefab);
        if (object->IsActiveSelf()) current_map_object_ = object;
    }
    // Comes after the swap, when the former map's object is already inactive.
    PathGrid::Active().Scan({map->Size.X, map->Size.Y});
}

void MapManager::LoadTeleports() {
    for (AssetOperation& teleporter : std::exchange(teleporters_, {})) teleporter.Release();
    if (!current_game_map_) return;
    for (const MetaRow<TeleporterObject>& row : MetaTable<TeleporterObject>::ItemList()) {
        if (row->From != current_game_map_->Name) continue;
        Vec3 place = VectorConverter::VectorToVector2(row->TeleportPosition);
        place.y = kTeleporterHeight;
        // Holds its own copy of the row rather than the loop's reference. TargetName is what
        // MmoTeleporter::OnCreated puts on the label.
        const auto fill = [row](SceneObject& object) {
            MmoTeleporter& teleporter = object.GetOrAdd<MmoTeleporter>();
            teleporter.TeleportId = row->Id;
            teleporter.FromName = row->From;
            teleporter.TargetName = row->Target;
        };
        teleporters_.push_back(
            Assets::Instantiate(kTeleporterKey, {.parent = TeleportContainer, .position = place, .prepare = fill}));
    }
}

void MapManager::OnBattleStart(const BattleStartMessage&) {
    if (IsPortrait()) return;
    if (const MetaRow<MapObject> map = Meta()) {
        PlayMusic(map->BG2);
        LogDebug("-----播放战斗音乐{0}", map->BG2);
    }
    HeroManager::StopMove();
    SetSceneryActive(false);
}

void MapManager::OnBattleEnd(const BattleEndMessage&) {
    // In portrait a battle leaves the music alone, but a map that loaded meanwhile has yet to start its own.
    if (const MetaRow<MapObject> map = Meta()) PlayMusic(map->BG1);
    SetSceneryActive(true);
}

void MapManager::SetSceneryActive(bool active) {
    // The teleporters are children of this container, so one switch covers them all.
    TeleportContainer->SetActive(active);
    if (current_map_object_) current_map_object_->SetActive(active);
}

}  // namespace vesk
