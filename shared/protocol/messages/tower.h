#pragma once

#include "shared/protocol/message_contract.h"

// The sky tower: a season's climb, floor after floor.

namespace vesk {

/// One of the season's three best climbers.
struct TowerClimberRow {
    VESK_RECORD(TowerClimberRow);
    VESK_FIELD(1, uint8_t, Rank);
    VESK_FIELD(2, std::string, Name);
    VESK_FIELD(3, uint8_t, MaxFloor);
    VESK_FIELD(4, uint8_t, TotalRound);
};

namespace push {

struct 通天塔_页面数据 {
    VESK_MESSAGE(SubEventCode, 通天塔_页面数据);
    VESK_FIELD(1, uint8_t, FloorIndex);  ///< the current floor less one
    VESK_FIELD(2, std::vector<TowerClimberRow>, TopThree);
    VESK_FIELD(3, std::vector<int16_t>, RewardIds);
    VESK_FIELD(4, int16_t, OwnRank);  ///< 0 or less: not ranked
    VESK_FIELD(5, uint8_t, RemainDays);
};

}  // namespace push

namespace request {

struct 通天塔_页面数据 {
    VESK_MESSAGE(OperationEventCode, 通天塔_页面数据);
};

}  // namespace request
}  // namespace vesk
