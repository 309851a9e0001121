/*
 * Carries the mailbox between server and client as keyed records: requests name a mail by its
 * `ObjectId` or ask for the whole box, and pushes bring the list, one mail's contents, or the id
 * of a mail that was claimed or deleted. A request and its push often share a name, kept apart by
 * namespace and by code enum.
 */
#pragma once

#include "shared/model/social.h"
#include "shared/protocol/message_contract.h"

// The mailbox.

namespace vesk {
namespace push {

struct 邮件_邮件列表 {
    VESK_MESSAGE(SubEventCode, 邮件_邮件列表);
    VESK_FIELD(1, std::vector<MailEntity>, Mails);
    VESK_FIELD(2, int32_t, Total);
    VESK_FIELD(3, int32_t, Unread);
};

struct 邮件_读取邮件 {
    VESK_MESSAGE(SubEventCode, 邮件_读取邮件);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, std::string, Content);
    VESK_FIELD(3, std::vector<IntIntItem>, Props);
    VESK_FIELD(4, bool, IsReceived);
    VESK_FIELD(5, ObjectId, BattleId);  ///< empty unless the mail reports a battle
};

struct 邮件_领取道具 {
    VESK_MESSAGE(SubEventCode, 邮件_领取道具);
    VESK_FIELD(1, ObjectId, Id);
};

struct 邮件_删除邮件 {
    VESK_MESSAGE(SubEventCode, 邮件_删除邮件);
    VESK_FIELD(1, ObjectId, Id);
};

// Brings no text or items: those fields are in `push::邮件_读取邮件`.
struct 邮件_添加邮件 {
    VESK_MESSAGE(SubEventCode, 邮件_添加邮件);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, std::string, Title);
    VESK_FIELD(3, DateTime, CreatedAt);
};

}  // namespace push

namespace request {

struct 邮件_邮件列表 {
    VESK_MESSAGE(OperationEventCode, 邮件_邮件列表);
};

struct 邮件_读取邮件 {
    VESK_MESSAGE(OperationEventCode, 邮件_读取邮件);
    VESK_FIELD(1, ObjectId, Id);
};

struct 邮件_领取道具 {
    VESK_MESSAGE(OperationEventCode, 邮件_领取道具);
    VESK_FIELD(1, ObjectId, Id);
};

struct 邮件_删除邮件 {
    VESK_MESSAGE(OperationEventCode, 邮件_删除邮件);
    VESK_FIELD(1, ObjectId, Id);
};

/// Asks the server for a mail to try the box with.
struct 邮件_测试添加 {
    VESK_MESSAGE(OperationEventCode, 邮件_测试添加);
};

// Takes no id, unlike `邮件_删除邮件`, so the request itself cannot say which mails it covers.
struct 邮件_删除已读 {
    VESK_MESSAGE(OperationEventCode, 邮件_删除已读);
};

struct 邮件_一键领取 {
    VESK_MESSAGE(OperationEventCode, 邮件_一键领取);
};

}  // namespace request
}  // namespace vesk
