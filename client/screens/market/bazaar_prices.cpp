/*
 * Converts bazaar prices between decimal text, single-precision yuan and whole fen. Typed and
 * pushed prices come in through `CentsOfText` and `CentsOfYuan`, which give nothing rather than a
 * clamped value when the input can't be used; `YuanText` and `WireYuan` turn held fen back. No
 * state is shared, so the calls can come in any order.
 */
#include "client/screens/market/bazaar_prices.h"

#include <cmath>

#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace vesk {

std::optional<int64_t> CentsOfText(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    int64_t cents = 0;
    for (const char digit : whole) {
        if (digit < '0' || digit > '9') return std::nullopt;
        cents = cents * 10 + (digit - '0');
        // Tested after each digit, so `cents` is at most 10,000,000 before the next multiplication
        // and a long run of digits can't overflow.
        if (cents * 100 > kMostBazaarCents) return std::nullopt;
    }
    cents *= 100;
    // Digits past the second add nothing but are still checked: "1.239" is 123, "1.23x" is
    // refused.
    for (size_t i = 0; i < fraction.size(); ++i) {
        const char digit = fraction[i];
        if (digit < '0' || digit > '9') return std::nullopt;
        if (i == 0) cents += (digit - '0') * 10;
        if (i == 1) cents += digit - '0';
    }
    // The fraction can still pass the bound that the whole part met, as in "10000000.01".
    if (cents > kMostBazaarCents) return std::nullopt;
    return negative ? -cents : cents;
}

std::optional<int64_t> CentsOfYuan(float yuan) {
    if (!std::isfinite(yuan)) return std::nullopt;
    const double cents = std::round(static_cast<double>(yuan) * 100);
    if (std::abs(cents) > static_cast<double>(kMostBazaarCents)) return std::nullopt;
    return static_cast<int64_t>(cents);
}

int64_t AtLeastOneFen(int64_t cents) {
    return cents < 1 ? 100 : cents;
}

std::string YuanText(int64_t cents) {
    const char* sign = cents < 0 ? "-" : "";
    // Negated as unsigned, because negating the smallest `int64_t` as signed would overflow.
    const uint64_t size = cents < 0 ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
    const uint64_t yuan = size / 100, jiao = size / 10 % 10, fen = size % 10;
    if (fen != 0) return Format("{0}{1}.{2}{3}", sign, yuan, jiao, fen);
    if (jiao != 0) return Format("{0}{1}.{2}", sign, yuan, jiao);
    return Format("{0}{1}", sign, yuan);
}

float WireYuan(int64_t cents) {
    return static_cast<float>(static_cast<double>(cents) / 100);
}

}  // namespace vesk
