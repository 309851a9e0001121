#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/time/date_time.h"
#include "shared/model/battle_unit_id.h"
#include "shared/model/object_id.h"
#include "shared/model/positions.h"
#include "shared/model/record.h"

// The small values that records and messages are built from. Each of them can be a Value.

namespace vesk {

/// A gain: its id in the gain table, and its value.
struct IntItem {
    uint8_t Id = 0;
    int32_t V = 0;

    std::string ToString() const;
    bool operator==(const IntItem&) const = default;
};

/// A spell: its id in the spell table, and its level.
struct ByteItem {
    uint8_t Id = 0;
    uint8_t V = 0;

    std::string ToString() const;
    bool operator==(const ByteItem&) const = default;
};

/// Some items: their id in the item table, and how many.
struct IntIntItem {
    int32_t Id = 0;
    int32_t V = 0;

    std::string ToString() const;
    bool operator==(const IntIntItem&) const = default;
};

/// A material that something costs.
struct PropRequirementItem {
    int16_t PropTypeId = 0;
    int32_t RequirementAmount = 0;
    int32_t RealAmount = 0;  ///< what the player owns

    std::string ToString() const;
    bool operator==(const PropRequirementItem&) const = default;
};

/// The combat attributes of a character or general.
struct CreatureAttribute {
    VESK_RECORD(CreatureAttribute);
    VESK_MEMBER(int32_t, Hp);
    VESK_MEMBER(int32_t, HpMax);
    VESK_MEMBER(int32_t, Mp);
    VESK_MEMBER(int32_t, MpMax);
    VESK_MEMBER(int32_t, Ap);  ///< attack
    VESK_MEMBER(int32_t, Sp);  ///< speed
    VESK_MEMBER(int32_t, Df);  ///< defence
    VESK_MEMBER(int32_t, Mf);  ///< magic defence

    std::string ToString() const;
};

/// The base of every record that the server stores.
struct EntityBase {
    VESK_RECORD(EntityBase);
    VESK_FIELD(0, ObjectId, Id);
};

VESK_CUSTOM_VALUE(DateTime);
VESK_NULLABLE_CUSTOM_VALUE(IntItem);
VESK_NULLABLE_CUSTOM_VALUE(ByteItem);
VESK_NULLABLE_CUSTOM_VALUE(IntIntItem);
VESK_NULLABLE_CUSTOM_VALUE(PropRequirementItem);
VESK_NULLABLE_CUSTOM_VALUE(CreatureAttribute);

}  // namespace vesk
