#pragma once

#include <cstdint>

#include "foundation/text/enum.h"

namespace vesk::VeskProtocol {

// clang-format off
/// Codes 3 to 6, 10 and 13 are reserved: no value travels under them.
VESK_ENUM(CustomTypeCodes, int32_t,
    Vector = 0,
    BattleUnitId = 1,
    Gain = 2,
    BoundingBox = 3,
    IGameDataContract = 4,
    IGameDataContract1 = 5,
    PlayerEntity = 6,
    Chess = 7,
    Spell = 8,
    ObjectId = 9,
    SuitEntity = 10,
    CreatureAttribute = 11,
    PropEntity = 12,
    BattleClientInput = 13,
    BattleState = 14,
    MmoClientItem = 15,
    DateTime = 16,
    IntIntItem = 17,
    PropRequirementItem = 18,
    LandVector = 19,
    LandRegion = 20);
// clang-format on

/// Lets messages carry the game's value types. Call it before the first message; calling it again does no harm.
void RegisterCustomTypes();

}  // namespace vesk::VeskProtocol
