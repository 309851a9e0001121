/*
 * Routes calls from the Android side to client callbacks through one table keyed by receiver and
 * method name. A callback is found only between its registration and the removal of its receiver,
 * and a call that finds none is logged and refused.
 */
#include "client/services/android_bridge.h"

#include <map>

#include "engine/core/statics.h"
#include "foundation/log/log.h"

namespace vesk {
namespace {

Static<std::map<std::pair<std::string, std::string>, AndroidReceivers::Method, std::less<>>> methods;

}  // namespace

// Adding the same receiver and method again replaces the earlier callback.
void AndroidReceivers::Add(const std::string& receiver, const std::string& method, Method call) {
    (*methods)[{receiver, method}] = std::move(call);
}

void AndroidReceivers::Remove(const std::string& receiver) {
    std::erase_if(*methods, [&](const auto& entry) { return entry.first.first == receiver; });
}

bool AndroidReceivers::Deliver(const std::string& receiver, const std::string& method, const std::string& text) {
    const auto found = methods->find(std::pair{receiver, method});
    if (found == methods->end()) {
        LogDebug("nobody hears {0}.{1}", receiver, method);
        return false;
    }
    const Method call = found->second;  // the call may remove its receiver
    call(text);
    return true;
}

std::optional<uint8_t> AndroidReceivers::ResultCode(std::string_view text) {
    // Three digits at most keep the sum from overflowing: "999" reaches the range check below and
    // fails there, while "007" gives 7.
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    if (value > 255) return std::nullopt;
    return static_cast<uint8_t>(value);
}

}  // namespace vesk
