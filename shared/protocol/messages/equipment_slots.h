#pragma once

#include "shared/codes/item_codes.h"
#include "shared/protocol/message_contract.h"

namespace vesk {

/// What is worn on one part: the plain equipment's level, and the divine weapon and artifact, by their item ids.
struct EquipmentSlotRow {
    VESK_RECORD(EquipmentSlotRow);
    VESK_FIELD(1, EquipmentPartTypeCode, Part);
    VESK_FIELD(2, int32_t, Level);
    VESK_FIELD(3, int32_t, SBPropTypeId);
    VESK_FIELD(4, int32_t, XQPropTypeId);
    VESK_FIELD(31, bool, SBBind);
    VESK_FIELD(41, bool, XQBind);
};

}  // namespace vesk
