#pragma once

#include "shared/codes/social_codes.h"
#include "shared/model/social.h"
#include "shared/protocol/message_contract.h"

// The chat channels.

namespace vesk::push {

/// A line said where the player is.
struct 频道_广播当前消息 {
    VESK_MESSAGE(SubEventCode, 频道_广播当前消息);
    VESK_FIELD(1, ObjectId, Sender);
    VESK_FIELD(2, std::string, Name);
    VESK_FIELD(3, uint8_t, CharacterId);
    VESK_FIELD(4, std::string, Text);
};

/// A line said to the whole world: the same keys.
struct 频道_广播世界消息 {
    VESK_MESSAGE(SubEventCode, 频道_广播世界消息);
    VESK_FIELD(1, ObjectId, Sender);
    VESK_FIELD(2, std::string, Name);
    VESK_FIELD(3, uint8_t, CharacterId);
    VESK_FIELD(4, std::string, Text);
};

struct 频道_广播系统消息 {
    VESK_MESSAGE(SubEventCode, 频道_广播系统消息);
    VESK_FIELD(1, std::string, Text);  ///< rich text
};

/// The world's last few lines, for a newcomer. Their name and character id lie the other way round from the live
/// lines'.
struct 频道_发送缓存 {
    VESK_MESSAGE(SubEventCode, 频道_发送缓存);
    VESK_FIELD(1, List, Unused);
    VESK_FIELD(2, std::vector<ChannelMessageContract>, Lines);
};

}  // namespace vesk::push

namespace vesk::request {

struct 频道_发送消息 {
    VESK_MESSAGE(OperationEventCode, 频道_发送消息);
    VESK_FIELD(1, ChatChannelTypeCode, Channel);
    VESK_FIELD(2, std::string, Text);
};

}  // namespace vesk::request
