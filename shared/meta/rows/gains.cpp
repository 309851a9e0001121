/*
 * Loads the attributes that bonuses refer to, reads "name:value" lists against them and formats
 * their values for display. Lists can only be resolved once this table is filled.
 */
#include "shared/meta/rows/gains.h"

#include "shared/meta/row_reader.h"

namespace vesk {

void GainObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.Byte(0);
    Name = Trim(reader.Text(1));
    ShowType = reader.Text(2);
    Desc = reader.String(3);
    DisplayName = reader.String(4);
    // The trimmed name doubles as the enum member's name. A row without a match is logged but
    // kept, as 未知.
    const auto type = MemberOf<GainTypeCode>(Name);
    if (!type) log("错误的增益类型: {0}{1}", Name, Id);
    GainType = type.value_or(GainTypeCode::未知);
}

void GainObject::AddFrom(std::string_view text, std::vector<IntItem>& gains,
                         const std::function<void(std::string_view)>& unknown) {
    for (const std::string_view piece : Split(text, "|")) {
        const auto parts = PartsOf(piece, ":", 2);
        // Converted before the lookup, so a bad number throws even when the name is unknown.
        const auto value = NumberOf<int32_t>(parts[1]);
        if (const auto gain = MetaTable<GainObject>::ByName(parts[0])) {
            gains.push_back({gain->Id, value});
        } else {
            unknown(parts[0]);
        }
    }
}

std::string GainObject::ToPanelString(int32_t value) const {
    // Dividing as float keeps the fraction: 1250 gives 12.5, where integer division would give 12.
    return IsPercentage() ? Format("{0}%", static_cast<float>(value) / 100) : ToText(value);
}

}  // namespace vesk
