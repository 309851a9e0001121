#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/wire/bytes.h"
#include "foundation/wire/value.h"

namespace vesk {

/// How one class travels: its code, and the layout of its payload.
struct CustomType {
    uint8_t code;
    const ValueType* type;
    void (*write)(WireWriter& out, const Value& value);
    Value (*read)(WireReader& payload);
};

class CustomTypeRegistry {
public:
    /// The first registration of a class or code wins.
    template <CustomValue T, void (*Write)(WireWriter&, const T&), T (*Read)(WireReader&)>
    void Register(WireCode<uint8_t> code) {
        Add({code, &kValueType<T>, [](WireWriter& out, const Value& value) { Write(out, *value.If<T>()); },
             [](WireReader& payload) { return Value(Read(payload)); }});
    }

    /// Null if none is registered.
    const CustomType* Find(uint8_t code) const { return by_code_[code].type ? &by_code_[code] : nullptr; }
    const CustomType* Find(const ValueType& type) const;

private:
    void Add(const CustomType& custom);

    std::array<CustomType, 256> by_code_{};
};

/// The custom types that messages can carry, for the whole process.
CustomTypeRegistry& MessageCustomTypes();

}  // namespace vesk
