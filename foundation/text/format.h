#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/text/enum.h"

namespace vesk {

/// A format. It must be a literal, so that outside text can't become one by accident.
class FormatString {
public:
    consteval FormatString(const char* literal) : text_(literal) {}
    /// For a format that is our own data, such as a setting of a widget.
    static FormatString Trusted(std::string_view text) { return FormatString(text); }

    std::string_view Text() const { return text_; }

private:
    explicit FormatString(std::string_view text) : text_(text) {}
    std::string_view text_;
};

/// One argument of a format: text, a flag, a number, an enumeration, an optional one of these (nothing prints as
/// empty text), or anything with a `ToString()`.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : value_(std::string(text)) {}
    FormatArgument(const std::string& text) : value_(text) {}
    FormatArgument(const char* text) : value_(std::string(text)) {}
    FormatArgument(std::same_as<bool> auto flag) : value_(std::string(flag ? "True" : "False")) {}
    FormatArgument(float number) : value_(number) {}
    FormatArgument(double number) : value_(number) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArgument(T number) : value_(static_cast<int64_t>(number)) {}
    template <class E>
        requires std::is_enum_v<E>
    FormatArgument(E value) : value_(static_cast<int64_t>(value)) {
        if constexpr (NamedEnum<E>) value_ = EnumName(value);
    }
    template <class T>
        requires requires(const T& value) { value.ToString(); }
    FormatArgument(const T& value) : FormatArgument(value.ToString()) {}
    template <class T>
        requires requires(const T& holder) { holder.Formatted(); }
    FormatArgument(const T& holder) : FormatArgument(holder.Formatted()) {}
    template <class T>
    FormatArgument(const std::optional<T>& value) : FormatArgument(value ? FormatArgument(*value) : "") {}

    /// `style` is what follows the colon of a placeholder.
    std::string Text(std::string_view style = {}) const;

private:
    std::variant<std::string, int64_t, float, double> value_;
};

std::string FormatList(FormatString format, std::initializer_list<FormatArgument> arguments);

/// Fills `{0}`, `{1}`, … whatever the locale. `{{` and `}}` are braces; a placeholder without an argument stays.
///
/// Numbers take a style: `{0:0.00}`, `{0:0.#}`, `{0:00}`, `{0:0.0%}`, `{0:N0}` (grouped), `{0:F1}`, `{0:D2}`, `{0:P0}`,
/// `{0:X2}`. Halves round away from zero. A float shows at most 7 significant digits and a double 15.
template <class... Arguments>
std::string Format(FormatString format, const Arguments&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

/// The text form of one value, as `{0}` or `{0:style}` gives it.
inline std::string ToText(const FormatArgument& value, std::string_view style = {}) {
    return value.Text(style);
}

}  // namespace vesk
