#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/codes/character_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/gains.h"

namespace vesk {

struct SpellGain {
    MetaRow<GainObject> Gain;
    int16_t Value = 0;
};

/// A skill of a character or a general.
struct SpellObject {
    int32_t Id = 0;
    std::string Name;
    SpellCategory Category{};
    std::string Icon;
    /// The description at each level.
    std::string Level1, Level2, Level3, Level4, Level5;
    std::vector<SpellGain> Level1GainList, Level2GainList, Level3GainList, Level4GainList, Level5GainList;
    bool PlayerOnly = false;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);

    /// "gain:value|…". Of a gain that is named twice the first value stays.
    static std::vector<SpellGain> ParseGain(std::string_view text, const MetaLog& log);
};

/// A general's skill book.
struct AnimalSpellObject {
    int32_t Id = 0;
    std::string PropName;
    std::string SpellName;
    std::string ShortDesc;
    std::string FullDesc;
    std::string Level;
    int32_t Stack = 1;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

}  // namespace vesk
