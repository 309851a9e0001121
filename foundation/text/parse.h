#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "foundation/text/strings.h"

namespace vesk {

/// The whole text as a decimal number, whatever the locale. A sign and surrounding white space are allowed;
/// anything else, a value outside `T` and a non-finite value give nothing.
template <class T>
    requires std::is_arithmetic_v<T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

/// Truncates towards zero. A value outside `T` gives its nearest end, and NaN gives 0.
template <std::integral T>
constexpr T SaturateTo(double value) {
    if (value != value) return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

/// `value + step`, held at the ends of `T` where the sum would leave them: for sums that outside input makes.
template <std::integral T>
constexpr T SaturatingAdd(T value, T step) {
    T sum{};
    if (!__builtin_add_overflow(value, step, &sum)) return sum;
    return step < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// How far `value` lies from 0, in the unsigned type of `T`: for a number read from text or from the wire, whose least
/// value has no negation in `T`, so that `std::abs` or a minus sign of it is undefined.
template <std::signed_integral T>
constexpr std::make_unsigned_t<T> Magnitude(T value) {
    using Unsigned = std::make_unsigned_t<T>;
    return value < 0 ? static_cast<Unsigned>(Unsigned{0} - static_cast<Unsigned>(value)) : static_cast<Unsigned>(value);
}

/// A count that a server sent, stepped by later news of one more or one less: never below 0, and held at the top of
/// `T` rather than wrapped.
template <std::integral T>
constexpr T StepCount(T count, T step) {
    return std::max(T{0}, SaturatingAdd(count, step));
}

}  // namespace vesk
