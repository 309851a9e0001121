#pragma once

#include "shared/protocol/message_contract.h"

// The bonus that each camp's generals give, and what each general type adds to it.

namespace vesk {

/// One general type that the player owns. The type id is a byte, so types above 255 can't be named.
struct CampBonusGeneralRow {
    VESK_RECORD(CampBonusGeneralRow);
    VESK_FIELD(1, uint8_t, AnimalType);
    VESK_FIELD(2, uint8_t, Star);
    VESK_FIELD(3, int32_t, Amount);  ///< × 100
};

namespace push {

struct 武将_阵营加成 {
    VESK_MESSAGE(SubEventCode, 武将_阵营加成);
    // Each × 100.
    VESK_FIELD(1, int32_t, 魏);
    VESK_FIELD(2, int32_t, 蜀);
    VESK_FIELD(3, int32_t, 吴);
    VESK_FIELD(4, int32_t, 群);
    VESK_FIELD(5, std::vector<CampBonusGeneralRow>, Generals);
};

}  // namespace push

namespace request {

struct 武将_阵营加成 {
    VESK_MESSAGE(OperationEventCode, 武将_阵营加成);
};

}  // namespace request
}  // namespace vesk
