#pragma once

#include "shared/model/positions.h"
#include "shared/protocol/message_contract.h"
#include "shared/protocol/messages/account.h"

// A game master's commands. The server alone decides whether the sender may run them.

namespace vesk {

/// A robot player of the server, as the robot tab lists it.
struct RobotRow {
    VESK_RECORD(RobotRow);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, uint8_t, CharacterId);  ///< a row of the character table
    VESK_FIELD(3, std::string, Name);
    VESK_FIELD(4, int32_t, Level);
    VESK_FIELD(5, int32_t, Power);
    VESK_FIELD(6, bool, Online);
    VESK_FIELD(7, int32_t, PlayerId);
};

namespace push {

struct 管理员_获取在线人数 {
    VESK_MESSAGE(SubEventCode, 管理员_获取在线人数);
    VESK_FIELD(1, int32_t, TotalActor);
    VESK_FIELD(2, int32_t, OnlineActor);
    VESK_FIELD(3, int32_t, OfflineActor);
};

struct 管理员_机器人列表 {
    VESK_MESSAGE(SubEventCode, 管理员_机器人列表);
    /// Absent, the list stays as it is.
    VESK_FIELD(1, std::optional<std::vector<RobotRow>>, Robots);
};

}  // namespace push

namespace request {

struct 管理员_获取在线人数 {
    VESK_MESSAGE(OperationEventCode, 管理员_获取在线人数);
};

/// The server's scheduled jobs, run now, and the test commands on the game master's own character.
struct 管理员_每日凌晨5点 {
    VESK_MESSAGE(OperationEventCode, 管理员_每日凌晨5点);
};
struct 管理员_每日晚上6点 {
    VESK_MESSAGE(OperationEventCode, 管理员_每日晚上6点);
};
struct 管理员_每日晚上10点 {
    VESK_MESSAGE(OperationEventCode, 管理员_每日晚上10点);
};
struct 管理员_周一早晨9点 {
    VESK_MESSAGE(OperationEventCode, 管理员_周一早晨9点);
};
struct 管理员_周日晚上9点 {
    VESK_MESSAGE(OperationEventCode, 管理员_周日晚上9点);
};
struct 管理员_每小时执行 {
    VESK_MESSAGE(OperationEventCode, 管理员_每小时执行);
};
struct 管理员_我要自杀 {
    VESK_MESSAGE(OperationEventCode, 管理员_我要自杀);
};
struct 管理员_角色升级 {
    VESK_MESSAGE(OperationEventCode, 管理员_角色升级);
};
struct 管理员_角色降级 {
    VESK_MESSAGE(OperationEventCode, 管理员_角色降级);
};
struct 福利_抽奖_强制刷新 {
    VESK_MESSAGE(OperationEventCode, 福利_抽奖_强制刷新);
};
struct 福利_签到_测试重置 {
    VESK_MESSAGE(OperationEventCode, 福利_签到_测试重置);
};

/// Lists a server's goods for sale in the name of a group.
struct 管理员_辅助上架 {
    VESK_MESSAGE(OperationEventCode, 管理员_辅助上架);
    VESK_FIELD(1, std::string, ServerName);
    VESK_FIELD(2, std::string, GroupName);
};

/// The player that a moderation command addresses, by number.
struct AdminTarget {
    VESK_RECORD(AdminTarget);
    VESK_FIELD(1, int32_t, PlayerId);
};
struct 管理员_禁言 : AdminTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_禁言, AdminTarget, OperationEventCode::管理员_禁言);
};
struct 管理员_解除禁言 : AdminTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_解除禁言, AdminTarget, OperationEventCode::管理员_解除禁言);
};
struct 管理员_封号 : AdminTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_封号, AdminTarget, OperationEventCode::管理员_封号);
};
struct 管理员_解除封号 : AdminTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_解除封号, AdminTarget, OperationEventCode::管理员_解除封号);
};
struct 管理员_踢人 : AdminTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_踢人, AdminTarget, OperationEventCode::管理员_踢人);
};
struct 管理员_强制解锁战斗 : AdminTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_强制解锁战斗, AdminTarget, OperationEventCode::管理员_强制解锁战斗);
};

