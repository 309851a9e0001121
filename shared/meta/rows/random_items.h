#pragma once

#include <cstdint>

#include "shared/codes/trade_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/items.h"

namespace vesk {

// Rewards of a random amount. A draw throws std::invalid_argument if `Max` is below `Min`.

/// An item with its band, both ends included, on a scale of weights that starts at 1.
struct WeightPropItem {
    MetaRow<PropObject> Prop;
    int32_t WeightStart = 0, WeightEnd = 0;
    int32_t Min = 0, Max = 0;

    /// `Max` is included.
    int32_t GetRandomAmount() const;
};

struct RandomPropItem {
    MetaRow<PropObject> Prop;
    int32_t Weight = 0;
    int32_t Min = 0, Max = 0;

    /// `Max` is not included.
    int32_t GetRandomAmount() const;
};

struct RandomCurrencyItem {
    CurrencyTypeCode CurrencyType{};
    int32_t Min = 0, Max = 0;

    /// `Max` is not included.
    int32_t GetRandomAmount() const;
};

}  // namespace vesk
