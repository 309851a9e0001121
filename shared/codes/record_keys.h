#pragma once

#include "foundation/text/enum.h"

namespace vesk {

// clang-format off

/// The table keys of AnimalEntity.
VESK_ENUM(AnimalEntityCode, uint8_t,
    AnimalTypeId = 1,
    NickName = 2,
    Level = 3,
    Active = 4,
    OwnerId = 5,
    Exp = 6,
    ExpMax = 7,
    Growth = 8,
    Score = 9,
    Star = 10,
    Attribute = 11,
    Gains = 12,
    FixSpells = 13,
    RandomSpells = 14,
    HatLevel = 15,
    ShoeLevel = 16,
    ClothLevel = 17,
    WeaponLevel = 18,
    NecklaceLevel = 19,
    Fragment = 20,
    FragmentConsume = 21,
    FollowMe = 22,
    AnimalPower = 23,
    ReceiveExp = 24,
    XL_HP = 25,
    XL_SP = 26,
    XL_AP = 27,
    XL_IDF = 28,
    XL_IMF = 29,
    Quality = 30,
    TeamTypeList = 31,
    HeroRank = 32,
    PveGains = 33,
    RandomSpells2 = 34,
    ModelId = 35);

/// The table keys of PlayerEntity.
VESK_ENUM(PlayerEntityCode, uint8_t,
    UserId = 1,
    PlayerId = 2,
    Name = 3,
    CharacterType = 4,
    Level = 5,
    Exp = 6,
    ExpMax = 7,
    MapId = 8,
    X = 9,
    Y = 10,
    Gains = 11,
    Spells = 12,
    Attribute = 13,
    EquipmentGroup = 14,
    CreatedAt = 15,
    UpdatedAt = 16,
    FactionName = 17,
    Charm = 18,
    TotalCost = 19,
    PlayerPower = 20,
    Online = 21,
    TotalPower = 22,
    Title = 23,
    Country = 24,
    UniqueId = 25,
    RandomSpells = 26,
    UnSavedRefineGains = 27,
    ActiveRandomSpellNumber = 28,
    RandomSpells2 = 29,
    UnSavedRefineGains2 = 30,
    Stage = 31,
    RandomSpells3 = 32,
    UnSavedRefineGains3 = 33,
    PveGains = 34,
    ModelId = 35,
    ServerId = 36,
    ServerName = 37);

/// The table keys of PlayerEquipmentEntity.
VESK_ENUM(PlayerEquipmentEntityTypeCode, uint8_t,
    UserId = 1,
    Part = 2,
    Level = 3,
    RefineGains = 4,
    UnSavedRefineGains = 5,
    LevelUpPropList = 6,
    SBPropEntity = 7,
    SBPropId = 8,
    SBGains = 9,
    XQPropEntity = 10,
    XQPropId = 11,
    XQGains = 12,
    GemstoneLevel = 13);

/// The table keys of PropEntity.
VESK_ENUM(PropEntityCode, uint8_t,
    OwnerId = 1,
    PropTypeId = 2,
    Amount = 3,
    Bind = 4,
    Lock = 5);

/// The table keys of FactionEntity.
VESK_ENUM(FactionEntityCode, uint8_t,
    Number = 1,
    Name = 2,
    Level = 3,
    Announcement = 4,
    JoinedAmount = 5,
    MaxAmount = 6,
    Contribution = 7,
    LeaderId = 8,
    Money = 9,
    CreatedAt = 10,
    UpdatedAt = 11,
    LeaderName = 12,
    Cost = 13,
    FactionBattleScore = 14,
    KingScore = 15,
    ShortName = 16,
    AutoReceive = 17,
    MonthKilledAmount = 18);

/// The table keys of a faction member.
VESK_ENUM(FactionMemberCode, uint8_t,
    FactionId = 1,
    Role = 2,
    Contribution = 3,
    ParticipationTimes = 4,
    TotalScore = 5,
    SingleMaxScore = 6,
    BattleWinAmount = 7,
    BattleFailAmount = 8,
    CreatedAt = 9,
    UpdatedAt = 10,
    PlayerName = 11,
    Level = 12,
    Race = 13,
    OfflineMinutes = 14,
    KingBattleScore = 15,
    Stage = 16,
    LastLoginAt = 17,
    Power = 18,
    NationPosition = 19,
    PlayerId = 20,
    ServerName = 21,
    ServerId = 22);

/// The table keys of FactionCandidate.
VESK_ENUM(FactionCandidateCode, uint8_t,
    OwnerId = 1,
    PlayerName = 2,
    PlayerLevel = 3,
    PlayerRace = 4,
    FactionId = 5,
    CreatedAt = 6);

/// The keys of an invitation list that the server builds by hand.
VESK_ENUM(FactionInvitationCode, uint8_t,
    OwnerId = 1,
    FactionId = 2,
    CreatedAt = 3);

/// The table keys of a faction battle entry.
VESK_ENUM(FactionBattleCode, uint8_t,
    OwnerId = 1,
    BattleId = 2,
    BattleStatus = 3,
    FactionId = 4,
    TotalScore = 5,
    RewardPaid = 6,
    FactionName = 7,
    FactionMemberId = 8,
    MemberAmount = 9,
    PlayerName = 10,
    Role = 11,
    AttackAmount = 12,
    CreatedAt = 13,
    UpdatedAt = 14);

/// The table keys of FriendEntity.
VESK_ENUM(FriendEntityCode, uint8_t,
    OwnerId = 1,
    FriendId = 2,
    CharacterId = 3,
    Name = 4,
    Level = 5,
    UnReadMessageCount = 6,
    CreatedAt = 7,
    IsOnline = 8);

/// The table keys of FriendCandidateEntity.
VESK_ENUM(FriendCandidateEntityCode, uint8_t,
    OwnerId = 1,
    CandidateId = 2,
    CharacterId = 3,
    Name = 4,
    Level = 5,
    CreatedAt = 6);

/// The table keys of FriendChatHistoryEntity.
VESK_ENUM(FriendChatHistoryEntityCode, uint8_t,
    OwnerId = 1,
    FriendId = 2,
    Message = 3,
    FriendChatHistoryType = 4,
    CreatedAt = 5);

/// The table keys of MailEntity.
VESK_ENUM(MailEntityCode, uint8_t,
    OwnerId = 1,
    Title = 2,
    Content = 3,
    Props = 4,
    IsRead = 5,
    IsReceived = 6,
    CreatedAt = 7,
    UpdatedAt = 8,
    BattleId = 9,
    AdminPlayerId = 10,
    AdminReason = 11,
    CheckCode = 12,
    IsBind = 13,
    OwnerPlayerId = 14);

/// The table keys of TitleEntity.
VESK_ENUM(TitleEntityCode, uint8_t,
    OwnerId = 1,
    Title = 2,
    Content = 3,
    Active = 4,
    TypeId = 5,
    ServerId = 6,
    ServerName = 7);

/// The table keys of a ladder ranking entry.
VESK_ENUM(HighLadderRaceEntityCode, uint8_t,
    rank = 0,
    actorId = 1,
    actorName = 2,
    sectionName = 3,
    sectionId = 4,
    serverName = 5,
    serverId = 6,
    score = 7,
    region = 8,
    createTime = 9,
    updateTime = 10,
    Animals = 11);

/// The table keys of a leaderboard row.
VESK_ENUM(RankParameter, uint8_t,
    Rank = 0,
    Level = 1,
    FactionName = 2,
    Country = 3,
    PlayerName = 4,
    TotalCost = 5,
    Power = 6,
    AnimalName = 7,
    CharacterType = 8,
    TotalAmount = 9,
    Lord = 10);

// clang-format on

}  // namespace vesk
