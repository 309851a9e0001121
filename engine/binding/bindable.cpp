/*
 * Gives bindable objects their name lookup and change notices, and turns values and types into
 * text. Each member enters itself in its holder's list as it is constructed; Notify raises the
 * holder's signal with that member's name, and FindMember searches the list. MissingNames uses the
 * same search to check a layout's text against an object.
 */
#include "engine/binding/bindable.h"

#include <cxxabi.h>

#include "foundation/text/strings.h"

namespace vesk {

std::string BoundText(const BoundValue& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Color>) {
                return ToText(held);
            } else {
                return std::string();
            }
        },
        value);
}

BoundMember::BoundMember(MemberHolder holder, const char* name) : holder_(holder.Object()), name_(name) {
    holder_->members_.push_back(this);
}

void BoundMember::Notify() {
    holder_->PropertyChanged.Raise(name_);
}

BoundMember* Bindable::FindMember(std::string_view name) const {
    // Of two members with one name, the one declared first is found.
    const auto found = std::ranges::find(members_, name, &BoundMember::MemberName);
    return found == members_.end() ? nullptr : *found;
}

std::vector<std::string> MissingNames(std::string_view layout, const Bindable& object) {
    // A letter of a name: ASCII ones, digits, `_`, and every byte of a character beyond ASCII, such as 签.
    const auto in_name = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c & 0x80; };
    std::vector<std::string> missing;
    for (size_t at = 0; (at = layout.find("vm.", at)) != std::string_view::npos; at += 3) {
        const size_t line = layout.rfind('\n', at) + 1;  // 0 on the first line
        const size_t comment = layout.substr(line, at - line).find("//");
        if (comment != std::string_view::npos &&
            (comment == 0 || std::isspace(static_cast<unsigned char>(layout[line + comment - 1]))))
            continue;
        // Passes over xvm.Name and a.vm.Name, where vm ends a longer name or is a member of
        // something else.
        if (at > 0 && (in_name(layout[at - 1]) || layout[at - 1] == '.' || layout[at - 1] == '$')) continue;
        size_t start = at + 3, end = start;
        if (end < layout.size() && layout[end] == '$') start = ++end;
        while (end < layout.size() && in_name(layout[end])) ++end;
        const std::string name(layout.substr(start, end - start));
        if (!name.empty() && !object.FindMember(name) && std::ranges::find(missing, name) == missing.end()) {
            missing.push_back(name);
        }
    }
    return missing;
}

std::string TypeName(const std::type_info& type) {
    const char* mangled = type.name();
    // The demangled text comes from malloc, hence std::free; on failure it is null and the mangled
    // name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : mangled, "(anonymous namespace)::", ""), "vesk::", "");
}

}  // namespace vesk
