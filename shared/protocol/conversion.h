#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/wire/value.h"

// Taking a record's fields out of a table. Nothing is parsed, widened or narrowed.

namespace vesk::VeskProtocol {

template <class T>
concept MapType = std::same_as<T, std::map<typename T::key_type, typename T::mapped_type>>;

[[noreturn]] void ThrowWrongType(const Value& found, const Value& expected);

template <class T>
Value ToValue(const T& field) {
    if constexpr (MapType<T>) {
        return ValueMap(field.begin(), field.end());
    } else {
        return field;
    }
}

/// The value as a T, or else a WireError. Null stands for an empty text, list, table or record.
template <class T>
T FromValue(const Value& value) {
    if constexpr (MapType<T>) {
        T map;
        for (const auto& [key, mapped] : FromValue<ValueMap>(value)) {
            map[FromValue<typename T::key_type>(key)] = FromValue<typename T::mapped_type>(mapped);
        }
        return map;
    } else {
        if (kIsNullable<T> && value.IsNull()) return T{};
        std::optional<T> exact = value.As<T>();
        if (!exact) ThrowWrongType(value, T{});
        return std::move(*exact);
    }
}

/// Sets `target` if the key is present. An entry of another type is a WireError.
template <class T>
void ConvertExact(const ParameterTable& table, TableKey key, T& target) {
    if (const Value* entry = table.Find(key)) target = FromValue<T>(*entry);
}

/// The same, but an entry of another type is logged and leaves `target` alone.
template <class T>
void ConvertSingle(const ParameterTable& table, TableKey key, T& target) {
    if (std::optional<T> value = table.Get<T>(key)) target = std::move(*value);
}

/// Refills `list` if the key is present and not null. A WireError leaves the elements before the wrong one.
template <class T>
void ConvertList(const ParameterTable& table, TableKey key, std::vector<T>& list) {
    const Value& entry = table[key];
    if (entry.IsNull()) return;
    list.clear();
    if (!entry.IsSequence()) ThrowWrongType(entry, List());
    for (const Value& element : entry.Elements()) list.push_back(FromValue<T>(element));
}

}  // namespace vesk::VeskProtocol
