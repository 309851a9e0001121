#pragma once

#include <cstdint>
#include <string>

#include "shared/codes/character_codes.h"
#include "shared/meta/meta_table.h"

namespace vesk {

/// An attribute. Every bonus in the game is an amount of one of these.
struct GainObject {
    uint8_t Id = 0;
    std::string Name;
    std::string ShowType;
    GainTypeCode GainType{};
    std::string DisplayName;
    std::string Desc;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);

    /// Whether its values are hundredths of a percent.
    bool IsPercentage() const { return ShowType == "百分比"; }
    /// "12.5%" or "1250".
    std::string ToPanelString(int32_t value) const;
};

struct GainRange {
    MetaRow<GainObject> Gain;
    int32_t Min = 0;
    int32_t Max = 0;
};

}  // namespace vesk
