#pragma once

#include "shared/codes/operation_codes.h"
#include "shared/model/factions.h"
#include "shared/protocol/message_contract.h"
#include "shared/protocol/messages/player_menu.h"

// Factions: the list, founding and joining, the members and their posts, the funds, the log and the faction war.

namespace vesk {

/// A member as the member list sends it: keyed by FactionMemberCode, with the name, the minutes offline and the
/// national office as text, none of which the stored member has.
struct FactionMemberRow {
    VESK_RECORD(FactionMemberRow);
    VESK_FIELD(0, ObjectId, Id);
    VESK_FIELD(2, FactionRoleType, Role);
    VESK_FIELD(5, int32_t, TotalScore);
    VESK_FIELD(11, std::string, PlayerName);
    VESK_FIELD(12, uint8_t, Level);
    VESK_FIELD(13, RaceTypeCode, Race);
    VESK_FIELD(14, int16_t, OfflineMinutes);  ///< 0 while online
    VESK_FIELD(15, int32_t, KingBattleScore);
    VESK_FIELD(16, uint8_t, Stage);
    VESK_FIELD(18, int32_t, Power);
    VESK_FIELD(19, std::string, NationPosition);
    VESK_FIELD(21, std::string, ServerName);
};

/// More lines than the faction war's rankings show are not read.
using FactionWarFactions = AtMost<FactionBattleRankContract, 200>;
using FactionWarMembers = AtMost<FactionMemberRankContract, 200>;
/// The log's lines are text, which a list would otherwise read whole.
using FactionLogEntries = AtMost<std::string, 500>;

namespace push {

struct 帮派_帮派列表 {
    VESK_MESSAGE(SubEventCode, 帮派_帮派列表);
    VESK_FIELD(1, std::vector<FactionEntity>, Factions);
};

struct 帮派_成员列表 {
    VESK_MESSAGE(SubEventCode, 帮派_成员列表);
    VESK_FIELD(1, std::vector<FactionMemberRow>, Members);
    VESK_FIELD(2, FactionNationType, Nation);
};

/// The viewer's own faction and place in it. Without a faction, key 1 is absent.
struct 帮派_内政面板 {
    VESK_MESSAGE(SubEventCode, 帮派_内政面板);
    VESK_FIELD(1, std::optional<FactionEntity>, Faction);
    VESK_FIELD(2, FactionRoleType, MyRole);
    VESK_FIELD(3, DateTime, MyCreatedAt);
    VESK_FIELD(4, int32_t, MyContribution);
};

/// What the faction's settings stand at, and what the viewer may do with them.
struct 帮派_帮派详情 {
    VESK_MESSAGE(SubEventCode, 帮派_帮派详情);
    VESK_FIELD(1, std::string, Name);
    VESK_FIELD(2, std::string, Announcement);
    VESK_FIELD(3, FactionRoleType, MyRole);
};

struct 帮派_申请列表 {
    VESK_MESSAGE(SubEventCode, 帮派_申请列表);
    VESK_FIELD(1, std::vector<FactionCandidate>, Candidates);
};

/// The menu of a faction member.
struct 帮派_成员详情 : PlayerCard {
    VESK_DERIVED_MESSAGE_AS(帮派_成员详情, PlayerCard, SubEventCode::帮派_成员详情);
};

struct 帮派_推送帮战排名 {
    VESK_MESSAGE(SubEventCode, 帮派_推送帮战排名);
    VESK_FIELD(1, FactionWarFactions, Factions);
    VESK_FIELD(2, FactionWarMembers, Members);
    VESK_FIELD(3, int64_t, MyScore);
    VESK_FIELD(4, int32_t, LeftSeconds);
};

struct 帮派_事件记录 {
    VESK_MESSAGE(SubEventCode, 帮派_事件记录);
    VESK_FIELD(1, FactionLogEntries, Entries);
};

}  // namespace push

namespace request {

struct 帮派_帮派列表 {
    VESK_MESSAGE(OperationEventCode, 帮派_帮派列表);
};

struct 帮派_申请入帮 {
    VESK_MESSAGE(OperationEventCode, 帮派_申请入帮);
    VESK_FIELD(1, ObjectId, FactionId);
};

struct 帮派_一键申请 {
    VESK_MESSAGE(OperationEventCode, 帮派_一键申请);
};

struct 帮派_创建帮派 {
    VESK_MESSAGE(OperationEventCode, 帮派_创建帮派);
    VESK_FIELD(1, std::string, Name);
    VESK_FIELD(2, bool, UseGold);  ///< else crystal
};

struct 帮派_帮派详情 {
    VESK_MESSAGE(OperationEventCode, 帮派_帮派详情);
};

/// An empty text leaves its setting as it is.
struct 帮派_帮派设置 {
    VESK_MESSAGE(OperationEventCode, 帮派_帮派设置);
    VESK_FIELD(1, std::string, Name);
    VESK_FIELD(2, std::string, Announcement);
};

struct 帮派_捐献资金 {
    VESK_MESSAGE(OperationEventCode, 帮派_捐献资金);
    VESK_FIELD(1, int32_t, Gold);
    VESK_FIELD(2, int32_t, Crystal);
};

struct 帮派_内政面板 {
    VESK_MESSAGE(OperationEventCode, 帮派_内政面板);
};

struct 帮派_退出帮派 {
    VESK_MESSAGE(OperationEventCode, 帮派_退出帮派);
};

struct 帮派_成员列表 {
    VESK_MESSAGE(OperationEventCode, 帮派_成员列表);
};

struct 帮派_成员详情 {
    VESK_MESSAGE(OperationEventCode, 帮派_成员详情);
    VESK_FIELD(1, ObjectId, MemberId);
};

struct 帮派_申请列表 {
    VESK_MESSAGE(OperationEventCode, 帮派_申请列表);
};

struct 帮派_帮主同意入帮 {
    VESK_MESSAGE(OperationEventCode, 帮派_帮主同意入帮);
    VESK_FIELD(1, ObjectId, CandidateId);
    VESK_FIELD(2, bool, Accept);
};

// The offers of a member's menu, which names them by `OperationMenuCode`. Each carries the member.

struct 帮派_踢出成员 {
    VESK_MESSAGE(OperationEventCode, 帮派_踢出成员);
    VESK_FIELD(1, ObjectId, MemberId);
};

struct 帮派_设为帮主 {
    VESK_MESSAGE(OperationEventCode, 帮派_设为帮主);
    VESK_FIELD(1, ObjectId, MemberId);
};

struct 帮派_设为副帮主 {
    VESK_MESSAGE(OperationEventCode, 帮派_设为副帮主);
    VESK_FIELD(1, ObjectId, MemberId);
};

struct 帮派_设为精英 {
    VESK_MESSAGE(OperationEventCode, 帮派_设为精英);
    VESK_FIELD(1, ObjectId, MemberId);
};

struct 帮派_设为帮派成员 {
    VESK_MESSAGE(OperationEventCode, 帮派_设为帮派成员);
    VESK_FIELD(1, ObjectId, MemberId);
};

struct 帮派_打开帮战界面 {
    VESK_MESSAGE(OperationEventCode, 帮派_打开帮战界面);
};

struct 帮派_关闭帮战界面 {
    VESK_MESSAGE(OperationEventCode, 帮派_关闭帮战界面);
};

struct 帮派_帮战挑战 {
    VESK_MESSAGE(OperationEventCode, 帮派_帮战挑战);
};

}  // namespace request
}  // namespace vesk
