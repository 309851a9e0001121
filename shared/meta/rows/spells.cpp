/*
 * Loads skills and skill books, and parses the gains that a skill grants at each of its five
 * levels. Gains are looked up by name, so their table has to be filled before this one.
 */
#include "shared/meta/rows/spells.h"

#include <algorithm>

#include "shared/meta/row_reader.h"

namespace vesk {

void SpellObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.ReadStreamInt(0);
    Name = reader.String(1);
    Category = reader.Strict<SpellCategory>(2);
    Icon = reader.String(3);
    // Column 4 is not read. The five descriptions take columns 5 to 9 and the gain lists 10 to 14,
    // through the same running counter.
    size_t column = 5;
    for (std::string* text : {&Level1, &Level2, &Level3, &Level4, &Level5}) *text = reader.String(column++);
    for (auto* gains : {&Level1GainList, &Level2GainList, &Level3GainList, &Level4GainList, &Level5GainList}) {
        *gains = ParseGain(reader.String(column++), log);
    }
    PlayerOnly = reader.String(15) == "是";
}

std::vector<SpellGain> SpellObject::ParseGain(std::string_view text, const MetaLog& log) {
    std::vector<SpellGain> gains;
    if (text.empty()) return gains;
    for (const std::string_view piece : Split(text, "|")) {
        const auto parts = PartsOf(piece, ":", 2);
        const std::string_view name = Trim(parts[0]);
        const auto gain = MetaTable<GainObject>::ByName(name);
        if (!gain) {
            log("未找到增益A :{0}", name);
        } else if (std::ranges::count(gains, gain, &SpellGain::Gain) > 0) {
            // With known gains, "a:5|a:9|b:2" yields a=5 and b=2; the second a is logged and
            // dropped. An unknown gain is likewise skipped without losing the others.
            log("重复的增益B :{0}", name);
        } else {
            gains.push_back({gain, NumberOf<int16_t>(parts[1])});
        }
    }
    return gains;
}

void AnimalSpellObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.Int(0);
    PropName = reader.Text(1);
    SpellName = reader.Text(2);
    ShortDesc = reader.Text(3);
    FullDesc = reader.Text(4);
    Level = reader.Text(5);
    Stack = reader.Int(6);
}

}  // namespace vesk
