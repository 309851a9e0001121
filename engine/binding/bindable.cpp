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

BoundMember::BoundMember(Bindable* holder, const char* name) : holder_(holder), name_(name) {
    holder->members_.push_back(this);
}

void BoundMember::Notify() {
    holder_->PropertyChanged.Raise(name_);
}

BoundMember* Bindable::FindMember(std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &BoundMember::MemberName);
    return found == members_.end() ? nullptr : *found;
}

std::string TypeName(const std::type_info& type) {
    const char* mangled = type.name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : mangled, "(anonymous namespace)::", ""), "vesk::", "");
}

}  // namespace vesk
