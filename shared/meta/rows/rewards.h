#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/meta/meta_table.h"
#include "shared/meta/rows/items.h"
#include "shared/model/value_types.h"

namespace vesk {

/// The reward for signing in on one day of the month.
struct DailyCheckinObject {
    int32_t Id = 0;
    uint8_t Day = 0;
    MetaRow<PropObject> Prop;
    int32_t Amount = 0;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// A slot of the lottery wheel.
struct LotteryObject {
    int32_t Id = 0;
    std::string Quality;
    MetaRow<PropObject> Prop;
    int32_t Amount = 0;
    int32_t WeightStart = 0, WeightEnd = 0;  ///< not in the workbook
    int32_t WeightValue = 0;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// An offer of the lottery's exchange.
struct LotteryExchangeObject {
    int32_t Id = 0;
    std::string Quality;
    MetaRow<PropObject> Prop;
    int32_t Amount = 0;
    int32_t Price = 0;
    int32_t Limit = 0;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// The items that a running total unlocks when it reaches `Price`.
struct TotalAward {
    uint8_t Id = 0;
    uint8_t Step = 0;
    std::string Title;
    int32_t Price = 0;
    std::vector<IntIntItem> PropList;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// For lottery draws.
struct TotalLotteryObject : TotalAward {};
/// For recharges.
struct TotalPayObject : TotalAward {};

/// The item that a count unlocks when it reaches `TargetUseAmount`.
struct CountAward {
    int16_t Id = 0;
    int16_t GroupId = 0;
    int16_t TargetUseAmount = 0;
    MetaRow<vesk::PropObject> PropObject;
    int32_t PropAmount = 0;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// For time online.
struct OnlineAwardObject : CountAward {};
/// For cheques used.
struct CheckAwardObject : CountAward {
    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// How often the server lets an item drop.
struct ProbabilityObject {
    int32_t Id = 0;
    MetaRow<PropObject> Prop;
    int32_t amountPerHour = 0, amountPerDay = 0;
    int32_t firstHitProbability = 0;
    int32_t reducePercent = 0, plusPercent = 0;
    int32_t plusCount = 0;
    bool isGlobal = false;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

}  // namespace vesk
