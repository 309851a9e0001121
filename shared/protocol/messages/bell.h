#pragma once

#include "shared/protocol/message_contract.h"

// The bell: a shout that every player on the server sees.

namespace vesk::push {

struct 千里传音_显示消息 {
    VESK_MESSAGE(SubEventCode, 千里传音_显示消息);
    /// Empty or "系统" for the server's own.
    VESK_FIELD(1, std::string, Sender);
    VESK_FIELD(2, std::string, Message);
};

}  // namespace vesk::push

namespace vesk::request {

struct 千里传音_发送消息 {
    VESK_MESSAGE(OperationEventCode, 千里传音_发送消息);
    VESK_FIELD(1, std::string, Message);
};

}  // namespace vesk::request
