#pragma once

#include "shared/codes/activity_codes.h"
#include "shared/codes/battle_codes.h"
#include "shared/model/value_types.h"

// Battles, their replays, and the ladder.

namespace vesk {

namespace records {

/// How a battle stands on the server. The client has a `BattleState` of its own.
struct BattleState {
    VESK_RECORD(BattleState);
    VESK_MEMBER(std::string, Id);
    VESK_MEMBER(bool, IsAlive);
    VESK_MEMBER(int16_t, Round);
    VESK_MEMBER(uint8_t, Timer);  ///< seconds left in the stage
    VESK_MEMBER(RoundStageTypeCode, RoundStage);

    std::string ToString() const;
};

}  // namespace records

/// A piece on a board.
struct Chess {
    VESK_RECORD(Chess);
    VESK_MEMBER(std::string, Name);
    VESK_MEMBER(ObjectId, Id);
    VESK_MEMBER(Vector, Postion);

    std::string ToString() const;
};

/// One round of a replay.
struct BattleRoundVideoInfo {
    VESK_RECORD(BattleRoundVideoInfo);
    int16_t Round = 0;
    std::vector<ParameterTable> Snapshots;  ///< the units as the round starts
    std::vector<ParameterTable> Videos;     ///< their behaviours, in order
};

/// A whole replay.
struct BattleVideoInfo {
    VESK_RECORD(BattleVideoInfo);
    std::vector<BattleRoundVideoInfo> Records;
};

/// A round as the server records it.
struct BattleRecordingModel {
    VESK_RECORD(BattleRecordingModel);
    std::vector<ParameterTable> Video;
    int16_t Round = 0;
    std::string BattleId;
    std::vector<ParameterTable> BattleUnits;
};

/// A replay as the server stores it.
struct BattleVideoEntity : EntityBase {
    VESK_DERIVED_RECORD(BattleVideoEntity, EntityBase);
    int32_t RedPlayerId = 0;
    int32_t BluePlayerId = 0;
    std::string Desc;
    std::string RedPlayerName;
    std::string BluePlayerName;
    BattleVideoType VideoType{};
    BattleCamp WinCamp{};
    int16_t Round = 0;
    std::vector<uint8_t> Videos;
    DateTime CreatedAt;
};

/// One entry of a player's ladder log.
struct HighLadderBattleLogContract {
    VESK_RECORD(HighLadderBattleLogContract);
    VESK_FIELD(1, ObjectId, BattleId);
    VESK_FIELD(2, DateTime, CreatedAt);
    VESK_FIELD(3, std::string, ServerName);
    VESK_FIELD(4, std::string, PlayerName);
    VESK_FIELD(5, SectionEnum, Section);
    VESK_FIELD(6, bool, IsWin);
    VESK_FIELD(7, int32_t, Level);
    VESK_FIELD(8, int32_t, Stage);
};

/// One line of the ladder's ranking.
struct HighLadderRaceEntityContract {
    VESK_RECORD(HighLadderRaceEntityContract);
    VESK_FIELD(0, int32_t, rank);
    VESK_FIELD(2, std::string, actorName);
    VESK_FIELD(4, uint8_t, sectionId);  ///< a SectionEnum
    VESK_FIELD(5, std::string, serverName);
    VESK_FIELD(7, int32_t, score);
};

VESK_NULLABLE_CUSTOM_VALUE(records::BattleState);
VESK_NULLABLE_CUSTOM_VALUE(Chess);

}  // namespace vesk
