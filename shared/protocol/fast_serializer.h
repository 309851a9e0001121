#pragma once

#include <cstdint>
#include <span>

#include "shared/model/record.h"
#include "shared/protocol/conversion.h"
#include "shared/protocol/custom_protocol.h"
#include "shared/protocol/tagged_stream.h"

namespace vesk {

/// A record as a tagged stream. A field's key is its position, from 1, whatever its wire code; the base's fields come
/// last. A date-time is an Int entry of its seconds.
template <Record R>
class FastSerializer {
public:
    static Bytes Serialize(const R& record) {
        WireWriter out;
        Write(out, record);
        return out.Take();
    }

    /// Throws a WireError if the stream is malformed or an entry has the wrong type.
    static R Deserialize(std::span<const uint8_t> bytes) {
        ParameterTable entries;
        VeskProtocol::Deserialize(bytes, entries);
        R record;
        uint8_t key = 0;
        ForEachField(record, [&](auto, auto& field) { ReadField(entries, ++key, field); });
        return record;
    }

    static void Write(WireWriter& out, const R& record) {
        uint8_t key = 0;
        ForEachField(record, [&](auto, const auto& field) { WriteField(out, ++key, field); });
    }

    static R Read(WireReader& in) { return Deserialize(in.ReadBytes(in.Remaining())); }

private:
    static void WriteField(WireWriter& out, uint8_t key, const auto& field) {
        VeskProtocol::Serialize(field, key, out);
    }
    static void WriteField(WireWriter& out, uint8_t key, const DateTime& time) {
        VeskProtocol::Serialize(CustomProtocol::ToSeconds(time), key, out);
    }

    static void ReadField(const ParameterTable& entries, uint8_t key, auto& field) {
        VeskProtocol::ConvertExact(entries, key, field);
    }
    static void ReadField(const ParameterTable& entries, uint8_t key, DateTime& time) {
        if (entries.Contains(key)) time = CustomProtocol::FromSeconds(VeskProtocol::FromValue<int32_t>(entries[key]));
    }
};

}  // namespace vesk
