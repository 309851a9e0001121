/*
 * Declares the messages by which a client lists dungeons, opens one's detail, and starts or sweeps
 * it, plus the offline-time pair and the main city's ready signal. The `ActivityType` of a list
 * row is what the later requests send back to name that dungeon. Pushes are keyed by
 * `SubEventCode`, requests by `OperationEventCode`.
 */
#pragma once

#include "shared/codes/activity_codes.h"
#include "shared/protocol/message_contract.h"

// The dungeons of the upright game, and its main city.

namespace vesk {

/// One dungeon of the list, named by its activity type.
struct DungeonRow {
    VESK_RECORD(DungeonRow);
    // The keys skip 2, 3 and 5; a field keeps its number whatever its place here.
    VESK_FIELD(1, uint8_t, ActivityType);
    VESK_FIELD(4, bool, Available);
    VESK_FIELD(6, std::string, Tag);
    VESK_FIELD(7, std::string, Name);
    VESK_FIELD(8, std::string, ShortDesc);
};

namespace push {

struct 竖版_发送副本列表 {
    VESK_MESSAGE(SubEventCode, 竖版_发送副本列表);
    VESK_FIELD(1, std::vector<DungeonRow>, Dungeons);
};

// Carries no `ActivityType`, so the receiver must remember which dungeon it asked about.
struct 竖版_发送副本详情 {
    VESK_MESSAGE(SubEventCode, 竖版_发送副本详情);
    VESK_FIELD(1, std::string, Name);
    VESK_FIELD(2, std::string, Content);
    VESK_FIELD(3, int16_t, ModelId);
    VESK_FIELD(4, std::string, EnemyName);
    VESK_FIELD(11, bool, ShowHard1);
    VESK_FIELD(12, bool, ShowHard2);
    VESK_FIELD(13, bool, ShowFast);
    VESK_FIELD(14, std::string, Tag1);
    VESK_FIELD(15, std::string, Tag2);
};

struct 角色_离线时长 {
    VESK_MESSAGE(SubEventCode, 角色_离线时长);
    VESK_FIELD(1, int32_t, Seconds);
    VESK_FIELD(2, int32_t, MaxSeconds);
};

}  // namespace push

namespace request {

struct 竖版_获取副本列表 {
    VESK_MESSAGE(OperationEventCode, 竖版_获取副本列表);
};

struct 竖版_获取副本详情 {
    VESK_MESSAGE(OperationEventCode, 竖版_获取副本详情);
    VESK_FIELD(1, uint8_t, ActivityType);
};

struct 竖版_开始挑战副本 {
    VESK_MESSAGE(OperationEventCode, 竖版_开始挑战副本);
    VESK_FIELD(1, uint8_t, ActivityType);
    VESK_FIELD(2, ActivityDifficultyType, HardType);
};

// Same keys as the challenge request; only the event code tells them apart.
struct 活动_扫荡 {
    VESK_MESSAGE(OperationEventCode, 活动_扫荡);
    VESK_FIELD(1, uint8_t, ActivityType);
    VESK_FIELD(2, ActivityDifficultyType, HardType);
};

struct 主城就绪 {
    VESK_MESSAGE(OperationEventCode, 主城就绪);
};

// Sends neither seconds nor an amount to claim.
struct 福利_领取离线时长奖励 {
    VESK_MESSAGE(OperationEventCode, 福利_领取离线时长奖励);
};

}  // namespace request
}  // namespace vesk
