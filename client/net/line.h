#pragma once

#include <span>

#include "client/net/handler_table.h"
#include "foundation/wire/peer.h"
#include "shared/codes/event_codes.h"
#include "shared/codes/operation_codes.h"

namespace vesk {

class RealtimeConnection;

/// The key under which a request carries its sub-operation, and a push its sub-event.
inline constexpr uint8_t SubCodeKey = 255;

/// The way to one server, whether or not a connection object exists just now: its handlers, its status, and the rules
/// for sending. A request is dropped unless the line is connected; nothing is queued or retried.
struct Line {
    HandlerTable<OperationResponse> OperationHandlers;
    HandlerTable<EventData> EventHandlers;
    HandlerTable<EventData> SubEventHandlers;
    PeerStatus StatusCode = PeerStatus::None;
    Handle<RealtimeConnection> Connection;

    /// A request made up at run time: the arguments go under the keys 1, 2, …
    void SendSubOperation(int16_t code, std::span<const Value> arguments);
    void SendSubOperation(OperationEventCode code, ParameterTable table);
    void SendOperation(OperationCode code, ParameterTable table);
    void SendUnreliable(OperationCode code, uint8_t channel, ParameterTable table);
};

/// To the game server.
extern Line main_line;
/// To the battle server of the siege war.
extern Line siege_line;

}  // namespace vesk
