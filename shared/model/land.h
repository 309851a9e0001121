/*
 * Holds the records of the strategic map: what a tile, a building and a marching army look like,
 * and the reports that fighting and marching leave behind. The reports come in pairs. The stored
 * form has plain members without keys and keeps its place as a LandVectorClass; its Info() or
 * GetInfo() builds the keyed form that is sent. A value that players should see therefore has to
 * be in both structs and be carried over by that method.
 */
#pragma once

#include "shared/codes/territory_codes.h"
#include "shared/model/value_types.h"

// The strategic map: tiles, buildings, marches and their reports.

namespace vesk {

/// One tile.
struct LandInfo {
    VESK_RECORD(LandInfo);
    VESK_FIELD(1, LandVector, Lv);
    VESK_FIELD(2, ObjectId, MasterId);  ///< empty while nobody holds the tile
    VESK_FIELD(3, std::string, MasterName);
    VESK_FIELD(4, std::string, FactionShortName);
    VESK_FIELD(5, SLGResourceType, ResourceType);
    VESK_FIELD(6, int32_t, BaseSpeed);  ///< gathered in an hour, before the bonus
    VESK_FIELD(7, int32_t, ExtraSpeed);
    VESK_FIELD(8, int32_t, TotalRemain);
    VESK_FIELD(9, int32_t, TotalCollected);
    VESK_FIELD(10, SLGLandBattleStatus, BattleStatus);
    VESK_FIELD(11, ObjectId, FactionId);
    VESK_FIELD(12, uint8_t, Level);
};

/// One building of a player's castle.
struct BuildingInfo {
    VESK_RECORD(BuildingInfo);
    VESK_FIELD(1, SLGWorkingStatus, WorkingStatus);
    VESK_FIELD(2, uint8_t, BuildingId);
    VESK_FIELD(3, uint8_t, Level);
    // Key 4 is not taken: the keys of a record need not run without gaps.
    VESK_FIELD(5, int32_t, UpgradeTotalSecond);  ///< left of the work in progress
};

/// The summary of a marching army.
struct FormationHeaderInfo {
    VESK_RECORD(FormationHeaderInfo);
    VESK_FIELD(1, ObjectId, FormationId);
    // The type needs its vesk:: because the member has the same name and hides it inside the
    // struct.
    VESK_FIELD(2, vesk::FormationAction, FormationAction);
    VESK_FIELD(3, vesk::FormationStatus, FormationStatus);
    VESK_FIELD(4, int32_t, TotalSecond);
    VESK_FIELD(5, int32_t, PastSecond);
    VESK_FIELD(6, LandVector, TargetVector);
    VESK_FIELD(7, SLGResourceType, ResourceType);
};

/// Its detail.
struct FormationFullInfo : FormationHeaderInfo {
    // The detail adds its keys to those of the header, which uses 1 to 7. Starting at 20 leaves 8
    // to 19 for the header to grow without a clash.
    VESK_DERIVED_RECORD(FormationFullInfo, FormationHeaderInfo);
    VESK_FIELD(20, std::string, OwnerName);
    VESK_FIELD(21, std::string, OwnerFactionShortName);
    VESK_FIELD(22, std::string, TargetName);
    VESK_FIELD(23, std::string, TargetFactionShortName);
    VESK_FIELD(24, LandVector, OwnerVector);
    VESK_FIELD(25, int32_t, TotalSoldierAmount);
};

/// One side of a battle report, as sent.
struct SLGBattleLogItemInfo {
    VESK_RECORD(SLGBattleLogItemInfo);
    VESK_FIELD(1, ObjectId, OwnerId);
    VESK_FIELD(2, std::string, OwnerName);
    VESK_FIELD(3, vesk::LandVector, LandVector);
    VESK_FIELD(4, ObjectId, FactionId);
    VESK_FIELD(5, std::string, FactionShortName);
    VESK_FIELD(6, int16_t, PlayerAmount);
    VESK_FIELD(7, int16_t, AnimalAmount);
    VESK_FIELD(8, int32_t, LosePowerAmount);
    VESK_FIELD(9, int32_t, SoldierTotalAmount);
    VESK_FIELD(10, int32_t, SoldierEliminateAmount);
    VESK_FIELD(11, int32_t, SoldierLoseAmount);
    VESK_FIELD(12, int32_t, SoldierHurtAmount);
    VESK_FIELD(13, int32_t, SoldierAliveAmount);
    VESK_FIELD(14, int32_t, GetGrain);
    VESK_FIELD(15, int32_t, GetWood);
};

/// The same, as stored.
struct SLGBattleLogItem {
    VESK_RECORD(SLGBattleLogItem);
    ObjectId OwnerId;
    std::string OwnerName;
    // Not the type of the sent form, which holds a vesk::LandVector with its region, so the two
    // structs cannot be copied as one block.
    LandVectorClass LandVector;
    ObjectId FactionId;
    std::string FactionShortName;
    // The numbers need their zeros, since a plain integer without one would start with an
    // undefined value; identifiers and strings start empty by themselves.
    int16_t PlayerAmount = 0;
    int16_t AnimalAmount = 0;
    int32_t LosePowerAmount = 0;
    int32_t SoldierTotalAmount = 0;
    int32_t SoldierEliminateAmount = 0;
    int32_t SoldierLoseAmount = 0;
    int32_t SoldierHurtAmount = 0;
    int32_t SoldierAliveAmount = 0;
    int32_t GetGrain = 0;
    int32_t GetWood = 0;

    SLGBattleLogItemInfo Info() const;
};

/// One entry of a player's march log, as sent.
struct SLGFormationLogInfo {
    VESK_RECORD(SLGFormationLogInfo);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, vesk::FormationAction, FormationAction);
    VESK_FIELD(3, bool, Win);
    VESK_FIELD(4, std::string, Title);
    VESK_FIELD(5, std::string, Content);
    VESK_FIELD(6, vesk::LandVector, LandVector);
    VESK_FIELD(7, DateTime, CreatedAt);
};

/// The same, as stored.
struct SLGFormationLogEntity : EntityBase {
    VESK_DERIVED_RECORD(SLGFormationLogEntity, EntityBase);
    ObjectId OwnerId;
    // Stays on the server's side: neither this nor OwnerId has a place in SLGFormationLogInfo.
    ObjectId BattleLogId;
    vesk::FormationAction FormationAction{};
    bool Win = false;
    std::string Title;
    std::string Content;
    LandVectorClass LandVector;
    // Does not start at the current time, so whoever creates the entry has to set it.
    DateTime CreatedAt;

    SLGFormationLogInfo GetInfo() const;
};

}  // namespace vesk
