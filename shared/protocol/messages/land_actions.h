#pragma once

#include "shared/codes/codes.h"
#include "shared/model/land.h"
#include "shared/protocol/message_contract.h"
#include "shared/protocol/messages/land.h"

// The strategic map's pop-ups: a tile's actions, sending a march, a march's detail and speed-up, a castle building, the
// march reports and the two searches.

namespace vesk {

/// A general that may march, as the march setup lists it.
struct MarchGeneral {
    VESK_RECORD(MarchGeneral);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, AnimalTypeId);
    VESK_FIELD(3, int32_t, Power);
    VESK_FIELD(4, std::string, Name);
    VESK_FIELD(5, bool, Busy);  ///< already on another march
    VESK_FIELD(6, int32_t, Level);
};

/// A general of a march on its way.
struct MarchDetailGeneral {
    VESK_RECORD(MarchDetailGeneral);
    VESK_FIELD(1, int16_t, AnimalTypeId);
    VESK_FIELD(2, std::string, Name);
    VESK_FIELD(3, int32_t, Power);
};

namespace push {

/// A tile and the actions the server allows on it.
struct SLG_地块详情 {
    VESK_MESSAGE(SubEventCode, SLG_地块详情);
    VESK_FIELD(1, std::optional<LandInfo>, Land);
    VESK_FIELD(2, std::vector<SLGMenuType>, Menu);
    VESK_FIELD(3, int32_t, MarchSecond);
};

/// Opens the march setup for a target.
struct SLG_出征设置 {
    VESK_MESSAGE(SubEventCode, SLG_出征设置);
    VESK_FIELD(1, LandVector, Target);
    VESK_FIELD(2, int32_t, MarchSecond);
    VESK_FIELD(3, vesk::FormationAction, FormationAction);
    VESK_FIELD(4, std::vector<MarchGeneral>, Generals);
    VESK_FIELD(5, int32_t, MaxSoldier);
    VESK_FIELD(7, std::string, TargetName);
    VESK_FIELD(8, std::string, TargetFactionShortName);
};

struct SLG_队列详情 {
    VESK_MESSAGE(SubEventCode, SLG_队列详情);
    VESK_FIELD(1, std::optional<FormationFullInfo>, Formation);
    VESK_FIELD(2, std::vector<MarchDetailGeneral>, Generals);
};

struct SLG_队列加速 {
    VESK_MESSAGE(SubEventCode, SLG_队列加速);
    VESK_FIELD(1, ObjectId, FormationId);
    VESK_FIELD(2, int32_t, RemainSecond);
};

/// The building pushes carry the building as their whole table (its updates are the home screen's too).
struct SLG_建筑物详情 : BuildingInfo {
    VESK_DERIVED_MESSAGE_AS(SLG_建筑物详情, BuildingInfo, SubEventCode::SLG_建筑物详情);
};
struct SLG_建筑物升级需求 : BuildingInfo {
    VESK_DERIVED_MESSAGE_AS(SLG_建筑物升级需求, BuildingInfo, SubEventCode::SLG_建筑物升级需求);
};

struct SLG_战报_列表 {
    VESK_MESSAGE(SubEventCode, SLG_战报_列表);
    VESK_FIELD(1, vesk::FormationAction, FormationAction);
    VESK_FIELD(2, std::vector<SLGFormationLogInfo>, Logs);
};

struct SLG_战报_详情 {
    VESK_MESSAGE(SubEventCode, SLG_战报_详情);
    VESK_FIELD(1, std::optional<SLGFormationLogInfo>, Log);
    VESK_FIELD(2, std::optional<SLGBattleLogItemInfo>, Attacker);
    VESK_FIELD(3, std::optional<SLGBattleLogItemInfo>, Defender);
    VESK_FIELD(6, ObjectId, BattleId);  ///< empty when nothing was fought
};

struct SLG_战报_增加 {
    VESK_MESSAGE(SubEventCode, SLG_战报_增加);
};
struct SLG_战报_删除 {
    VESK_MESSAGE(SubEventCode, SLG_战报_删除);
};

}  // namespace push

namespace request {

struct SLG_出征 {
    VESK_MESSAGE(OperationEventCode, SLG_出征);
    VESK_FIELD(1, LandVector, Target);
    VESK_FIELD(2, vesk::FormationAction, FormationAction);
    VESK_FIELD(3, ArrayList<ObjectId>, Generals);
    VESK_FIELD(4, int32_t, Soldiers);
};

struct SLG_队列_元宝加速 {
    VESK_MESSAGE(OperationEventCode, SLG_队列_元宝加速);
    VESK_FIELD(1, ObjectId, FormationId);
};

struct SLG_搜索资源 {
    VESK_MESSAGE(OperationEventCode, SLG_搜索资源);
    VESK_FIELD(1, SLGResourceType, ResourceType);
};

struct SLG_建筑物升级需求 {
    VESK_MESSAGE(OperationEventCode, SLG_建筑物升级需求);
    VESK_FIELD(1, uint8_t, BuildingId);
};
struct SLG_建筑物正常升级 {
    VESK_MESSAGE(OperationEventCode, SLG_建筑物正常升级);
    VESK_FIELD(1, uint8_t, BuildingId);
};
struct SLG_建筑物立即完成升级 {
    VESK_MESSAGE(OperationEventCode, SLG_建筑物立即完成升级);
    VESK_FIELD(1, uint8_t, BuildingId);
};
struct SLG_建筑物生产 {
    VESK_MESSAGE(OperationEventCode, SLG_建筑物生产);
    VESK_FIELD(1, uint8_t, BuildingId);
};
struct SLG_建筑物加速完成 {
    VESK_MESSAGE(OperationEventCode, SLG_建筑物加速完成);
    VESK_FIELD(1, uint8_t, BuildingId);
};
struct SLG_建筑物加速1小时 {
    VESK_MESSAGE(OperationEventCode, SLG_建筑物加速1小时);
    VESK_FIELD(1, uint8_t, BuildingId);
};
struct SLG_建筑物领取产物 {
    VESK_MESSAGE(OperationEventCode, SLG_建筑物领取产物);
    VESK_FIELD(1, uint8_t, BuildingId);
};

struct SLG_战报_列表 {
    VESK_MESSAGE(OperationEventCode, SLG_战报_列表);
    VESK_FIELD(1, vesk::FormationAction, FormationAction);
};
struct SLG_战报_详情 {
    VESK_MESSAGE(OperationEventCode, SLG_战报_详情);
    VESK_FIELD(1, ObjectId, Id);
};

/// A game master sends a band of Yellow Turbans against a player's castle, from the panel's free-form request.
struct 管理员_黄巾贼攻击 {
    VESK_MESSAGE(OperationEventCode, 管理员_黄巾贼攻击);
    VESK_FIELD(1, int32_t, PlayerId);  ///< the player number
};

}  // namespace request

}  // namespace vesk
