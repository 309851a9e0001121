#pragma once

#include "shared/codes/character_codes.h"
#include "shared/model/object_id.h"
#include "shared/protocol/message_contract.h"

// The ten-position teams of generals: two free ones and one for each competitive mode.

namespace vesk {

/// A general of the player, placed in the shown team or not.
struct TeamGeneralRow {
    VESK_RECORD(TeamGeneralRow);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, std::string, AnimalName);
    VESK_FIELD(3, int32_t, Level);
    VESK_FIELD(4, uint8_t, Quality);  ///< read and not used
    VESK_FIELD(5, int16_t, AnimalType);
    VESK_FIELD(6, TeamPositionCode, TeamPosition);
    VESK_FIELD(7, int16_t, ModelId);
};

/// The free list shows 1,000 generals, and the ten placed ones may come after them.
using TeamGenerals = AtMost<TeamGeneralRow, 1'010>;

namespace push {

struct 武将队伍_队伍信息 {
    VESK_MESSAGE(SubEventCode, 武将队伍_队伍信息);
    /// A `TeamTypeCode`; a value outside it leaves the shown team as it was.
    VESK_FIELD(1, uint8_t, TeamType);
    VESK_FIELD(2, TeamGenerals, Generals);
    /// The team that tasks use.
    VESK_FIELD(3, TeamTypeCode, TaskTeam);
};

}  // namespace push

namespace request {

struct 武将队伍_队伍信息 {
    VESK_MESSAGE(OperationEventCode, 武将队伍_队伍信息);
};

struct 武将队伍_武将上场 {
    VESK_MESSAGE(OperationEventCode, 武将队伍_武将上场);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, TeamPositionCode, TeamPosition);
};

struct 武将队伍_武将下场 {
    VESK_MESSAGE(OperationEventCode, 武将队伍_武将下场);
    VESK_FIELD(1, TeamPositionCode, TeamPosition);
};

struct 武将队伍_切换队伍 {
    VESK_MESSAGE(OperationEventCode, 武将队伍_切换队伍);
    VESK_FIELD(1, TeamTypeCode, TeamType);
};

}  // namespace request
}  // namespace vesk
