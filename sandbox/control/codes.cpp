/*
 * Converts between a message, which is a code and a table, and a single value that names either
 * the code or its sub-code. The sub-code travels inside the table under a reserved key: TakeFrom
 * removes it, leaving the other entries, and With puts it back.
 */
#include "sandbox/control/codes.h"

namespace vesk::sandbox {
namespace {

constexpr uint8_t kSubCodeKey = 255;

template <class SubCode>
std::optional<SubCode> TakeSubCode(ParameterTable& table) {
    const std::optional<SubCode> code = table[kSubCodeKey].As<SubCode>();
    // An entry that doesn't convert to the sub-code's type stays in the table, and the result
    // names the outer code alone.
    if (code) table.Remove(kSubCodeKey);
    return code;
}

}  // namespace

RequestCode RequestCode::TakeFrom(OperationRequest& request) {
    RequestCode code = static_cast<OperationCode>(request.Code);
    // For other operations key 255 has no special meaning and stays among the parameters.
    if (code.operation == OperationCode::OperationEvent) {
        code.sub_operation = TakeSubCode<OperationEventCode>(request.Parameters);
    }
    return code;
}

OperationRequest RequestCode::With(ParameterTable arguments) const {
    if (sub_operation) arguments.Set(kSubCodeKey, *sub_operation);
    return {operation, std::move(arguments)};
}

std::string RequestCode::ToString() const {
    return sub_operation ? EnumName(*sub_operation) : EnumName(operation);
}

PushCode PushCode::TakeFrom(EventData& push) {
    PushCode code = static_cast<EventCode>(push.Code);
    if (code.event == EventCode::SubEvent) code.sub_event = TakeSubCode<SubEventCode>(push.Parameters);
    return code;
}

EventData PushCode::With(ParameterTable parameters) const {
    if (sub_event) parameters.Set(kSubCodeKey, *sub_event);
    return {event, std::move(parameters)};
}

std::string PushCode::ToString() const {
    return sub_event ? EnumName(*sub_event) : EnumName(event);
}

}  // namespace vesk::sandbox
