#pragma once

#include "shared/model/social.h"
#include "shared/protocol/message_contract.h"

// Friends, their private chat, and the players that the server suggests or finds.

namespace vesk {

/// A friend as the list and the new-friend push carry them: the entity and whether they are online.
struct FriendRow : FriendEntity {
    VESK_DERIVED_RECORD(FriendRow, FriendEntity);
    VESK_FIELD(8, PlayerOnlineStatus, IsOnline);
};

/// A player that the server suggests or finds.
struct FriendPlayerRow {
    VESK_RECORD(FriendPlayerRow);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, uint8_t, CharacterId);
    VESK_FIELD(3, std::string, Name);
    VESK_FIELD(4, int32_t, Level);
};

/// Whether the player takes a friend request.
VESK_ENUM(FriendRequestDecision, uint8_t, 同意 = 1, 拒绝 = 2);

/// More players to ask, or asking, than a page of the friends screen lists are not shown.
using FriendPlayers = AtMost<FriendPlayerRow, 200>;
using FriendCandidates = AtMost<FriendCandidateEntity, 200>;

namespace push {

struct 好友_好友列表 {
    VESK_MESSAGE(SubEventCode, 好友_好友列表);
    VESK_FIELD(1, std::vector<FriendRow>, Friends);
};

struct 好友_聊天记录 {
    VESK_MESSAGE(SubEventCode, 好友_聊天记录);
    VESK_FIELD(1, ObjectId, FriendId);
    VESK_FIELD(2, std::vector<FriendChatHistoryEntity>, Lines);  ///< the last is the newest
};

struct 好友_清空聊天记录 {
    VESK_MESSAGE(SubEventCode, 好友_清空聊天记录);
    VESK_FIELD(1, ObjectId, FriendId);
};

struct 好友_删除好友 {
    VESK_MESSAGE(SubEventCode, 好友_删除好友);
    VESK_FIELD(1, ObjectId, FriendId);
};

struct 好友_新消息通知 {
    VESK_MESSAGE(SubEventCode, 好友_新消息通知);
    VESK_FIELD(1, ObjectId, FriendId);
    VESK_FIELD(2, FriendChatHistoryEntity, Line);
};

/// A friend's keys at the top level.
struct 好友_新好友通知 : FriendRow {
    VESK_DERIVED_MESSAGE_AS(好友_新好友通知, FriendRow, SubEventCode::好友_新好友通知);
};

struct 好友_上线 {
    VESK_MESSAGE(SubEventCode, 好友_上线);
    VESK_FIELD(1, ObjectId, FriendId);
    VESK_FIELD(2, PlayerOnlineStatus, Status);
};

/// New mail has come; the friends screen lights its dot.
struct Alert_新邮件 {
    VESK_MESSAGE(SubEventCode, Alert_新邮件);
};

struct 好友_推荐 {
    VESK_MESSAGE(SubEventCode, 好友_推荐);
    VESK_FIELD(1, FriendPlayers, Players);
};

struct 好友_搜索玩家 {
    VESK_MESSAGE(SubEventCode, 好友_搜索玩家);
    VESK_FIELD(1, FriendPlayers, Players);
};

struct 好友_申请列表 {
    VESK_MESSAGE(SubEventCode, 好友_申请列表);
    VESK_FIELD(1, FriendCandidates, Requests);
};

/// A request's keys at the top level.
struct 好友_新申请通知 : FriendCandidateEntity {
    VESK_DERIVED_MESSAGE_AS(好友_新申请通知, FriendCandidateEntity, SubEventCode::好友_新申请通知);
};

struct 好友_处理好友申请 {
    VESK_MESSAGE(SubEventCode, 好友_处理好友申请);
    VESK_FIELD(1, ObjectId, RequestId);
};

}  // namespace push

namespace request {

struct 好友_好友列表 {
    VESK_MESSAGE(OperationEventCode, 好友_好友列表);
};

struct 好友_聊天记录 {
    VESK_MESSAGE(OperationEventCode, 好友_聊天记录);
    VESK_FIELD(1, ObjectId, FriendId);
};

struct 好友_发送消息 {
    VESK_MESSAGE(OperationEventCode, 好友_发送消息);
    VESK_FIELD(1, ObjectId, FriendId);
    VESK_FIELD(2, std::string, Text);
};

struct 好友_清空聊天记录 {
    VESK_MESSAGE(OperationEventCode, 好友_清空聊天记录);
    VESK_FIELD(1, ObjectId, FriendId);
};

/// From the friend menu, whose entry carries the code.
struct 好友_删除好友 {
    VESK_MESSAGE(OperationEventCode, 好友_删除好友);
    VESK_FIELD(1, ObjectId, FriendId);
};

/// Asks for the friend menu.
struct 好友_菜单 {
    VESK_MESSAGE(OperationEventCode, 好友_菜单);
    VESK_FIELD(1, ObjectId, FriendId);
};

struct 好友_推荐 {
    VESK_MESSAGE(OperationEventCode, 好友_推荐);
};

struct 好友_搜索玩家 {
    VESK_MESSAGE(OperationEventCode, 好友_搜索玩家);
    VESK_FIELD(1, std::string, Text);  ///< as typed, also empty
};

struct 好友_申请列表 {
    VESK_MESSAGE(OperationEventCode, 好友_申请列表);
};

struct 好友_处理好友申请 {
    VESK_MESSAGE(OperationEventCode, 好友_处理好友申请);
    VESK_FIELD(1, ObjectId, RequestId);
    VESK_FIELD(2, FriendRequestDecision, Decision);
};

}  // namespace request
}  // namespace vesk
