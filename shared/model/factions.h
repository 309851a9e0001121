/*
 * Describes factions, their members, applications, stores and wars as plain data records without
 * logic. Records point to each other by ObjectId, mostly through a FactionId, and some carry
 * copies of names beside the ids. The number in each VESK_FIELD is that field's code within its
 * own record, so the same field can have different codes elsewhere: FactionId is 1 in a member, 5
 * in an application and 4 in a ranking line. Members declared without the macro have no code.
 */
#pragma once

#include "shared/codes/character_codes.h"
#include "shared/codes/social_codes.h"
#include "shared/model/value_types.h"

// Factions and their wars.

namespace vesk {

struct FactionEntity : EntityBase {
    VESK_DERIVED_RECORD(FactionEntity, EntityBase);
    // The codes do not follow the declaration order: 1 is followed by 8, 12 and then 2. Look
    // through the whole record before giving a new field a number.
    VESK_FIELD(1, int32_t, Number);
    VESK_FIELD(8, ObjectId, LeaderId);
    VESK_FIELD(12, std::string, LeaderName);
    VESK_FIELD(2, std::string, Name);
    VESK_FIELD(3, uint8_t, Level);
    VESK_FIELD(4, std::string, Announcement);
    // One byte each, so neither the count nor the limit can exceed 255.
    VESK_FIELD(5, uint8_t, JoinedAmount);
    VESK_FIELD(6, uint8_t, MaxAmount);
    VESK_FIELD(7, int32_t, Contribution);
    VESK_FIELD(13, int32_t, Cost);
    VESK_FIELD(18, int32_t, MonthKilledAmount);
    VESK_FIELD(9, int32_t, Money);
    VESK_FIELD(14, int32_t, FactionBattleScore);
    // These two have no code here, while FactionMemberEntity gives them 9 and 10.
    DateTime CreatedAt;
    DateTime UpdatedAt;
    VESK_FIELD(16, std::string, ShortName);
    VESK_FIELD(17, bool, AutoReceive);  ///< applicants need no approval
    FactionNationType FactionNation{};
};

/// The member list that a client receives is not made of these: read it by FactionMemberCode.
struct FactionMemberEntity : EntityBase {
    VESK_DERIVED_RECORD(FactionMemberEntity, EntityBase);
    VESK_FIELD(1, ObjectId, FactionId);
    VESK_FIELD(20, int32_t, PlayerId);
    VESK_FIELD(21, std::string, ServerName);
    VESK_FIELD(22, int32_t, ServerId);
    VESK_FIELD(12, uint8_t, Level);
    VESK_FIELD(16, uint8_t, Stage);
    VESK_FIELD(18, int32_t, Power);
    // Kept as a plain byte, where FactionCandidate::PlayerRace has the enum type, so copying from
    // here to there needs a cast.
    VESK_FIELD(13, uint8_t, Race);  ///< a RaceTypeCode
    VESK_FIELD(19, FactionNationPosition, NationPosition);
    VESK_FIELD(2, FactionRoleType, Role);
    VESK_FIELD(3, int32_t, Contribution);
    VESK_FIELD(15, int32_t, KingBattleScore);
    VESK_FIELD(4, int32_t, ParticipationTimes);
    VESK_FIELD(5, int32_t, TotalScore);
    VESK_FIELD(6, int32_t, SingleMaxScore);
    VESK_FIELD(7, int32_t, BattleWinAmount);
    VESK_FIELD(8, int32_t, BattleFailAmount);
    VESK_FIELD(9, DateTime, CreatedAt);
    VESK_FIELD(10, DateTime, UpdatedAt);
    VESK_FIELD(17, DateTime, LastLoginAt);
};

/// An application to join.
struct FactionCandidate : EntityBase {
    VESK_DERIVED_RECORD(FactionCandidate, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    VESK_FIELD(2, std::string, PlayerName);
    VESK_FIELD(3, uint8_t, PlayerLevel);
    VESK_FIELD(4, RaceTypeCode, PlayerRace);
    VESK_FIELD(5, ObjectId, FactionId);
    VESK_FIELD(6, DateTime, CreatedAt);
};

/// Its codes are not those of FactionInvitationCode.
struct FactionInvitation : EntityBase {
    VESK_DERIVED_RECORD(FactionInvitation, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    // OwnerId, FactionId and CreatedAt have the same codes as in FactionCandidate: 1, 5 and 6.
    VESK_FIELD(5, ObjectId, FactionId);
    // Text, unlike the DateTime that the other records use for this field.
    VESK_FIELD(6, std::string, CreatedAt);
};

struct FactionEventLogEntity : EntityBase {
    VESK_DERIVED_RECORD(FactionEventLogEntity, EntityBase);
    VESK_FIELD(1, ObjectId, FactionId);
    VESK_FIELD(2, std::string, Content);
    VESK_FIELD(10, DateTime, CreatedAt);
    VESK_FIELD(11, DateTime, UpdatedAt);
};

/// A faction's store.
struct FactionInventoryEntity : EntityBase {
    VESK_DERIVED_RECORD(FactionInventoryEntity, EntityBase);
    int32_t Crystal = 0;
    std::vector<IntItem> Props;
};

/// One movement in that store.
struct FactionInventoryLogEntity : EntityBase {
    VESK_DERIVED_RECORD(FactionInventoryLogEntity, EntityBase);
    ObjectId FactionId;
    // An entry has room for crystal and for a prop; the side that is not filled in stays 0.
    int32_t CrystalAmount = 0;
    std::string Note;
    int32_t PlayerId = 0;
    std::string PlayerName;
    int32_t TargetPlayerId = 0;
    std::string TargetPlayerName;
    int16_t PropId = 0;
    int32_t PropAmount = 0;
    DateTime CreatedAt;
};

/// One faction's part in one war.
struct FactionBattleEntity : EntityBase {
    VESK_DERIVED_RECORD(FactionBattleEntity, EntityBase);
    // Text here but a 32-bit number in the two rank records below, so matching them needs a
    // conversion.
    VESK_FIELD(2, std::string, BattleId);
    VESK_FIELD(3, FactionBattleStatus, BattleStatus);
    VESK_FIELD(5, int64_t, TotalScore);
    VESK_FIELD(6, bool, RewardPaid);
    VESK_FIELD(13, DateTime, CreatedAt);
    VESK_FIELD(14, DateTime, UpdatedAt);
};

/// A faction's line in a war's ranking, as stored.
struct FactionBattleRankEntity : EntityBase {
    VESK_DERIVED_RECORD(FactionBattleRankEntity, EntityBase);
    VESK_FIELD(2, int32_t, BattleId);
    VESK_FIELD(4, ObjectId, FactionId);
    // A copy beside the id: a ranking line can be shown without finding the faction, but a change
    // of FactionEntity::Name does not reach it by itself.
    VESK_FIELD(7, std::string, FactionName);
    VESK_FIELD(9, int32_t, MemberAmount);
    VESK_FIELD(5, int32_t, TotalScore);
    VESK_FIELD(13, DateTime, CreatedAt);
    VESK_FIELD(14, DateTime, UpdatedAt);
};

/// A member's line, as stored.
struct FactionMemberRankEntity : EntityBase {
    VESK_DERIVED_RECORD(FactionMemberRankEntity, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    // The membership record, as distinct from OwnerId just above.
    VESK_FIELD(8, ObjectId, FactionMemberId);
    VESK_FIELD(2, int32_t, BattleId);
    VESK_FIELD(4, ObjectId, FactionId);
    VESK_FIELD(7, std::string, FactionName);
    VESK_FIELD(10, std::string, PlayerName);
    VESK_FIELD(11, FactionRoleType, Role);
    VESK_FIELD(12, uint8_t, AttackAmount);
    VESK_FIELD(5, int64_t, TotalScore);
    VESK_FIELD(13, DateTime, CreatedAt);
};

/// A faction's line, as sent.
struct FactionBattleRankContract {
    VESK_RECORD(FactionBattleRankContract);
    // A byte, so ranks end at 255. The codes differ from the stored line, where FactionName is 7
    // and not 2, so one can't be read as the other.
    VESK_FIELD(1, uint8_t, Rank);
    VESK_FIELD(2, std::string, FactionName);
    // Narrower than the 32-bit count in FactionBattleRankEntity: values above 255 do not fit.
    VESK_FIELD(3, uint8_t, MemberAmount);
    VESK_FIELD(4, int64_t, TotalScore);
};

/// A member's line, as sent.
struct FactionMemberRankContract {
    VESK_RECORD(FactionMemberRankContract);
    VESK_FIELD(1, uint8_t, Rank);
    // The line carries no player id, so a receiver has just the name and the rank to tell members
    // apart.
    VESK_FIELD(2, std::string, PlayerName);
    VESK_FIELD(3, FactionRoleType, Role);
    VESK_FIELD(4, int64_t, TotalScore);
};

}  // namespace vesk
