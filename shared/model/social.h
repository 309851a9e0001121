/*
 * Declares the stored records of friends, chat and mail, and the channel line that is sent without
 * an id of its own. Those built on EntityBase inherit Id under key 0, and ForEachField visits it
 * after their own fields. Their own codes must therefore start at 1: a second 0 would still
 * compile, because the derived struct merely hides the base's WireCode0.
 */
#pragma once

#include "shared/codes/social_codes.h"
#include "shared/model/value_types.h"

// Friends, chat and mail.

namespace vesk {

struct FriendEntity : EntityBase {
    VESK_DERIVED_RECORD(FriendEntity, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    VESK_FIELD(2, ObjectId, FriendId);
    VESK_FIELD(3, uint8_t, CharacterId);
    VESK_FIELD(4, std::string, Name);
    VESK_FIELD(5, int32_t, Level);
    VESK_FIELD(6, int16_t, UnReadMessageCount);
    VESK_FIELD(7, DateTime, CreatedAt);
};

/// A request to become a friend.
struct FriendCandidateEntity : EntityBase {
    VESK_DERIVED_RECORD(FriendCandidateEntity, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    VESK_FIELD(2, ObjectId, CandidateId);
    VESK_FIELD(3, uint8_t, CharacterId);
    VESK_FIELD(4, std::string, Name);
    VESK_FIELD(5, int32_t, Level);
    // Key 6 is the creation time here but the unread count in FriendEntity, so the two tables are
    // not interchangeable.
    VESK_FIELD(6, DateTime, CreatedAt);
};

/// One line of a private chat.
struct FriendChatHistoryEntity : EntityBase {
    VESK_DERIVED_RECORD(FriendChatHistoryEntity, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    VESK_FIELD(2, ObjectId, FriendId);
    VESK_FIELD(3, std::string, Message);
    // The type is qualified because the member bears the same name and would otherwise hide it.
    VESK_FIELD(4, vesk::FriendChatHistoryType, FriendChatHistoryType);
    VESK_FIELD(5, DateTime, CreatedAt);
};

/// One of a channel's recent lines.
struct ChannelMessageContract {
    VESK_RECORD(ChannelMessageContract);
    VESK_FIELD(1, ObjectId, ActorId);
    VESK_FIELD(2, uint8_t, CharacterType);
    VESK_FIELD(3, std::string, ActorName);
    VESK_FIELD(4, std::string, Content);
    VESK_FIELD(5, std::string, LinkStr);
};

struct MailEntity : EntityBase {
    VESK_DERIVED_RECORD(MailEntity, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    // Codes need not follow the declared order: a table finds this field by 14, while ForEachField
    // visits it second.
    VESK_FIELD(14, int32_t, OwnerPlayerId);
    VESK_FIELD(2, std::string, Title);
    VESK_FIELD(3, std::string, Content);
    VESK_FIELD(4, std::vector<IntIntItem>, Props);
    VESK_FIELD(7, DateTime, CreatedAt);
    VESK_FIELD(8, DateTime, UpdatedAt);
    VESK_FIELD(5, bool, IsRead);
    VESK_FIELD(6, bool, IsReceived);
    VESK_FIELD(9, ObjectId, BattleId);  ///< empty unless a battle is attached
    VESK_FIELD(10, int32_t, AdminPlayerId);
    VESK_FIELD(11, std::string, AdminReason);
    VESK_FIELD(12, std::string, CheckCode);
    VESK_FIELD(13, bool, IsBind);
};

}  // namespace vesk
