#pragma once

#include "shared/codes/activity_codes.h"
#include "shared/protocol/message_contract.h"

// The tutorial: a step points at a button, and the player's answer ends it.

namespace vesk {
namespace push {

struct 新手指引 {
    VESK_MESSAGE(SubEventCode, 新手指引);
    VESK_FIELD(1, int16_t, GuideId);                            ///< of the button to point at
    VESK_FIELD(2, vesk::GuideItemPosition, GuideItemPosition);  ///< of the text
    VESK_FIELD(3, std::string, GuideMessage);
    VESK_FIELD(4, std::string, GraphName);  ///< of the node to open first, if any
    VESK_FIELD(5, std::string, NodeName);
    VESK_FIELD(6, std::string, GuideType);  ///< "任务栏", "活动" or "道具详情按钮组" to point at a row of that list
    VESK_FIELD(7, bool, ForceClickTarget);
    VESK_FIELD(8, std::string, RelatedInfo);  ///< the row
};

}  // namespace push

namespace request {

/// Asks for a step.
struct 新手指引 {
    VESK_MESSAGE(OperationEventCode, 新手指引);
    VESK_FIELD(1, int16_t, GuideId);
};

struct 新手指引_我知道了 {
    VESK_MESSAGE(OperationEventCode, 新手指引_我知道了);
    VESK_FIELD(1, int16_t, GuideId);
};

/// Ends this step and every later one.
struct 新手指引_跳过教程 {
    VESK_MESSAGE(OperationEventCode, 新手指引_跳过教程);
    VESK_FIELD(1, int16_t, GuideId);
};

}  // namespace request
}  // namespace vesk
