#include "client/net/game_utils.h"

#include <algorithm>
#include <chrono>

#include "foundation/text/format.h"

namespace vesk::GameUtils {
namespace {

Color MoneyColor(int64_t money) {
    if (money < 1'000'000 || money >= 1'000'000'000'000) return Color();
    if (money < 10'000'000) return 百万颜色;
    return money < 100'000'000 ? 千万颜色 : 亿级颜色;
}

}  // namespace

MoneyText FormatMoney(int64_t money) {
    return {ToText(money, "N0"), MoneyColor(money)};
}

std::string SecondFormat(int32_t seconds) {
    const std::chrono::seconds span(std::max(seconds, 0));
    const auto days = std::chrono::floor<std::chrono::days>(span);
    const std::chrono::hh_mm_ss rest(span - days);
    const std::string clock =
        Format("{0:D2}:{1:D2}:{2:D2}", rest.hours().count(), rest.minutes().count(), rest.seconds().count());
    return days.count() == 0 ? clock : Format("{0}天{1}", days.count(), clock);
}

}  // namespace vesk::GameUtils
