#pragma once

#include "shared/codes/character_codes.h"
#include "shared/model/value_types.h"

// What is seen on the world map.

namespace vesk {

/// A character, NPC, monster or general on the map.
struct MmoClientItem {
    VESK_RECORD(MmoClientItem);
    VESK_MEMBER(ObjectId, Id);
    VESK_MEMBER(MmoTypeCode, MmoType);
    VESK_MEMBER(std::string, Name);
    VESK_MEMBER(int16_t, ModelTypeId);
    VESK_MEMBER(std::string, Title);
    VESK_MEMBER(bool, IsTeamLeader);
    VESK_MEMBER(bool, IsInBattle);
    VESK_MEMBER(uint8_t, Star);
    VESK_MEMBER(uint8_t, Stage);

    std::string ToString() const;
};

/// The same with its position, as a table.
struct MmoItemContract {
    VESK_RECORD(MmoItemContract);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, uint8_t, MmoType);  ///< an MmoTypeCode
    VESK_FIELD(3, int16_t, ModelTypeId);
    VESK_FIELD(4, std::string, Name);
    VESK_FIELD(5, std::string, Title);
    VESK_FIELD(6, Vector, Position);
};

VESK_NULLABLE_CUSTOM_VALUE(MmoClientItem);

}  // namespace vesk
