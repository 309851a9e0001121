#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/enum.h"
#include "foundation/text/rich_text.h"

namespace vesk {

struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The `Key = value` lines under one heading of a settings file.
class SettingsSection {
public:
    void Set(std::string_view key, std::string_view value);

    /// Leaves `field` alone if the key is absent, and throws SettingsError if its value does not fit.
    template <class T>
    void Read(std::string_view key, T& field) const {
        const auto found = values_.find(key);
        if (found != values_.end() && !Convert(found->second, field)) Refuse(key);
    }

private:
    friend class SettingsText;

    static bool Convert(std::string_view text, std::string& field);
    static bool Convert(std::string_view text, std::vector<std::string>& field);
    static bool Convert(std::string_view text, int32_t& field);
    static bool Convert(std::string_view text, bool& field);
    static bool Convert(std::string_view text, Color& field);
    template <NamedEnum E>
    static bool Convert(std::string_view text, E& field) {
        const std::optional<E> member = ParseEnum<E>(text);
        field = member.value_or(field);
        return member.has_value();
    }
    [[noreturn]] static void Refuse(std::string_view key);

    std::map<std::string, std::string, std::less<>> values_;
};

/// A settings file: `[Section]` headings, `Key = value` lines and `# comment` lines. A list is separated by commas,
/// and a line that ends in a comma goes on in the next.
class SettingsText {
public:
    SettingsText() = default;
    /// Throws SettingsError for a line that is none of these.
    explicit SettingsText(std::string_view text);

    /// Takes every value of `overrides` in place of its own.
    void Overlay(const SettingsText& overrides);
    /// Empty if there is no such heading.
    const SettingsSection& Section(std::string_view name) const;

private:
    std::map<std::string, SettingsSection, std::less<>> sections_;
};

}  // namespace vesk
