#pragma once

#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"

// Rewards claimed one by one once a target is reached (level gifts, online time, the cheque pack), the official
// positions and gift codes.

namespace vesk {

/// A gift for a level, with its items.
struct LevelGiftRow {
    VESK_RECORD(LevelGiftRow);
    VESK_FIELD(1, int16_t, AwardId);
    VESK_FIELD(2, std::string, Name);
    VESK_FIELD(3, bool, Received);
    VESK_FIELD(4, std::vector<IntIntItem>, Props);  ///< item ids and amounts
};

/// A reward for online time or for a tier of money paid, with its items as the server writes them.
struct TargetRewardRow {
    VESK_RECORD(TargetRewardRow);
    VESK_FIELD(1, int16_t, Target);  ///< minutes online, or the tier of 10 yuan
    VESK_FIELD(2, std::string, Props);
    VESK_FIELD(3, bool, Received);
};

namespace push {

struct 等级礼包_列表 {
    VESK_MESSAGE(SubEventCode, 等级礼包_列表);
    VESK_FIELD(1, std::vector<LevelGiftRow>, Gifts);
};

struct 等级礼包_领取 {
    VESK_MESSAGE(SubEventCode, 等级礼包_领取);
    VESK_FIELD(1, int16_t, AwardId);
};

struct 在线领奖_列表 {
    VESK_MESSAGE(SubEventCode, 在线领奖_列表);
    VESK_FIELD(1, std::vector<TargetRewardRow>, Rewards);
    VESK_FIELD(2, int16_t, Current);  ///< minutes online
};

/// The cheque pack's list comes under the same code.
struct 支票礼包_列表 {
    VESK_MESSAGE_FORM(支票礼包_列表, 在线领奖_列表);
    VESK_FIELD(1, std::vector<TargetRewardRow>, Rewards);
    VESK_FIELD(2, int16_t, Unused);
    VESK_FIELD(3, int32_t, Paid);  ///< in fen
};

struct 在线领奖_领取 {
    VESK_MESSAGE(SubEventCode, 在线领奖_领取);
    VESK_FIELD(1, int16_t, Target);
};

/// The cheque pack's claim comes under the same code, with a wider target (the tier times 10).
struct 支票礼包_领取 {
    VESK_MESSAGE_FORM(支票礼包_领取, 在线领奖_领取);
    VESK_FIELD(1, int32_t, Target);
};

/// The player's official position and the progress towards the next.
struct 官职信息 {
    VESK_MESSAGE(SubEventCode, 官职信息);
    VESK_FIELD(1, uint8_t, Level);
    VESK_FIELD(2, std::string, Name);
    VESK_FIELD(3, std::string, Desc);
    VESK_FIELD(4, int32_t, Progress);
    VESK_FIELD(5, int32_t, Needed);
};

}  // namespace push

namespace request {

struct 等级礼包_列表 {
    VESK_MESSAGE(OperationEventCode, 等级礼包_列表);
};

struct 等级礼包_领取 {
    VESK_MESSAGE(OperationEventCode, 等级礼包_领取);
    VESK_FIELD(1, int16_t, AwardId);
};

struct 在线领奖_列表 {
    VESK_MESSAGE(OperationEventCode, 在线领奖_列表);
};

struct 在线领奖_领取 {
    VESK_MESSAGE(OperationEventCode, 在线领奖_领取);
    VESK_FIELD(1, int16_t, Target);
};

struct 支票礼包_列表 {
    VESK_MESSAGE(OperationEventCode, 支票礼包_列表);
};

/// The target goes twice, narrow and wide.
struct 支票礼包_领取 {
    VESK_MESSAGE(OperationEventCode, 支票礼包_领取);
    VESK_FIELD(1, int16_t, Target);
    VESK_FIELD(2, int32_t, WideTarget);
};

struct 官职_查看下一级 {
    VESK_MESSAGE(OperationEventCode, 官职_查看下一级);
};

struct VIP_当前官职信息 {
    VESK_MESSAGE(OperationEventCode, VIP_当前官职信息);
};

/// The code as it was typed.
struct 礼包码_兑换 {
    VESK_MESSAGE(OperationEventCode, 礼包码_兑换);
    VESK_FIELD(1, std::string, Code);
};

}  // namespace request
}  // namespace vesk
