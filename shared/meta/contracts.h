#pragma once

#include <cstdint>
#include <string>

#include "shared/model/record.h"

// Rows of static data as the server sends them, some with the player's progress.

namespace vesk {

struct AchievementItemContract {
    VESK_RECORD(AchievementItemContract);
    VESK_FIELD(1, int32_t, Id);
    VESK_FIELD(2, uint8_t, Type);  ///< an AchievementType
    VESK_FIELD(3, std::string, Desc);
    VESK_FIELD(4, int32_t, MyAmount);
    VESK_FIELD(5, int32_t, TargetAmount);
    VESK_FIELD(6, bool, IsReceived);
    VESK_FIELD(7, bool, IsReached);
};

struct FundItemContract {
    VESK_RECORD(FundItemContract);
    VESK_FIELD(1, uint8_t, Id);
    VESK_FIELD(2, int32_t, Price);
    VESK_FIELD(3, int32_t, MonthRate);
    VESK_FIELD(4, int32_t, DayReturn);
    VESK_FIELD(5, int32_t, MonthReturn);
    VESK_FIELD(6, int32_t, RemainAmount);   ///< still to be paid back
    VESK_FIELD(7, int32_t, PendingAmount);  ///< ready to collect
    VESK_FIELD(8, int32_t, Profit);
    VESK_FIELD(9, std::string, Name);
    VESK_FIELD(10, bool, Active);
};

}  // namespace vesk
