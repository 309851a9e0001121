#pragma once

#include "shared/codes/character_codes.h"
#include "shared/codes/operation_codes.h"
#include "shared/model/object_id.h"
#include "shared/protocol/message_contract.h"

// A party of players, and the phantoms that the server may place in it. The server owns it: every change comes back as
// the whole team.

namespace vesk {

/// One member of the player's team.
struct TeamMemberRow {
    VESK_RECORD(TeamMemberRow);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, ModelId);
    VESK_FIELD(3, uint8_t, Level);
    VESK_FIELD(4, std::string, Name);
    VESK_FIELD(5, std::string, Title);
    VESK_FIELD(6, RaceTypeCode, Race);
    /// `Mirror` for a phantom.
    VESK_FIELD(7, MmoTypeCode, MmoType);
    VESK_FIELD(8, uint8_t, VipLevel);
    VESK_FIELD(9, std::string, VipName);
};

/// A player who asked to join the team.
struct TeamApplicantRow {
    VESK_RECORD(TeamApplicantRow);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, std::string, Name);
    VESK_FIELD(3, int32_t, Level);
    /// A row of the character table.
    VESK_FIELD(4, uint8_t, CharacterId);
    VESK_FIELD(8, uint8_t, VipLevel);
    VESK_FIELD(9, std::string, VipName);
};

namespace push {

/// The whole team, after any change. The client never asks for it.
struct 队伍_全队信息 {
    VESK_MESSAGE(SubEventCode, 队伍_全队信息);
    VESK_FIELD(1, ObjectId, LeaderId);
    VESK_FIELD(2, bool, Matching);
    VESK_FIELD(3, std::vector<TeamMemberRow>, Members);
};

struct 队伍_队员升级 {
    VESK_MESSAGE(SubEventCode, 队伍_队员升级);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int32_t, Level);
};

/// The player is no longer in a team.
struct 队伍_离开 {
    VESK_MESSAGE(SubEventCode, 队伍_离开);
};

struct 队伍_停止匹配 {
    VESK_MESSAGE(SubEventCode, 队伍_停止匹配);
};

struct 队伍_获取申请列表 {
    VESK_MESSAGE(SubEventCode, 队伍_获取申请列表);
    VESK_FIELD(1, std::vector<TeamApplicantRow>, Applicants);
};

/// The menu of a team member: the keys of the other player menus, but for key 3, a model.
struct 队伍_队员详情 {
    VESK_MESSAGE(SubEventCode, 队伍_队员详情);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int32_t, Number);
    VESK_FIELD(3, int16_t, ModelId);
    VESK_FIELD(4, std::string, Name);
    VESK_FIELD(5, std::string, Faction);
    VESK_FIELD(6, std::vector<OperationMenuCode>, Actions);
};

}  // namespace push

namespace request {

struct 队伍_创建 {
    VESK_MESSAGE(OperationEventCode, 队伍_创建);
};

/// The leave button sends it bare; the member menu's 离开队伍 names the player, as every menu entry names its target.
struct 队伍_离开 {
    VESK_MESSAGE(OperationEventCode, 队伍_离开);
    VESK_FIELD(1, std::optional<ObjectId>, Id);
};

struct 队伍_踢出 {
    VESK_MESSAGE(OperationEventCode, 队伍_踢出);
    VESK_FIELD(1, ObjectId, Id);
};

struct 队伍_获取申请列表 {
    VESK_MESSAGE(OperationEventCode, 队伍_获取申请列表);
};

struct 队伍_同意申请 {
    VESK_MESSAGE(OperationEventCode, 队伍_同意申请);
    VESK_FIELD(1, ObjectId, Id);
};

struct 队伍_清空申请列表 {
    VESK_MESSAGE(OperationEventCode, 队伍_清空申请列表);
};

struct 队伍_移交队长 {
    VESK_MESSAGE(OperationEventCode, 队伍_移交队长);
    VESK_FIELD(1, ObjectId, Id);
};

struct 队伍_开始匹配 {
    VESK_MESSAGE(OperationEventCode, 队伍_开始匹配);
};

struct 队伍_停止匹配 {
    VESK_MESSAGE(OperationEventCode, 队伍_停止匹配);
};

struct 队伍_队员详情 {
    VESK_MESSAGE(OperationEventCode, 队伍_队员详情);
    VESK_FIELD(1, ObjectId, Id);
};

}  // namespace request
}  // namespace vesk
