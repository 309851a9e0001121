#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "foundation/wire/bytes.h"
#include "foundation/wire/custom_type_registry.h"
#include "foundation/wire/value.h"

// A flat run of entries, each a key, a tag and a value: the payload of the custom types that are records.

namespace vesk::VeskProtocol {

/// The tags. The array of a plain type has the tag after that type's. Nothing writes the tags 18 to 20.
// clang-format off
enum class TypeInfo : uint8_t {
    Byte = 0, ByteArray,
    Bool = 2, BoolArray,
    Short = 4, ShortArray,
    Int = 6, IntArray,
    Long = 8, LongArray,
    Float = 10, FloatArray,
    Double = 12, DoubleArray,
    String = 14, StringArray,
    Custom = 16, CustomArray,
    Dict = 18, DictArray, ObjectArray,
    ObjectId = 21,
    Vector = 22,
    BattleUnitId = 23,
};
// clang-format on

/// The records that a stream can hold in its Custom and CustomArray entries.
CustomTypeRegistry& StreamCustomTypes();

/// Appends one entry; key 0 is left out. Null, empty text, an empty array and a type without a tag write nothing.
/// Throws a WireError if a length or count does not fit 16 bits, or if an array's class is not registered.
void Serialize(const Value& value, uint8_t key, WireWriter& out, bool include_type_info = true);

template <class T>
void Serialize(const std::vector<T>& list, uint8_t key, WireWriter& out, bool include_type_info = true) {
    Serialize(ArrayOf(list), key, out, include_type_info);
}

/// For a value whose type no declaration fixes. Here a float, a Vector, a BattleUnitId or an array writes nothing.
void SerializeObject(const Value& value, uint8_t key, WireWriter& out, bool include_type_info = true);

/// One Int entry on its own, with its key even if that is 0.
Bytes SerializeInt(int32_t value, uint8_t key);
inline Bytes SerializeByte(uint8_t value, uint8_t key) {
    return SerializeInt(value, key);
}
Bytes MergeByteArray(std::initializer_list<Bytes> arrays);

/// Adds the stream's entries to `table`. After a WireError the table has those that came before the fault.
void Deserialize(std::span<const uint8_t> data, ParameterTable& table);

}  // namespace vesk::VeskProtocol
