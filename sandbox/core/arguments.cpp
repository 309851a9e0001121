/*
 * Checks a request's table against the number of keys that its handler takes, and words the
 * rejection when a key is absent or has the wrong type.
 */
#include "sandbox/core/arguments.h"

#include "foundation/text/format.h"

namespace vesk::sandbox {

ArgumentReader::ArgumentReader(const ParameterTable& table, size_t count) : table_(table) {
    for (const ParameterTable::Entry& entry : table) {
        // With a count of 2, keys 0 and 3 are rejected. Absent keys are not noticed until they are
        // read.
        if (entry.key == 0 || entry.key > count) throw Rejection(Format("key {0} is not expected", entry.key));
    }
}

// Types only: a value could be a token.
void ArgumentReader::Reject(const Value& expected) const {
    const Value* entry = table_.Find(key_);
    if (!entry) throw Rejection(Format("key {0} is missing", key_));
    throw Rejection(Format("key {0} is {1}, not {2}", key_, entry->Type().name, expected.Type().name));
}

}  // namespace vesk::sandbox
