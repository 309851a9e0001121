/*
 * Sends requests over the two server lines and holds the lines themselves. Every send first checks
 * that the line is connected, then builds the parameter table if it has to, and hands it to the
 * connection. A sub-operation travels inside an ordinary OperationEvent request, with its own code
 * under a reserved key.
 */
#include "client/net/line.h"

#include "client/net/realtime_connection.h"
#include "engine/core/statics.h"
#include "foundation/log/log.h"

namespace vesk {

Line main_line;
Line siege_line;

namespace {

// Assigning a new Line clears handlers, status and connection together, so nothing registered
// before a reset survives it.
const OnReset reset_lines([] { main_line = siege_line = Line(); });

// The keys below SubCodeKey: 255 - 1 leaves 254 arguments, so none can land on the key of the
// sub-operation's code.
constexpr size_t kMaxSubOperationArguments = SubCodeKey - 1;

/// Without a connection object a request vanishes silently; with one that is not connected, it is logged.
template <class... Details>
bool IsReady(const Line& line, FormatString complaint, const Details&... details) {
    if (!line.Connection) return false;
    if (line.StatusCode != PeerStatus::Connect) LogDebug(complaint, details...);
    return line.StatusCode == PeerStatus::Connect;
}

bool IsReadyFor(const Line& line, auto code) {
    return IsReady(line, "network not ready, can't send {0}", code);
}

/// The arguments under the keys 1, 2, …
std::optional<ParameterTable> Numbered(std::span<const Value> arguments, size_t limit) {
    // Too many arguments refuse the whole request instead of cutting it short; the limit also
    // keeps the 8-bit key from wrapping round.
    if (arguments.size() > limit) {
        LogError("a request has {0} arguments and only {1} keys; it is not sent", arguments.size(), limit);
        return std::nullopt;
    }
    ParameterTable table;
    uint8_t key = 0;
    // The key is raised before use, so the first argument gets 1 and key 0 stays free.
    for (const Value& argument : arguments) table.Set(++key, argument);
    return table;
}

// An empty table means that Numbered refused the request, and nothing is sent. The connection is
// used unchecked, so IsReady must have passed first.
void Transmit(const Line& line, OperationCode code, std::optional<ParameterTable> table, SendOptions options = {}) {
    if (table) line.Connection->Send({code, std::move(*table)}, options);
}

void TransmitSubOperation(const Line& line, int16_t code, std::optional<ParameterTable> table) {
    if (table) table->Set(SubCodeKey, code);
    Transmit(line, OperationCode::OperationEvent, std::move(table));
}

}  // namespace

void Line::SendSubOperation(int16_t code, std::span<const Value> arguments) {
    if (IsReadyFor(*this, code)) TransmitSubOperation(*this, code, Numbered(arguments, kMaxSubOperationArguments));
}

void Line::SendSubOperation(OperationEventCode code, ParameterTable table) {
    if (IsReadyFor(*this, code)) TransmitSubOperation(*this, ToNumber(code), std::move(table));
}

void Line::SendOperation(OperationCode code, ParameterTable table) {
    // Calls IsReady directly because its message also reports the status.
    if (!IsReady(*this, "network not ready, can't send {0},StatusCode={1}", code, StatusCode)) return;
    Transmit(*this, code, std::move(table));
}

void Line::SendUnreliable(OperationCode code, uint8_t channel, ParameterTable table) {
    if (IsReadyFor(*this, code)) Transmit(*this, code, std::move(table), {.reliable = false, .channel = channel});
}

}  // namespace vesk
