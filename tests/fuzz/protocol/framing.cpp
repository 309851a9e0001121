#include "foundation/wire/framing.h"

#include <cstdlib>

#include "shared/protocol/custom_types.h"

using namespace vesk;

namespace {

Bytes Encode(const WireMessage& message) {
    return std::visit([](const auto& kind) { return EncodeMessage(kind); }, message);
}

/// Rows read entry by entry, each made a table again.
class TablesOf final : public EntryReader {
public:
    explicit TablesOf(std::vector<ParameterTable>& tables) : tables_(tables) {}
    void Row() override { tables_.emplace_back(); }
    void Entry(TableKey key, const Value& value) override { tables_.back().Add(key, value); }

private:
    std::vector<ParameterTable>& tables_;
};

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
                TablesOf rows(read);
                entry.value.ForFirstRows(kMostOutsideRows, rows);
                if (read != built) std::abort();
            }
        },
        message);
    std::visit([](const auto& kind) { kind.ToString(); }, message);
    const Bytes encoded = Encode(message);
    if (Encode(DecodeMessage(encoded)) != encoded) std::abort();
    return 0;
}
