#pragma once

#include <optional>
#include <vector>

#include "shared/model/land.h"
#include "shared/model/players.h"
#include "shared/protocol/message_contract.h"

// The strategic map: the castle and its buildings, the regions of tiles, the march queues and the royal court.

namespace vesk {
namespace push {

/// The castle's cell and its buildings.
struct SLG_城内信息 {
    VESK_MESSAGE(SubEventCode, SLG_城内信息);
    VESK_FIELD(1, LandVector, Castle);
    VESK_FIELD(2, std::vector<BuildingInfo>, Buildings);
};

/// The tiles of one region. Key 3 closes the open strategic-map dialogs.
struct SLG_城外信息 {
    VESK_MESSAGE(SubEventCode, SLG_城外信息);
    VESK_FIELD(1, LandRegion, Region);
    VESK_FIELD(2, std::vector<LandInfo>, Lands);
    VESK_FIELD(3, bool, CloseDialogs);
};

struct SLG_主城迁移成功 {
    VESK_MESSAGE(SubEventCode, SLG_主城迁移成功);
    VESK_FIELD(1, LandVector, Castle);
};

/// One building, whole.
struct SLG_建筑物更新 : BuildingInfo {
    VESK_DERIVED_MESSAGE_AS(SLG_建筑物更新, BuildingInfo, SubEventCode::SLG_建筑物更新);
};

/// One tile of the shown region changed.
struct SLG_地块更新 {
    VESK_MESSAGE(SubEventCode, SLG_地块更新);
    VESK_FIELD(1, std::optional<LandInfo>, Entry);
};

/// The three march queues at once: the player's own, those attacking the player, those attacking the faction.
struct SLG_队列_全量刷新 {
    VESK_MESSAGE(SubEventCode, SLG_队列_全量刷新);
    VESK_FIELD(1, std::optional<std::vector<FormationHeaderInfo>>, Own);
    VESK_FIELD(2, std::optional<std::vector<FormationHeaderInfo>>, Personal);
    VESK_FIELD(3, std::optional<std::vector<FormationHeaderInfo>>, Faction);
};

// The own and personal queues carry their record as the whole push, the faction's nests it under key 1.
struct SLG_出征队列_增加 : FormationHeaderInfo {
    VESK_DERIVED_MESSAGE_AS(SLG_出征队列_增加, FormationHeaderInfo, SubEventCode::SLG_出征队列_增加);
};
struct SLG_出征队列_更新 : FormationHeaderInfo {
    VESK_DERIVED_MESSAGE_AS(SLG_出征队列_更新, FormationHeaderInfo, SubEventCode::SLG_出征队列_更新);
};
struct SLG_出征队列_删除 {
    VESK_MESSAGE(SubEventCode, SLG_出征队列_删除);
    VESK_FIELD(1, ObjectId, FormationId);
};
struct SLG_个人受攻击队列_增加 : FormationHeaderInfo {
    VESK_DERIVED_MESSAGE_AS(SLG_个人受攻击队列_增加, FormationHeaderInfo, SubEventCode::SLG_个人受攻击队列_增加);
};
struct SLG_个人受攻击队列_更新 : FormationHeaderInfo {
    VESK_DERIVED_MESSAGE_AS(SLG_个人受攻击队列_更新, FormationHeaderInfo, SubEventCode::SLG_个人受攻击队列_更新);
};
struct SLG_个人受攻击队列_删除 {
    VESK_MESSAGE(SubEventCode, SLG_个人受攻击队列_删除);
    VESK_FIELD(1, ObjectId, FormationId);
};
struct SLG_帮派受攻击队列_增加 {
    VESK_MESSAGE(SubEventCode, SLG_帮派受攻击队列_增加);
    VESK_FIELD(1, std::optional<FormationHeaderInfo>, Entry);
};
struct SLG_帮派受攻击队列_更新 {
    VESK_MESSAGE(SubEventCode, SLG_帮派受攻击队列_更新);
    VESK_FIELD(1, std::optional<FormationHeaderInfo>, Entry);
};
struct SLG_帮派受攻击队列_删除 {
    VESK_MESSAGE(SubEventCode, SLG_帮派受攻击队列_删除);
    VESK_FIELD(1, ObjectId, FormationId);
};

/// The king and the posts of the royal court, with their holders.
struct 攻城战_王城信息 {
    VESK_MESSAGE(SubEventCode, 攻城战_王城信息);
    VESK_FIELD(1, std::vector<PlayerOfficialPositionItemEntity>, Positions);
};

struct 攻城战_历届国王 {
    VESK_MESSAGE(SubEventCode, 攻城战_历届国王);
    VESK_FIELD(1, std::vector<PlayerOfficialPositionItemEntity>, Kings);
};

/// Those whom the king may give a post.
struct 攻城战_分配官职_人员列表 {
    VESK_MESSAGE(SubEventCode, 攻城战_分配官职_人员列表);
    VESK_FIELD(1, std::vector<PlayerBaseInfo>, Players);
};

/// A salary or reward was collected.
struct 攻城战_领取奖励 {
    VESK_MESSAGE(SubEventCode, 攻城战_领取奖励);
};

}  // namespace push

namespace request {

struct SLG_城内信息 {
    VESK_MESSAGE(OperationEventCode, SLG_城内信息);
};

struct SLG_城外信息 {
    VESK_MESSAGE(OperationEventCode, SLG_城外信息);
    VESK_FIELD(1, LandRegion, Region);
};

/// An action of a tile's menu on its cell.
struct SLG_点击地块菜单 {
    VESK_MESSAGE(OperationEventCode, SLG_点击地块菜单);
    VESK_FIELD(1, LandVector, Lv);
    VESK_FIELD(2, SLGMenuType, Menu);
};

/// Answered by the tile's detail and menu.
struct SLG_地块详情 {
    VESK_MESSAGE(OperationEventCode, SLG_地块详情);
    VESK_FIELD(1, LandVector, Lv);
};

/// Answered by the building's detail.
struct SLG_建筑物详情 {
    VESK_MESSAGE(OperationEventCode, SLG_建筑物详情);
    VESK_FIELD(1, uint8_t, BuildingId);
};

/// A working building's time has run out: asks for its new state.
struct SLG_请求刷新建筑物 {
    VESK_MESSAGE(OperationEventCode, SLG_请求刷新建筑物);
    VESK_FIELD(1, uint8_t, BuildingId);
};

/// Answered by the march's detail.
struct SLG_队列详情 {
    VESK_MESSAGE(OperationEventCode, SLG_队列详情);
    VESK_FIELD(1, ObjectId, FormationId);
};

/// Answered by the speed-up dialog.
struct SLG_队列加速 {
    VESK_MESSAGE(OperationEventCode, SLG_队列加速);
    VESK_FIELD(1, ObjectId, FormationId);
};

/// An order to a march, such as 返回.
struct SLG_队列_点击菜单 {
    VESK_MESSAGE(OperationEventCode, SLG_队列_点击菜单);
    VESK_FIELD(1, ObjectId, FormationId);
    VESK_FIELD(2, SLGMenuType, Menu);
};

/// Shows the region of a cell.
struct SLG_地块_按坐标查找 {
    VESK_MESSAGE(OperationEventCode, SLG_地块_按坐标查找);
    VESK_FIELD(1, LandVector, Lv);
};

/// What the reports tab asks for, on the main connection; 1 for the strategic map's cities.
struct 攻城战_城池列表 {
    VESK_MESSAGE(OperationEventCode, 攻城战_城池列表);
    VESK_FIELD(1, uint8_t, Kind);
};

struct 攻城战_王城信息 {
    VESK_MESSAGE(OperationEventCode, 攻城战_王城信息);
};

struct 攻城战_历届国王 {
    VESK_MESSAGE(OperationEventCode, 攻城战_历届国王);
};

/// 0 for the faction's members, 1 for the server's top 50.
struct 攻城战_分配官职_人员列表 {
    VESK_MESSAGE(OperationEventCode, 攻城战_分配官职_人员列表);
    VESK_FIELD(1, uint8_t, Source);
};

struct 攻城战_分配官职_确认分配 {
    VESK_MESSAGE(OperationEventCode, 攻城战_分配官职_确认分配);
    VESK_FIELD(1, ObjectId, PlayerId);
    VESK_FIELD(2, uint8_t, PositionId);
};

struct 攻城战_领取工资 {
    VESK_MESSAGE(OperationEventCode, 攻城战_领取工资);
};

}  // namespace request
}  // namespace vesk
