#include "shared/meta/rows/gains.h"

#include "shared/meta/row_reader.h"

namespace vesk {

void GainObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.Byte(0);
    Name = Trim(reader.Text(1));
    ShowType = reader.Text(2);
    Desc = reader.String(3);
    DisplayName = reader.String(4);
    const auto type = MemberOf<GainTypeCode>(Name);
    if (!type) log("错误的增益类型: {0}{1}", Name, Id);
    GainType = type.value_or(GainTypeCode::未知);
}

std::string GainObject::ToPanelString(int32_t value) const {
    return IsPercentage() ? Format("{0}%", static_cast<float>(value) / 100) : ToText(value);
}

}  // namespace vesk
