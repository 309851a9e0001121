#pragma once

#include <cstddef>
#include <span>
#include <variant>

#include "foundation/wire/bytes.h"
#include "foundation/wire/message.h"

// One message in one packet; docs/protocol.md describes the bytes.

namespace vesk {

inline constexpr size_t kMaxMessageSize = 1 << 20;

using WireMessage = std::variant<OperationRequest, OperationResponse, EventData>;

/// These throw a WireError for a message that is too large or too deep, or that holds an unregistered custom type.
Bytes EncodeMessage(const OperationRequest& request);
Bytes EncodeMessage(const OperationResponse& response);
Bytes EncodeMessage(const EventData& event);

/// Throws a WireError, which names the message's kind and code, unless the bytes are exactly one message.
WireMessage DecodeMessage(std::span<const uint8_t> bytes);

}  // namespace vesk
