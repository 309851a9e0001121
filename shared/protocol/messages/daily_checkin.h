#pragma once

#include "shared/codes/activity_codes.h"
#include "shared/protocol/message_contract.h"

// The sign-in calendar.

namespace vesk {

/// A day of the calendar, with what signing in on it gives.
struct CheckinDayRow {
    VESK_RECORD(CheckinDayRow);
    VESK_FIELD(1, uint8_t, Day);
    VESK_FIELD(2, DailyCheckinStatus, Status);
    VESK_FIELD(3, int16_t, PropId);
    VESK_FIELD(4, int32_t, Amount);
};

namespace push {

struct 福利_签到_奖励列表 {
    VESK_MESSAGE(SubEventCode, 福利_签到_奖励列表);
    VESK_FIELD(1, std::vector<CheckinDayRow>, Days);
    VESK_FIELD(2, uint8_t, CheckinAmount);  ///< the days signed in this period
};

/// A level gift waits to be taken.
struct 等级礼包提醒 {
    VESK_MESSAGE(SubEventCode, 等级礼包提醒);
    VESK_FIELD(1, int16_t, AwardId);  ///< the gift to mark in the level gifts' next list
};

}  // namespace push

namespace request {

struct 福利_签到_奖励列表 {
    VESK_MESSAGE(OperationEventCode, 福利_签到_奖励列表);
};

/// Signs in for today.
struct 福利_签到_签到 {
    VESK_MESSAGE(OperationEventCode, 福利_签到_签到);
    VESK_FIELD(1, uint8_t, Day);
};

/// Makes up a day that was missed.
struct 福利_签到_补签 {
    VESK_MESSAGE(OperationEventCode, 福利_签到_补签);
    VESK_FIELD(1, uint8_t, Day);
};

}  // namespace request
}  // namespace vesk
