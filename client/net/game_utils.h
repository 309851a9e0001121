#pragma once

#include <string>

#include "foundation/text/rich_text.h"
#include "foundation/wire/value.h"

namespace vesk::GameUtils {

inline constexpr Color 百万颜色{0x0d, 0xcc, 0xe8};
inline constexpr Color 千万颜色{0xe8, 0x7e, 0x0d};
inline constexpr Color 亿级颜色{0xe8, 0xe5, 0x0d};

/// `ParameterTable::Get` into a variable, which is zero if the key is absent or its value is of another type.
template <class T>
bool TryReadDic(const ParameterTable& table, TableKey key, T& value) {
    std::optional<T> found = table.Get<T>(key);
    value = found.value_or(T{});
    return found.has_value();
}

/// False for every negative number.
inline bool IsOdd(int32_t number) {
    return number % 2 == 1;
}

struct MoneyText {
    std::string text;
    Color color;
};

/// With thousands separators, and coloured by magnitude.
MoneyText FormatMoney(int64_t money);

/// "01:01:01", or from a day on "1天01:01:01". Never negative.
std::string SecondFormat(int32_t seconds);

}  // namespace vesk::GameUtils
