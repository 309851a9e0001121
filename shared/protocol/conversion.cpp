/*
 * Throws the WireError for a mismatch; both values serve only to name their types.
 */
#include "shared/protocol/conversion.h"

#include "foundation/text/format.h"

namespace vesk::VeskProtocol {

void ThrowWrongType(const Value& found, const Value& expected) {
    throw WireError(Format("expected {0}, found {1}", expected.Type().name, found.Type().name));
}

}  // namespace vesk::VeskProtocol
