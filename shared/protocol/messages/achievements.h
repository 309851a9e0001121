#pragma once

#include "shared/meta/contracts.h"
#include "shared/protocol/message_contract.h"

// The achievement panel: the player's current achievements and the score they earned.

namespace vesk {
namespace push {

struct 成就_最近成就 {
    VESK_MESSAGE(SubEventCode, 成就_最近成就);
    VESK_FIELD(1, std::vector<AchievementItemContract>, Items);
    VESK_FIELD(2, int32_t, Score);
};

struct 成就_删除 {
    VESK_MESSAGE(SubEventCode, 成就_删除);
    VESK_FIELD(1, int32_t, Id);
};

/// The next achievement of a category, in place of the one before.
struct 成就_添加 {
    VESK_MESSAGE(SubEventCode, 成就_添加);
    VESK_FIELD(1, int32_t, Id);
    VESK_FIELD(2, std::string, Desc);
    VESK_FIELD(3, int32_t, MyAmount);
    VESK_FIELD(4, int32_t, TargetAmount);
    VESK_FIELD(5, bool, IsReceived);
    VESK_FIELD(6, uint8_t, Type);  ///< an AchievementType
};

struct 成就_更新积分 {
    VESK_MESSAGE(SubEventCode, 成就_更新积分);
    VESK_FIELD(1, int32_t, Score);
};

}  // namespace push

namespace request {

struct 成就_最近成就 {
    VESK_MESSAGE(OperationEventCode, 成就_最近成就);
};

struct 成就_查看引导 {
    VESK_MESSAGE(OperationEventCode, 成就_查看引导);
    VESK_FIELD(1, int32_t, Id);
};

struct 成就_领取奖励 {
    VESK_MESSAGE(OperationEventCode, 成就_领取奖励);
    VESK_FIELD(1, int32_t, Id);
};

}  // namespace request
}  // namespace vesk
