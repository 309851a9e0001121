#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Declares an enumeration that knows its members' names:
///
///     VESK_ENUM(Gender, uint8_t, 男 = 1, 女 = 2);
///
/// A member is a name, or a name and a decimal number. Inside a class use VESK_NESTED_ENUM.
#define VESK_ENUM(Name, Width, ...) VESK_DECLARE_ENUM(inline, Name, Width, #__VA_ARGS__, __VA_ARGS__)
#define VESK_NESTED_ENUM(Name, Width, ...) VESK_DECLARE_ENUM(friend, Name, Width, #__VA_ARGS__, __VA_ARGS__)

#define VESK_DECLARE_ENUM(specifier, Name, Width, declaration, ...)       \
    enum class Name : Width { __VA_ARGS__ };                              \
    [[maybe_unused]] specifier const ::vesk::EnumInfo& EnumInfoOf(Name) { \
        static const ::vesk::EnumInfo info(#Name, declaration);           \
        return info;                                                      \
    }                                                                     \
    static_assert(true)

namespace vesk {

/// The members of one enumeration, in declared order.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int64_t value;
    };

    EnumInfo(std::string_view name, std::string_view declaration);

    std::string_view Name() const { return name_; }
    std::span<const Member> Members() const { return members_; }
    /// The first name listed for the value; empty if it has none.
    std::string_view NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;
    /// The member's name, or else the number.
    std::string Text(int64_t value) const;

private:
    std::string_view name_;
    std::vector<Member> members_;
    std::unordered_map<int64_t, std::string_view> names_;
    std::unordered_map<std::string_view, int64_t> values_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumInfoOf(value); };

template <class E>
    requires std::is_enum_v<E>
constexpr auto ToNumber(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

/// The member's name, or the number if the value is no member.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumInfoOf(value).Text(ToNumber(value));
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return !EnumInfoOf(value).NameOf(ToNumber(value)).empty();
}

/// The member with exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int64_t> value = EnumInfoOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member in declared order, aliases included.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Member& member : EnumInfoOf(E{}).Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace vesk
