/*
 * Parses settings text into sections of keys and string values; a value takes its type only when
 * it is read. The constructor fills the sections, Overlay can merge a second set over them, and
 * Read on a section picks the Convert overload by the field's type.
 */
#include "client/net/settings_text.h"

#include "foundation/text/format.h"
#include "foundation/text/parse.h"
#include "foundation/text/strings.h"

namespace vesk {

void SettingsSection::Set(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool SettingsSection::Convert(std::string_view text, std::string& field) {
    field = text;
    return true;
}

// Clearing first makes the setting replace a default list, not add to it. Blank items drop out:
// "a, ,b," gives a and b.
bool SettingsSection::Convert(std::string_view text, std::vector<std::string>& field) {
    field.clear();
    for (std::string_view item : Split(text, ",")) {
        if (!IsBlank(item)) field.emplace_back(Trim(item));
    }
    return true;
}

bool SettingsSection::Convert(std::string_view text, int32_t& field) {
    const std::optional<int32_t> number = Parse<int32_t>(text);
    field = number.value_or(field);
    return number.has_value();
}

// Just these two spellings fit: True or 1 returns false here, and Read then throws.
bool SettingsSection::Convert(std::string_view text, bool& field) {
    field = text == "true";
    return field || text == "false";
}

bool SettingsSection::Convert(std::string_view text, Color& field) {
    const std::optional<Color> color = ParseColor(text);
    field = color.value_or(field);
    return color.has_value();
}

// The value is left out of both errors: it may be a password.
void SettingsSection::Refuse(std::string_view key) {
    throw SettingsError(Format("the setting {0} has a value that does not fit it", key));
}

SettingsText::SettingsText(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    const std::vector<std::string_view> lines = Split(text, "\n");
    // Map nodes stay put as sections are added, so the pointer holds until the next heading moves
    // it.
    SettingsSection* section = nullptr;
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = Trim(lines[index]);
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            section = &sections_[std::string(Trim(line.substr(1, line.size() - 2)))];
            continue;
        }
        // The first equals sign splits the line, so "Url = a?b=1" keeps a?b=1 as its value.
        const size_t equals = line.find('=');
        if (!section || equals == line.npos) {
            throw SettingsError(Format("line {0} of the settings is no `Key = value` under a [Section]", index + 1));
        }
        // Continuation lines are consumed through the loop's own index: "a," and then "b" give
        // "a,b". An empty line does not end the list, as the value still ends in a comma.
        std::string value(Trim(line.substr(equals + 1)));
        while (value.ends_with(',') && index + 1 < lines.size()) value += Trim(lines[++index]);
        section->Set(Trim(line.substr(0, equals)), value);
    }
}

void SettingsText::Overlay(const SettingsText& overrides) {
    for (const auto& [name, section] : overrides.sections_) {
        for (const auto& [key, value] : section.values_) sections_[name].Set(key, value);
    }
}

const SettingsSection& SettingsText::Section(std::string_view name) const {
    static const SettingsSection kEmpty;
    const auto found = sections_.find(name);
    return found == sections_.end() ? kEmpty : found->second;
}

}  // namespace vesk
