#include "shared/protocol/tagged_stream.h"

#include <cstdlib>

#include "shared/protocol/custom_types.h"

using namespace vesk;

namespace {

Bytes Written(const ParameterTable& table) {
    WireWriter out;
    for (const auto& [key, value] : table) {
        if (key != 0) VeskProtocol::Serialize(value, key, out);
    }
    return out.Take();
}

}  // namespace

/// The entries that are read, up to a fault if there is one, write a stream that reads back as the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool registered = (VeskProtocol::RegisterCustomTypes(), true);
    ParameterTable table;
    try {
        VeskProtocol::Deserialize({data, size}, table);
    } catch (const WireError&) {
    }
    const Bytes written = Written(table);
    ParameterTable again;
    VeskProtocol::Deserialize(written, again);
    if (Written(again) != written) std::abort();
    return 0;
}
