/*
 * Reports trouble in reading a message: a cut list is only logged and reading goes on, while a key
 * that fails the exact reading ends it with a WireError.
 */
#include "shared/protocol/message_contract.h"

#include "foundation/log/log.h"
#include "foundation/text/format.h"

namespace vesk::MessageContract::detail {

void LogCut(const ListName& list, size_t count, size_t most) {
    // The name is empty if no function was given or the record has no code; the dot is then
    // dropped too.
    const std::string message = list.message ? list.message() : std::string();
    LogWarning("{0}{1}{2}: {3} rows came, of which the first {4} are kept", message, message.empty() ? "" : ".",
               list.field, count, most);
}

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
