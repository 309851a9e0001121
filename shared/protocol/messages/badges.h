#pragma once

#include "shared/codes/activity_codes.h"
#include "shared/protocol/message_contract.h"

// The red dots: those that the server lights and puts out, and those of promotions, which stay until clicked that day.

namespace vesk {
namespace push {

struct 红点_启用 {
    VESK_MESSAGE(SubEventCode, 红点_启用);
    VESK_FIELD(1, RedTypeCode, Badge);
};

struct 红点_隐藏 {
    VESK_MESSAGE(SubEventCode, 红点_隐藏);
    VESK_FIELD(1, RedTypeCode, Badge);
};

struct 红点_今日已点击列表 {
    VESK_MESSAGE(SubEventCode, 红点_今日已点击列表);
    VESK_FIELD(1, std::vector<RedAlertType>, Clicked);
};

}  // namespace push

namespace request {

struct 红点_点击红点 {
    VESK_MESSAGE(OperationEventCode, 红点_点击红点);
    VESK_FIELD(1, RedAlertType, Promotion);
};

}  // namespace request
}  // namespace vesk
