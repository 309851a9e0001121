#pragma once

#include <optional>

#include "shared/protocol/message_contract.h"

// The activities: the list with the player's activity score and its five rewards, joining one, and the notice of
// activities that have just opened to the player.

namespace vesk {

/// An activity of the list. Keys 2 to 5 may be left out, and then leave what the row shows as it was.
struct ActivityRow {
    VESK_RECORD(ActivityRow);
    VESK_FIELD(1, uint8_t, ActivityType);
    VESK_FIELD(2, std::optional<std::string>, Tag1);
    VESK_FIELD(3, std::optional<std::string>, Tag2);
    VESK_FIELD(4, std::optional<bool>, Available);
    VESK_FIELD(5, std::optional<std::string>, UnAvailableAlert);
    VESK_FIELD(6, std::string, Name);
    VESK_FIELD(7, std::string, Sprite);
    VESK_FIELD(8, std::string, ShortDesc);
};

namespace push {

struct 活动_列表 {
    VESK_MESSAGE(SubEventCode, 活动_列表);
    VESK_FIELD(1, std::vector<ActivityRow>, Activities);
    VESK_FIELD(2, uint8_t, Score);
    VESK_FIELD(81, bool, Claimed1);
    VESK_FIELD(82, bool, Claimed2);
    VESK_FIELD(83, bool, Claimed3);
    VESK_FIELD(84, bool, Claimed4);
    VESK_FIELD(85, bool, Claimed5);
    VESK_FIELD(86, int16_t, ActiveDays);
};

/// Activities that the player may now join.
struct 提示_获得活动 {
    VESK_MESSAGE(SubEventCode, 提示_获得活动);
    VESK_FIELD(1, std::vector<uint8_t>, Activities);
};

}  // namespace push

namespace request {

struct 活动_列表 {
    VESK_MESSAGE(OperationEventCode, 活动_列表);
};

/// One of the five rewards of the activity score, 1 to 5.
struct 活动_领取活跃度奖励 {
    VESK_MESSAGE(OperationEventCode, 活动_领取活跃度奖励);
    VESK_FIELD(1, uint8_t, Index);
};

}  // namespace request
}  // namespace vesk
