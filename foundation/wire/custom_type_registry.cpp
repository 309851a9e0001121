#include "foundation/wire/custom_type_registry.h"

namespace vesk {

const CustomType* CustomTypeRegistry::Find(const ValueType& type) const {
    for (const CustomType& custom : by_code_) {
        if (custom.type == &type) return &custom;
    }
    return nullptr;
}

void CustomTypeRegistry::Add(const CustomType& custom) {
    if (!Find(custom.code) && !Find(*custom.type)) by_code_[custom.code] = custom;
}

CustomTypeRegistry& MessageCustomTypes() {
    static constinit CustomTypeRegistry registry;
    return registry;
}

}  // namespace vesk
