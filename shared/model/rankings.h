/*
 * Declares leaderboard lines as records: a rank, one or two names and the figures shown beside
 * them. Each struct holds its id as a plain member, outside VESK_FIELD, so ForEachField never
 * visits it and no table, stream or JSON carries it. The defaulted comparison still covers it, so
 * two lines that show the same text but have different ids are unequal.
 */
#pragma once

#include "shared/model/value_types.h"

// The lines of the leaderboards. Who a line stands for is known to the server only.

namespace vesk {

struct PlayerLevelRankItem {
    VESK_RECORD(PlayerLevelRankItem);
    ObjectId Id;
    // A byte, so ranks end at 255.
    VESK_FIELD(1, uint8_t, Rank);
    VESK_FIELD(2, std::string, PlayerName);
    VESK_FIELD(3, std::string, FactionName);
    VESK_FIELD(4, uint8_t, PlayerLevel);
    VESK_FIELD(5, uint8_t, Stage);
};

struct AnimalPowerRankItem {
    VESK_RECORD(AnimalPowerRankItem);
    ObjectId PlayerId;
    VESK_FIELD(1, uint8_t, Rank);
    VESK_FIELD(2, std::string, PlayerName);
    VESK_FIELD(3, std::string, AnimalName);
    VESK_FIELD(4, int32_t, AnimalPower);
};

struct LeagueScoreRankItem {
    VESK_RECORD(LeagueScoreRankItem);
    ObjectId Id;
    VESK_FIELD(1, uint8_t, Rank);
    VESK_FIELD(2, std::string, PlayerName);
    VESK_FIELD(3, std::string, FactionName);
    VESK_FIELD(4, int32_t, LeagueScore);
};

struct FactionScoreRankItem {
    VESK_RECORD(FactionScoreRankItem);
    ObjectId FactionId;
    VESK_FIELD(1, uint8_t, Rank);
    // Key 2 is the faction's name here; in the lines that also name a player, the player takes key
    // 2.
    VESK_FIELD(2, std::string, FactionName);
    VESK_FIELD(3, int32_t, Score);
};

struct TowerFloorRankItem {
    VESK_RECORD(TowerFloorRankItem);
    ObjectId Id;
    VESK_FIELD(1, uint8_t, Rank);
    VESK_FIELD(2, std::string, PlayerName);
    VESK_FIELD(3, std::string, FactionName);
    VESK_FIELD(4, uint8_t, Floor);
};

struct VipLevelRankItem {
    VESK_RECORD(VipLevelRankItem);
    ObjectId Id;
    VESK_FIELD(1, uint8_t, Rank);
    VESK_FIELD(2, std::string, PlayerName);
    VESK_FIELD(3, std::string, FactionName);
    VESK_FIELD(4, uint8_t, Level);
};

struct SLGCastleRankItem {
    VESK_RECORD(SLGCastleRankItem);
    ObjectId Id;
    VESK_FIELD(1, uint8_t, Rank);
    VESK_FIELD(2, std::string, PlayerName);
    VESK_FIELD(3, std::string, FactionName);
    VESK_FIELD(4, uint8_t, Level);
};

struct SLGSoldierEliminateRankItem {
    VESK_RECORD(SLGSoldierEliminateRankItem);
    ObjectId Id;
    VESK_FIELD(1, uint8_t, Rank);
    VESK_FIELD(2, std::string, PlayerName);
    VESK_FIELD(3, std::string, FactionName);
    VESK_FIELD(4, int32_t, Amount);
};

struct SLGFactionSoldierRankItem {
    VESK_RECORD(SLGFactionSoldierRankItem);
    ObjectId Id;
    VESK_FIELD(1, uint8_t, Rank);
    VESK_FIELD(2, std::string, PlayerName);
    VESK_FIELD(3, std::string, FactionName);
    // 64 bits wide, unlike the 32-bit Amount of SLGSoldierEliminateRankItem. FromValue neither
    // widens nor narrows, so both ends must agree on the width.
    VESK_FIELD(4, int64_t, Amount);
};

struct HeroRankItem {
    VESK_RECORD(HeroRankItem);
    ObjectId PlayerId;
    VESK_FIELD(1, uint8_t, Rank);
    VESK_FIELD(2, std::string, PlayerName);
    VESK_FIELD(3, std::string, AnimalName);
    // Has the same code and type as AnimalPower in AnimalPowerRankItem, so only the field's name,
    // as in JSON, tells the two lines apart.
    VESK_FIELD(4, int32_t, AnimalScore);
};

}  // namespace vesk
