#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/codes/character_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/model/value_types.h"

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

    /// Adds "name:value|…" to `gains`, in order; a name that is no gain is passed to `unknown` and skipped. A piece
    /// that is not a name and a number throws a WorkbookError, and what came before it stays added.
    static void AddFrom(std::string_view text, std::vector<IntItem>& gains,
                        const std::function<void(std::string_view)>& unknown);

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
