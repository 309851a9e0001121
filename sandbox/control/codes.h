#pragma once

#include <compare>
#include <optional>
#include <string>

#include "foundation/wire/message.h"
#include "shared/codes/event_codes.h"
#include "shared/codes/operation_codes.h"

namespace vesk::sandbox {

inline constexpr std::string_view kApplicationName = "DuvAzir";

/// Names a request: an operation, or a sub-operation.
struct RequestCode {
    RequestCode(OperationCode operation) : operation(operation) {}
    RequestCode(OperationEventCode code) : operation(OperationCode::OperationEvent), sub_operation(code) {}
    /// Reads the code, and takes its key out of the request's table.
    static RequestCode TakeFrom(OperationRequest& request);

    OperationRequest With(ParameterTable arguments) const;
    std::string ToString() const;
    auto operator<=>(const RequestCode&) const = default;

    OperationCode operation;
    std::optional<OperationEventCode> sub_operation;
};

/// Names a push: an event, or a sub-event.
struct PushCode {
    PushCode(EventCode event) : event(event) {}
    PushCode(SubEventCode code) : event(EventCode::SubEvent), sub_event(code) {}
    /// Reads the code, and takes its key out of the event's table.
    static PushCode TakeFrom(EventData& push);

    EventData With(ParameterTable parameters) const;
    std::string ToString() const;
    auto operator<=>(const PushCode&) const = default;

    EventCode event;
    std::optional<SubEventCode> sub_event;
};

/// What became of a request. `Rejected` means wrong keys or types, which is a fault of the client; `Refused` is the
/// game's own no; `Early` ones came before the character had entered, and were ignored.
VESK_ENUM(Verdict, uint8_t, Answered, Refused, Rejected, Unanswered, Early);

}  // namespace vesk::sandbox
