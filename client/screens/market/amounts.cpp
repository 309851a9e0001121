/*
 * Reads, steps and limits the numbers of the market screens and turns prices into text. Amounts
 * and totals are worked out in 64-bit integers and bazaar prices in whole cents; a price is a
 * float only at the wire, in CentsOf and YuanOf. Input that cannot be used gives an empty
 * optional, while the clamps always return a number.
 */
#include "client/screens/market/amounts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/log/log.h"
#include "foundation/text/format.h"
#include "foundation/text/parse.h"

namespace vesk::market {
namespace {

// Above this a price is no price: 10^15 cents keep every step of the arithmetic inside 64 bits.
constexpr int64_t kMostCents = 1'000'000'000'000'000;

}  // namespace

// 60 still reads as minutes; 61 divides to about 1.02 and rounds up to 2 hours, and 121 gives 3.
std::string MinutesText(int32_t minutes) {
    if (minutes > 60) return Format("{0}小时", static_cast<int64_t>(std::ceil(static_cast<float>(minutes) / 60.0f)));
    return Format("{0}分钟", minutes);
}

std::optional<int64_t> WholeNumber(std::string_view text, int64_t empty) {
    if (text.empty()) return empty;
    return Parse<int64_t>(text);
}

std::optional<int64_t> Stepped(Property<std::string>& field, int delta) {
    if (field->empty()) field = "1";
    const auto number = Parse<int64_t>(*field);
    // The bound leaves room for the step, so the addition cannot overflow. An empty field has
    // become "1" by now: plus gives 2 and minus gives 0.
    if (!number || std::cmp_greater(Magnitude(*number), kMostCents)) return std::nullopt;
    return *number + delta;
}

int32_t ClampAmount(int64_t wanted, int32_t available, int32_t most) {
    int64_t amount = wanted <= 0 ? 1 : wanted;
    if (amount >= available) amount = available;
    if (amount >= most) amount = most;
    // An offer of no amount, or a server's negative one, is not bought by a negative amount.
    return static_cast<int32_t>(std::max<int64_t>(amount, 0));
}

std::optional<int64_t> TotalOf(int64_t unit, int64_t amount) {
    int64_t total = 0;
    if (__builtin_mul_overflow(unit, amount, &total)) return std::nullopt;
    return total;
}

std::optional<int64_t> OrderTotal(int64_t amount, int64_t unit, int64_t most) {
    // Signs are checked before multiplying, because two negatives would make a positive total.
    if (amount <= 0 || unit <= 0 || amount > std::numeric_limits<int32_t>::max()) return std::nullopt;
    const auto total = TotalOf(unit, amount);
    if (!total || *total > most) return std::nullopt;
    return total;
}

int32_t ClampPrice(int64_t wanted, int32_t lowest, int32_t highest) {
    // In this order a range of 10 to 5 gives 5; std::clamp does not allow such a range.
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(wanted, lowest), highest));
}

char32_t ValidateName(std::string_view text, int32_t position, char32_t added) {
    LogDebug("ValidateName x={0},y={1},char={2}", text, position, ToUtf8(std::u32string_view(&added, 1)));
    return added == U'$' ? U'\0' : added;
}

std::optional<int64_t> CentsOfText(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view part = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto digits = [](std::string_view run) {
        return std::ranges::all_of(run, [](char c) { return c >= '0' && c <= '9'; });
    };
    if ((whole.empty() && part.empty()) || !digits(whole) || !digits(part)) return std::nullopt;
    const std::size_t first = whole.find_first_not_of('0');
    // Leading zeros don't count. Thirteen digits of yuan come to less than 10^15 cents, so the
    // sums below fit in 64 bits.
    if (first != std::string_view::npos && whole.size() - first > 13) return std::nullopt;
    int64_t cents = 0;
    for (char c : whole) cents = cents * 10 + (c - '0');
    cents *= 100;
    // The first decimal counts tens of cents, so "0.5" is 50. "-12.345" runs through 1200, 1230
    // and 1234, drops the 5 and gives -1234.
    if (part.size() > 0) cents += (part[0] - '0') * 10;
    if (part.size() > 1) cents += part[1] - '0';
    return negative ? -cents : cents;
}

std::optional<int64_t> CentsOf(float yuan) {
    if (!std::isfinite(yuan)) return std::nullopt;
    // Rounded because 19.99 as a float lies slightly lower and gives about 1998.99998, which a
    // plain cast would cut to 1998.
    const double cents = std::round(static_cast<double>(yuan) * 100.0);
    if (std::abs(cents) > static_cast<double>(kMostCents)) return std::nullopt;
    return static_cast<int64_t>(cents);
}

std::string YuanText(int64_t cents) {
    const uint64_t magnitude = Magnitude(cents);
    // The sign is written apart, since for -5 the yuan part is 0 and would lose it; the text is
    // "-0.05".
    std::string text = Format("{0}{1}", cents < 0 ? "-" : "", magnitude / 100);
    if (const uint64_t rest = magnitude % 100; rest != 0) {
        text += rest % 10 == 0 ? Format(".{0}", rest / 10) : Format(".{0:00}", rest);
    }
    return text;
}

std::string PriceText(int64_t cents) {
    return cents > 0 ? "¥" + YuanText(cents) : "—";
}

float YuanOf(int64_t cents) {
    return static_cast<float>(static_cast<double>(cents) / 100.0);
}

}  // namespace vesk::market
