/*
 * Declares both directions of the city war's traffic: pushes tell the client what stands, requests
 * carry the player's orders. Push and request live in separate namespaces, so 皇城争夺战_队伍详情 can name
 * both a question and its data. The records come from shared/model/imperial_war.h; only the event
 * codes and the shape around the records are set here. Lists start from a full refresh and are
 * then kept current by single-record pushes keyed by march id.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/model/imperial_war.h"
#include "shared/protocol/message_contract.h"

// The war for the imperial city, on the main connection: its troops, the faction's rally, the holders' ranking and
// the battle reports; and the palace challenge.

namespace vesk {
namespace push {

/// The holder of the city and the factions by holding time.
struct 皇城争夺战_刷新长安 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_刷新长安);
    VESK_FIELD(1, ObjectId, CityId);
    VESK_FIELD(2, std::string, FactionName);  ///< empty: nobody holds it
    // A plain vector, so an empty ranking and a missing one look alike to a handler, unlike the
    // optional lists below.
    VESK_FIELD(3, std::vector<KingRankItemContract>, Ranks);
};

struct 皇城争夺战_战报列表 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_战报列表);
    // Optional: a handler has to test it before reading, and an absent list is a different state
    // from an empty one.
    VESK_FIELD(1, std::optional<std::vector<KingBattleLogContract>>, Logs);
};
// The report is the base class, so its fields are the push's own; a field added here would share
// the key space of KingBattleLogContract, as 角色_详情 does with its keys 13 and 16 over PlayerDetail.
struct 皇城争夺战_添加战报 : KingBattleLogContract {
    VESK_DERIVED_MESSAGE_AS(皇城争夺战_添加战报, KingBattleLogContract, SubEventCode::皇城争夺战_添加战报);
};

// The five troop lists: a full refresh under key 1, an add and an update that are the record, a delete by id.
struct 皇城争夺战_防守列表_全量刷新 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_防守列表_全量刷新);
    VESK_FIELD(1, std::optional<std::vector<KingBattleMarchContract>>, Marches);
};
struct 皇城争夺战_防守列表_添加 : KingBattleMarchContract {
    VESK_DERIVED_MESSAGE_AS(皇城争夺战_防守列表_添加, KingBattleMarchContract, SubEventCode::皇城争夺战_防守列表_添加);
};
struct 皇城争夺战_防守列表_删除 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_防守列表_删除);
    // Test for a value first; without one there is no troop to remove.
    VESK_FIELD(1, std::optional<ObjectId>, MarchId);
};
// Has the same fields as the add; only the event code tells the two apart.
struct 皇城争夺战_防守列表_更新 : KingBattleMarchContract {
    VESK_DERIVED_MESSAGE_AS(皇城争夺战_防守列表_更新, KingBattleMarchContract, SubEventCode::皇城争夺战_防守列表_更新);
};

// The attackers are split by state into three lists, each with four codes of its own. No push
// names two lists, so a troop's change of state has to be told through the messages of each list
// concerned.
struct 皇城争夺战_进攻_进攻中_全量刷新 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_进攻_进攻中_全量刷新);
    VESK_FIELD(1, std::optional<std::vector<KingBattleMarchContract>>, Marches);
};
struct 皇城争夺战_进攻_进攻中_添加 : KingBattleMarchContract {
    VESK_DERIVED_MESSAGE_AS(皇城争夺战_进攻_进攻中_添加, KingBattleMarchContract,
                            SubEventCode::皇城争夺战_进攻_进攻中_添加);
};
struct 皇城争夺战_进攻_进攻中_删除 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_进攻_进攻中_删除);
    VESK_FIELD(1, std::optional<ObjectId>, MarchId);
};
struct 皇城争夺战_进攻_进攻中_更新 : KingBattleMarchContract {
    VESK_DERIVED_MESSAGE_AS(皇城争夺战_进攻_进攻中_更新, KingBattleMarchContract,
                            SubEventCode::皇城争夺战_进攻_进攻中_更新);
};

struct 皇城争夺战_进攻_等待中_全量刷新 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_进攻_等待中_全量刷新);
    VESK_FIELD(1, std::optional<std::vector<KingBattleMarchContract>>, Marches);
};
struct 皇城争夺战_进攻_等待中_添加 : KingBattleMarchContract {
    VESK_DERIVED_MESSAGE_AS(皇城争夺战_进攻_等待中_添加, KingBattleMarchContract,
                            SubEventCode::皇城争夺战_进攻_等待中_添加);
};
struct 皇城争夺战_进攻_等待中_删除 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_进攻_等待中_删除);
    VESK_FIELD(1, std::optional<ObjectId>, MarchId);
};
struct 皇城争夺战_进攻_等待中_更新 : KingBattleMarchContract {
    VESK_DERIVED_MESSAGE_AS(皇城争夺战_进攻_等待中_更新, KingBattleMarchContract,
                            SubEventCode::皇城争夺战_进攻_等待中_更新);
};

struct 皇城争夺战_进攻_行军中_全量刷新 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_进攻_行军中_全量刷新);
    VESK_FIELD(1, std::optional<std::vector<KingBattleMarchContract>>, Marches);
};
struct 皇城争夺战_进攻_行军中_添加 : KingBattleMarchContract {
    VESK_DERIVED_MESSAGE_AS(皇城争夺战_进攻_行军中_添加, KingBattleMarchContract,
                            SubEventCode::皇城争夺战_进攻_行军中_添加);
};
struct 皇城争夺战_进攻_行军中_删除 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_进攻_行军中_删除);
    VESK_FIELD(1, std::optional<ObjectId>, MarchId);
};
struct 皇城争夺战_进攻_行军中_更新 : KingBattleMarchContract {
    VESK_DERIVED_MESSAGE_AS(皇城争夺战_进攻_行军中_更新, KingBattleMarchContract,
                            SubEventCode::皇城争夺战_进攻_行军中_更新);
};

struct 皇城争夺战_我的部队_全量刷新 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_我的部队_全量刷新);
    VESK_FIELD(1, std::optional<std::vector<KingBattleMarchContract>>, Marches);
};
struct 皇城争夺战_我的部队_添加 : KingBattleMarchContract {
    VESK_DERIVED_MESSAGE_AS(皇城争夺战_我的部队_添加, KingBattleMarchContract, SubEventCode::皇城争夺战_我的部队_添加);
};
struct 皇城争夺战_我的部队_删除 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_我的部队_删除);
    VESK_FIELD(1, std::optional<ObjectId>, MarchId);
};
struct 皇城争夺战_我的部队_更新 : KingBattleMarchContract {
    VESK_DERIVED_MESSAGE_AS(皇城争夺战_我的部队_更新, KingBattleMarchContract, SubEventCode::皇城争夺战_我的部队_更新);
};

/// The generals of the troop last opened.
struct 皇城争夺战_队伍详情 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_队伍详情);
    // Carries no march id, so the client itself has to remember which troop it asked about.
    VESK_FIELD(1, std::optional<std::vector<KingBattleAnimalContract>>, Generals);
};
/// The player's free generals, for the picker.
struct 皇城争夺战_可用武将列表 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_可用武将列表);
    VESK_FIELD(1, std::optional<std::vector<KingBattleAnimalContract>>, Generals);
};

/// The faction's rally and its troops.
struct 皇城争夺战_帮派集结_全量刷新 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_帮派集结_全量刷新);
    // Rally and Marches are optional independently of each other; a handler must cope with either
    // one alone.
    VESK_FIELD(1, std::optional<KingBattleMarchContract>, Rally);
    VESK_FIELD(2, std::optional<std::vector<KingBattleMarchContract>>, Marches);
};
// Has no id: it can only mean the one rally that the client holds.
struct 皇城争夺战_帮派集结_取消集结 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_帮派集结_取消集结);
};
// Troops on their way to the rally, and those that are there: both go into the rally's one list.
struct 皇城争夺战_集结行军队列_添加 : KingBattleMarchContract {
    VESK_DERIVED_MESSAGE_AS(皇城争夺战_集结行军队列_添加, KingBattleMarchContract,
                            SubEventCode::皇城争夺战_集结行军队列_添加);
};
// Each of the two rally groups has just an add and a delete, with no update as the five troop
// lists have.
struct 皇城争夺战_集结行军队列_删除 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_集结行军队列_删除);
    VESK_FIELD(1, std::optional<ObjectId>, MarchId);
};
struct 皇城争夺战_集结目的地_添加 : KingBattleMarchContract {
    VESK_DERIVED_MESSAGE_AS(皇城争夺战_集结目的地_添加, KingBattleMarchContract,
                            SubEventCode::皇城争夺战_集结目的地_添加);
};
// Order matters in the shared list: if troops are matched by id alone, a 集结行军队列 delete handled
// after this group's add for the same troop would remove the arrived one.
struct 皇城争夺战_集结目的地_删除 {
    VESK_MESSAGE(SubEventCode, 皇城争夺战_集结目的地_删除);
    VESK_FIELD(1, std::optional<ObjectId>, MarchId);
};

}  // namespace push

namespace request {

struct 皇城争夺战_打开首页 {
    VESK_MESSAGE(OperationEventCode, 皇城争夺战_打开首页);
};
struct 皇城争夺战_关闭首页 {
    VESK_MESSAGE(OperationEventCode, 皇城争夺战_关闭首页);
};
struct 皇城争夺战_打开战报 {
    VESK_MESSAGE(OperationEventCode, 皇城争夺战_打开战报);
};
struct 皇城争夺战_打开我的武将 {
    VESK_MESSAGE(OperationEventCode, 皇城争夺战_打开我的武将);
};

struct 皇城争夺战_发起进攻 {
    VESK_MESSAGE(OperationEventCode, 皇城争夺战_发起进攻);
    // Names generals only; the target follows from the operation code, whereas SLG_出征 has to send
    // a target and a soldier count too.
    VESK_FIELD(1, ArrayList<ObjectId>, Generals);
};
struct 皇城争夺战_获取可用武将 {
    VESK_MESSAGE(OperationEventCode, 皇城争夺战_获取可用武将);
};
// Takes no generals; they are sent with 皇城争夺战_加入集结.
struct 皇城争夺战_发起集结 {
    VESK_MESSAGE(OperationEventCode, 皇城争夺战_发起集结);
};
struct 皇城争夺战_加入集结 {
    VESK_MESSAGE(OperationEventCode, 皇城争夺战_加入集结);
    // No rally id goes along, which works only while there is a single rally to join.
    VESK_FIELD(1, ArrayList<ObjectId>, Generals);
};
struct 皇城争夺战_取消集结 {
    VESK_MESSAGE(OperationEventCode, 皇城争夺战_取消集结);
};
// Speeds up the rally as a whole, hence no id; a single troop is sped up by 皇城争夺战_加速军队 with its
// MarchId.
struct 皇城争夺战_加速集结 {
    VESK_MESSAGE(OperationEventCode, 皇城争夺战_加速集结);
};

// A troop's orders.
struct 皇城争夺战_加速军队 {
    VESK_MESSAGE(OperationEventCode, 皇城争夺战_加速军队);
    VESK_FIELD(1, ObjectId, MarchId);
};
struct 皇城争夺战_撤退 {
    VESK_MESSAGE(OperationEventCode, 皇城争夺战_撤退);
    VESK_FIELD(1, ObjectId, MarchId);
};
struct 皇城争夺战_队伍详情 {
    VESK_MESSAGE(OperationEventCode, 皇城争夺战_队伍详情);
    VESK_FIELD(1, ObjectId, MarchId);
};

/// Challenges a player's palace with an amount of gold.
struct 发起皇宫挑战 {
    VESK_MESSAGE(OperationEventCode, 发起皇宫挑战);
    // An int32 like the player number in 管理员_黄巾贼攻击, not the ObjectId that 攻城战_分配官职_确认分配 sends
    // under the same field name.
    VESK_FIELD(1, int32_t, PlayerId);
    VESK_FIELD(2, int32_t, GoldAmount);
};

}  // namespace request
}  // namespace vesk
