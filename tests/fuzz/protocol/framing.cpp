#include "foundation/wire/framing.h"

#include <cstdlib>

#include "shared/protocol/custom_types.h"

using namespace vesk;

namespace {

Bytes Encode(const WireMessage& message) {
    return std::visit([](const auto& kind) { return EncodeMessage(kind); }, message);
}

}  // namespace

/// Whatever decodes can be printed and encoded, and its encoding is then stable.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool registered = (VeskProtocol::RegisterCustomTypes(), true);
    WireMessage message;
    try {
        message = DecodeMessage({data, size});
    } catch (const WireError&) {
        return 0;
    }
    // A reader of a long list's first rows builds them from the bytes that the decoder walked: that can't fail either,
    // and reading its tables one after another gives the tables that building them gives.
    std::visit(
        [](const auto& kind) {
            for (const auto& entry : kind.Parameters) {
                std::vector<ParameterTable> built, read;
                entry.value.ForFirstElements(kMostOutsideRows, [&](const Value& element) {
                    element.ToString();
                    if (const auto* table = element.If<ParameterTable>()) built.push_back(*table);
                });
                entry.value.ForFirstTables(kMostOutsideRows, [&](const ParameterTable& row) { read.push_back(row); });
                if (read != built) std::abort();
            }
        },
        message);
    std::visit([](const auto& kind) { kind.ToString(); }, message);
    const Bytes encoded = Encode(message);
    if (Encode(DecodeMessage(encoded)) != encoded) std::abort();
    return 0;
}
