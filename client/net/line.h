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

/// The code of a request that nothing declares, as a game master typed it into the admin panel's free-form field:
/// the one way to send a number as a request's code. Nothing else makes one (scripts/message-rules holds to that).
struct FreeFormCode {
    explicit FreeFormCode(int16_t number) : number(number) {}
    int16_t number;
};

/// The way to one server, whether or not a connection object exists just now: its handlers, its status, and the rules
/// for sending. A request is dropped unless the line is connected; nothing is queued or retried.
struct Line {
    HandlerTable<OperationResponse> OperationHandlers;
    HandlerTable<EventData> EventHandlers;
    HandlerTable<EventData> SubEventHandlers;
    PeerStatus StatusCode = PeerStatus::None;
    Handle<RealtimeConnection> Connection;

    void SendSubOperation(OperationEventCode code, ParameterTable table);
    void SendOperation(OperationCode code, ParameterTable table);
    void SendUnreliable(OperationCode code, uint8_t channel, ParameterTable table);

private:
    template <class Self, Line& line>
    friend class ConnectionOn;

    /// A request made up at run time: the arguments go under the keys 1, 2, … Its callers have a declared code, or
    /// a `FreeFormCode`.
    void SendSubOperation(int16_t code, std::span<const Value> arguments);
};

/// To the game server.
extern Line main_line;
/// To the battle server of the siege war.
extern Line siege_line;

}  // namespace vesk
