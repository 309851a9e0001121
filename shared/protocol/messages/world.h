#pragma once

#include "shared/model/avatars.h"
#include "shared/model/positions.h"
#include "shared/protocol/message_contract.h"

// The maps, the avatars on them, and how the hero moves between and across them.

namespace vesk {

/// A team that comes into view may be as great as a map's whole crowd (the world shows 2,000 avatars).
using TeamMembers = AtMost<MmoClientItem, 2'000>;

namespace push {

/// The hero is to be shown the map, standing at the position.
struct 加载地图 {
    VESK_MESSAGE(SubEventCode, 加载地图);
    VESK_FIELD(1, uint8_t, MapId);
    VESK_FIELD(2, Vector, Position);
};

/// The hero's own avatar, and those that it leads.
struct Mmo_设置主控 {
    VESK_MESSAGE(SubEventCode, Mmo_设置主控);
    VESK_FIELD(1, std::optional<MmoClientItem>, Leader);
    VESK_FIELD(2, std::optional<TeamMembers>, Members);
    VESK_FIELD(3, std::optional<uint8_t>, MapId);
    VESK_FIELD(4, std::optional<Vector>, Position);
    VESK_FIELD(5, std::optional<ObjectId>, ControllerId);  ///< who moves the team; the hero when absent
};

/// Another's avatar, and those that it leads, comes into view.
struct Mmo_实例_添加 {
    VESK_MESSAGE(SubEventCode, Mmo_实例_添加);
    VESK_FIELD(1, std::optional<MmoClientItem>, Leader);
    VESK_FIELD(2, std::optional<TeamMembers>, Members);
    VESK_FIELD(3, std::optional<uint8_t>, MapId);
    VESK_FIELD(4, std::optional<Vector>, Position);
    VESK_FIELD(5, std::optional<ObjectId>, TeamId);
};

/// An avatar leaves the view, with those of its followers who are in the team.
struct Mmo_实例_删除 {
    VESK_MESSAGE(SubEventCode, Mmo_实例_删除);
    VESK_FIELD(1, std::optional<ObjectId>, Id);
    VESK_FIELD(2, std::optional<ObjectId>, TeamId);
};

struct Mmo_实例_移动 {
    VESK_MESSAGE(SubEventCode, Mmo_实例_移动);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, Vector, Destination);
};

struct Mmo_显示战斗 {
    VESK_MESSAGE(SubEventCode, Mmo_显示战斗);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, std::optional<bool>, InBattle);
};

/// An avatar's look has changed.
struct Mmo_外观刷新 {
    VESK_MESSAGE(SubEventCode, Mmo_外观刷新);
    VESK_FIELD(1, std::optional<MmoClientItem>, Avatar);
};

/// Words over an avatar's head.
struct Mmo_普通喊话 {
    VESK_MESSAGE(SubEventCode, Mmo_普通喊话);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, std::string, Words);
};

struct Mmo_跟随者_添加 {
    VESK_MESSAGE(SubEventCode, Mmo_跟随者_添加);
};

struct Mmo_跟随者_删除 {
    VESK_MESSAGE(SubEventCode, Mmo_跟随者_删除);
};

/// The server leads the hero: walk there, and report reaching the target.
struct SetDestination {
    VESK_MESSAGE(EventCode, SetDestination);
    VESK_FIELD(1, Vector, Position);
    VESK_FIELD(2, ObjectId, TargetId);  ///< empty for none
};

struct 角色_皮肤更换成功 {
    VESK_MESSAGE(SubEventCode, 角色_皮肤更换成功);
    VESK_FIELD(1, int16_t, ModelId);
};

/// The NPCs of some maps, each under its map's id; each push names all the NPCs of its maps.
struct NPC_列表 {
    VESK_MESSAGE(SubEventCode, NPC_列表);
    VESK_KEYED_ENTRIES(uint8_t, std::vector<MmoClientItem>);
};

}  // namespace push

namespace request {

/// The map of the last `加载地图` is shown.
struct 地图加载完成 {
    VESK_MESSAGE(OperationEventCode, 地图加载完成);
};

/// Where the hero is walking to.
struct SetDestination {
    VESK_MESSAGE(OperationCode, SetDestination);
    VESK_FIELD(1, Vector, Destination);
};

/// Where the hero stands, now and then as it walks; it goes unreliably.
struct MapUpdatePosition {
    VESK_MESSAGE(OperationCode, MapUpdatePosition);
    VESK_FIELD(1, Vector, Position);
    VESK_FIELD(2, ObjectId, TargetId);
};

/// The hero has stepped onto a teleporter.
struct TriggerTeleport {
    VESK_MESSAGE(OperationCode, TriggerTeleport);
    VESK_FIELD(1, int32_t, TeleportId);
};

/// The hero has reached the target of a `SetDestination` push.
struct 抵达目标 {
    VESK_MESSAGE(OperationEventCode, 抵达目标);
    VESK_FIELD(1, ObjectId, TargetId);
};

/// The player has taken the lead from the server.
struct 停止跟踪 {
    VESK_MESSAGE(OperationEventCode, 停止跟踪);
};

struct NPC_列表 {
    VESK_MESSAGE(OperationEventCode, NPC_列表);
};

/// A tap on an NPC that stands in the scenery.
struct 静态NPC_点击 {
    VESK_MESSAGE(OperationEventCode, 静态NPC_点击);
    VESK_FIELD(1, int16_t, NpcId);
};

/// A tap on a map of the world map.
struct ClickedMapFromWorldMap {
    VESK_MESSAGE(OperationCode, ClickedMapFromWorldMap);
    VESK_FIELD(1, uint8_t, MapId);
};

}  // namespace request
}  // namespace vesk