struct 管理员_机器人列表 {
    VESK_MESSAGE(OperationEventCode, 管理员_机器人列表);
};
/// Sets the robots walking about the world.
struct 管理员_机器人移动 {
    VESK_MESSAGE(OperationEventCode, 管理员_机器人移动);
};

/// The robot that a robot command addresses.
struct RobotTarget {
    VESK_RECORD(RobotTarget);
    VESK_FIELD(1, ObjectId, RobotId);
};
struct 管理员_机器人附身 : RobotTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_机器人附身, RobotTarget, OperationEventCode::管理员_机器人附身);
};
struct 管理员_机器人上线 : RobotTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_机器人上线, RobotTarget, OperationEventCode::管理员_机器人上线);
};
struct 管理员_机器人下线 : RobotTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_机器人下线, RobotTarget, OperationEventCode::管理员_机器人下线);
};
struct 管理员_机器人组队 : RobotTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_机器人组队, RobotTarget, OperationEventCode::管理员_机器人组队);
};
struct 管理员_机器人离队 : RobotTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_机器人离队, RobotTarget, OperationEventCode::管理员_机器人离队);
};
struct 管理员_机器人参加联赛 : RobotTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_机器人参加联赛, RobotTarget, OperationEventCode::管理员_机器人参加联赛);
};
struct 管理员_机器人退出联赛 : RobotTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_机器人退出联赛, RobotTarget, OperationEventCode::管理员_机器人退出联赛);
};
struct 管理员_机器人通天塔加层 : RobotTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_机器人通天塔加层, RobotTarget, OperationEventCode::管理员_机器人通天塔加层);
};
struct 管理员_机器人通天塔减层 : RobotTarget {
    VESK_DERIVED_MESSAGE_AS(管理员_机器人通天塔减层, RobotTarget, OperationEventCode::管理员_机器人通天塔减层);
};

struct 管理员_发送道具 {
    VESK_MESSAGE(OperationEventCode, 管理员_发送道具);
    VESK_FIELD(1, int32_t, PlayerId);
    VESK_FIELD(2, std::string, PropName);
    VESK_FIELD(3, int32_t, PropAmount);
};

struct 管理员_创建机器人 {
    VESK_MESSAGE(OperationEventCode, 管理员_创建机器人);
    VESK_FIELD(1, std::string, Name);
    VESK_FIELD(2, uint8_t, CharacterId);
};

/// Asks the server to fight a battle of its own making, which the client watches.
struct 管理员_模拟战斗 {
    VESK_MESSAGE(OperationEventCode, 管理员_模拟战斗);
    VESK_FIELD(1, int16_t, BattleId);
};

/// The battle-test scene signs in with its versions alone: it has no account and no character.
struct BattleTestAuth {
    VESK_MESSAGE_FORM(BattleTestAuth, Auth);
    VESK_FIELD(1, int32_t, AppVersion);
    VESK_FIELD(2, int32_t, ClientVersion);
    VESK_FIELD(3, int32_t, AssetVersion);
    VESK_FIELD(4, vesk::ChannelType, ChannelType);
    VESK_FIELD(5, vesk::PublishType, PublishType);
    VESK_FIELD(6, vesk::OsType, OsType);
    VESK_FIELD(7, std::string, DeviceId);
};

/// One walking route from the map's spawn point to a block of the map.
struct 管理员_生成一条路径 {
    VESK_MESSAGE(OperationEventCode, 管理员_生成一条路径);
    VESK_FIELD(1, std::string, Key);  ///< map id, column and row of the block: "3_0_2"
    VESK_FIELD(2, uint8_t, MapId);
    VESK_FIELD(3, ArrayList<Vector>, Points);
};

/// Free-form codes of the game-master panel, which sends the player's id with each: the tables are read again, and
/// the server tells what it has sent of the world's instances.
struct 管理员_刷新配置文件 {
    VESK_MESSAGE(OperationEventCode, 管理员_刷新配置文件);
    VESK_FIELD(1, int32_t, PlayerId);
};
struct 管理员_回收内存 {
    VESK_MESSAGE(OperationEventCode, 管理员_回收内存);
    VESK_FIELD(1, int32_t, PlayerId);
};

}  // namespace request
}  // namespace vesk
