#pragma once

#include <optional>

#include "engine/binding/bindable.h"
#include "foundation/text/parse.h"

namespace vesk {

/// The double that a reader takes the float for: 0.1f gives 0.1.
double WidenAsWritten(float value);
/// A flag, a number, or a text that is one.
std::optional<double> BoundNumber(const BoundValue& value);

/// A type that layouts can't use, such as a scene position or a static row, reads as nothing.
template <class T>
BoundValue ToBound(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, Color> || std::is_same_v<T, std::vector<std::string>> ||
                  std::is_same_v<T, BoundValue>) {
        return value;
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return WidenAsWritten(value);
    } else if constexpr (requires { Handle<Bindable>(&*value); }) {
        return Handle<Bindable>(value ? &*value : nullptr);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToBound(*value) : BoundValue();
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else {
        return {};
    }
}

/// What a layout handed over as a text, a flag, a number or an enumeration (by name or by number).
template <class T>
std::optional<T> FromBound(const BoundValue& value) {
    if constexpr (std::is_same_v<T, BoundValue>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return BoundText(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (const std::optional<T> member = ParseEnum<T>(BoundText(value))) return member;
        }
        const std::optional<double> number = BoundNumber(value);
        if (!number) return std::nullopt;
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(SaturateTo<std::underlying_type_t<T>>(*number));
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            return SaturateTo<T>(*number);
        } else {
            return static_cast<T>(*number);
        }
    } else {
        return std::nullopt;
    }
}

}  // namespace vesk
