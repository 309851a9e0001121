/*
 * Reads the text of an enumeration's declaration into a member list and two lookup tables, once,
 * in the constructor; the other methods only search them.
 */
#include "foundation/text/enum.h"

#include "foundation/text/parse.h"
#include "foundation/text/strings.h"

namespace vesk {

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration) : name_(name) {
    int64_t value = -1;
    for (std::string_view member : Split(declaration, ",")) {
        const size_t equals = member.find('=');
        const std::string_view member_name = Trim(member.substr(0, equals));
        if (member_name.empty()) continue;  // after a trailing comma
        // Counts on as C++ does: `A, B = 5, C` gives 0, 5 and 6.
        value = equals == member.npos ? value + 1 : Parse<int64_t>(member.substr(equals + 1)).value();
        members_.push_back({member_name, value});
        // The first name of a value stays; a later alias is found by name only.
        names_.try_emplace(value, member_name);
        values_.try_emplace(member_name, value);
    }
}

std::string_view EnumInfo::NameOf(int64_t value) const {
    const auto found = names_.find(value);
    return found == names_.end() ? std::string_view() : found->second;
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::string EnumInfo::Text(int64_t value) const {
    const std::string_view name = NameOf(value);
    return name.empty() ? std::to_string(value) : std::string(name);
}

}  // namespace vesk
