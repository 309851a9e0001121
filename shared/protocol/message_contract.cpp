#include "shared/protocol/message_contract.h"

#include "foundation/text/format.h"

namespace vesk::MessageContract::detail {

void ThrowWrong(TableKey key, std::string_view expected, const Value& found) {
    throw WireError(Format("key={0}: expected {1}, found {2}", key, expected, found.Type().name));
}

void ThrowUnexpected(TableKey key) {
    throw WireError(Format("key={0}: not declared", key));
}

void ThrowMissing(TableKey key, std::string_view expected) {
    throw WireError(Format("key={0}: expected {1}, found nothing", key, expected));
}

}  // namespace vesk::MessageContract::detail
