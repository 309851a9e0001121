#pragma once

#include "shared/codes/territory_codes.h"
#include "shared/model/value_types.h"

// The war for the imperial city.

namespace vesk {

/// One faction's line in the ranking.
struct KingRankItem {
    VESK_RECORD(KingRankItem);
    ObjectId FactionId;
    VESK_FIELD(1, uint8_t, Rank);
    VESK_FIELD(2, int32_t, Second);
    VESK_FIELD(3, std::string, FactionName);
    VESK_FIELD(4, bool, Active);  ///< the seconds are running
};

/// It is sent as it is stored.
using KingRankItemContract = KingRankItem;

/// The state of the war, as stored.
struct KingBattleEntity : EntityBase {
    VESK_DERIVED_RECORD(KingBattleEntity, EntityBase);
    bool Started = false;
    ObjectId LeaderFactionId;
    std::string LeaderFactionName;
    std::optional<KingRankItem> RankItem;
    std::vector<KingRankItem> RankList;
    DateTime CreatedAt = DateTime::Now();
};

/// One general of a troop.
struct KingBattleAnimalContract {
    VESK_RECORD(KingBattleAnimalContract);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, AnimalType);
    VESK_FIELD(3, std::string, Name);
    VESK_FIELD(4, uint8_t, Star);
    VESK_FIELD(5, int32_t, Power);
    VESK_FIELD(6, uint8_t, Quality);
    VESK_FIELD(7, KingBattleStatus, Status);
};

/// One troop.
struct KingBattleMarchContract {
    VESK_RECORD(KingBattleMarchContract);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, ObjectId, OwnerId);
    VESK_FIELD(3, std::string, OwnerName);
    VESK_FIELD(4, std::string, FactionName);
    VESK_FIELD(5, bool, IsGroup);  ///< a rally of several players
    VESK_FIELD(6, int32_t, AnimalAmount);
    VESK_FIELD(7, int32_t, Second);  ///< until it arrives
    VESK_FIELD(8, KingBattleStatus, Status);
    VESK_FIELD(9, int32_t, TotalPower);
};

/// One battle, as sent.
struct KingBattleLogContract {
    VESK_RECORD(KingBattleLogContract);
    VESK_FIELD(1, ObjectId, BattleId);
    VESK_FIELD(2, std::string, BlueFactionName);
    VESK_FIELD(3, std::string, RedFactionName);
    VESK_FIELD(4, int32_t, BlueAllAnimalAmount);
    VESK_FIELD(5, int32_t, RedAllAnimalAmount);
    VESK_FIELD(6, int32_t, BlueAllPower);
    VESK_FIELD(7, int32_t, RedAllPower);
    VESK_FIELD(8, int32_t, BlueLoseAnimalAmount);
    VESK_FIELD(9, int32_t, RedLoseAnimalAmount);
    VESK_FIELD(10, int32_t, BlueLosePower);
    VESK_FIELD(11, int32_t, RedLosePower);
    VESK_FIELD(12, bool, RedWin);
    VESK_FIELD(13, DateTime, CreatedAt, DateTime::Now());
};

/// The same, as stored.
struct KingBattleLogEntity : EntityBase {
    VESK_DERIVED_RECORD(KingBattleLogEntity, EntityBase);
    ObjectId BattleId;
    std::string BlueFactionName;
    std::string RedFactionName;
    int32_t BlueAllAnimalAmount = 0;
    int32_t RedAllAnimalAmount = 0;
    int32_t BlueAllPower = 0;
    int32_t RedAllPower = 0;
    int32_t BlueLoseAnimalAmount = 0;
    int32_t RedLoseAnimalAmount = 0;
    int32_t BlueLosePower = 0;
    int32_t RedLosePower = 0;
    bool RedWin = false;
    DateTime CreatedAt = DateTime::Now();
};

struct KingBattleModel {
    VESK_RECORD(KingBattleModel);
};

}  // namespace vesk
