/*
 * Turns the three kinds of message into text: each ToString fills a template with the message's
 * fields, and the stream operators print that same text.
 */
#include "foundation/wire/message.h"

#include <ostream>

#include "foundation/text/format.h"

namespace vesk {

std::string OperationRequest::ToString() const {
    return Format("request {0} {1}", Code, Parameters);
}

std::string OperationResponse::ToString() const {
    // The debug message stands in quotes, so an empty one still shows.
    return Format("response {0} returning {1} \"{2}\" {3}", Code, ReturnCode, DebugMessage, Parameters);
}

std::string EventData::ToString() const {
    return Format("event {0} {1}", Code, Parameters);
}

std::ostream& operator<<(std::ostream& out, const OperationRequest& request) {
    return out << request.ToString();
}

std::ostream& operator<<(std::ostream& out, const OperationResponse& response) {
    return out << response.ToString();
}

std::ostream& operator<<(std::ostream& out, const EventData& event) {
    return out << event.ToString();
}

}  // namespace vesk
