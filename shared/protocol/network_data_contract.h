#pragma once

#include <vector>

#include "foundation/log/log.h"
#include "foundation/wire/value.h"
#include "shared/model/record.h"
#include "shared/protocol/conversion.h"

/// Maps records to and from parameter tables by the codes of their fields.
namespace vesk::NetworkDataContract {

/// One entry for each coded field.
template <Record R>
ParameterTable Serialize(const R& record) {
    ParameterTable table;
    ForEachField(record, [&]<int Code>(FieldInfo<Code>, const auto& field) {
        if constexpr (Code != kNoWireCode) table.Add(Code, VeskProtocol::ToValue(field));
    });
    return table;
}

/// A list of their tables.
template <Record R>
List SerializeList(const std::vector<R>& records) {
    List tables;
    for (const R& record : records) tables.emplace_back(Serialize(record));
    return tables;
}

template <class T>
void ReadField(const ParameterTable& table, TableKey key, T& field) {
    VeskProtocol::ConvertExact(table, key, field);
}

/// A list field takes a List; a typed array won't do.
template <class T>
void ReadField(const ParameterTable& table, TableKey key, std::vector<T>& field) {
    const Value* entry = table.Find(key);
    if (!entry) return;
    field.clear();
    if (entry->Kind() == ValueKind::Array) VeskProtocol::ThrowWrongType(*entry, List());
    VeskProtocol::ConvertList(table, key, field);
}

/// Sets the fields whose codes the table has, the record's own before its base's. An entry of the wrong type stops it
/// there with a WireError that names the key.
template <Record R>
R& Deserialize(const ParameterTable& table, R& record) {
    uint8_t key = 0;
    try {
        ForEachField(record, [&]<int Code>(FieldInfo<Code>, auto& field) {
            if constexpr (Code != kNoWireCode) ReadField(table, key = Code, field);
        });
    } catch (const WireError& error) {
        throw WireError("key=" + std::to_string(key) + "," + error.what());
    }
    return record;
}

template <Record R>
R Deserialize(const ParameterTable& table) {
    R record;
    Deserialize(table, record);
    return record;
}

/// One record for each table of the list under `key`; none if there is no list. A mistyped one is skipped.
template <Record R>
std::vector<R> DeserializeList(const ParameterTable& table, TableKey key) {
    std::vector<R> records;
    for (const ParameterTable& row : table.Rows(key)) {
        try {
            records.push_back(Deserialize<R>(row));
        } catch (const WireError& error) {
            LogWarning("skipped a mistyped record: {0}", error.what());
        }
    }
    return records;
}

}  // namespace vesk::NetworkDataContract
