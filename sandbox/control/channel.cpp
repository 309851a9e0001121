/*
 * Carries parameter tables over a socket as frames: a 32-bit length, then the table encoded as an
 * event message. Receive reads the two parts in the order in which Send writes them, and both
 * block until the whole frame has passed or the transfer fails.
 */
#include "sandbox/control/channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include "foundation/wire/framing.h"

namespace vesk::sandbox {
namespace {

/// Calls `transfer`, which is send or recv, until all the bytes have passed.
template <class Byte, class Transfer>
bool TransferAll(int socket, Byte* bytes, size_t size, Transfer transfer) {
    while (size > 0) {
        // With MSG_NOSIGNAL, sending to a closed peer returns an error instead of raising SIGPIPE,
        // which would end the process.
        const ssize_t count = transfer(socket, bytes, size, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        // A count of 0 from recv means that the peer has closed its end.
        if (count <= 0) return false;
        bytes += count;
        size -= count;
    }
    return true;
}

}  // namespace

ControlChannel::~ControlChannel() {
    close(socket_);
}

bool ControlChannel::Send(const ParameterTable& table) {
    const Bytes message = EncodeMessage(EventData{{}, table});
    WireWriter out;
    out.Write(static_cast<uint32_t>(message.size()));
    out.WriteBytes(message);
    const Bytes frame = out.Take();
    return TransferAll(socket_, frame.data(), frame.size(), send);
}

std::optional<ParameterTable> ControlChannel::Receive() {
    std::array<uint8_t, sizeof(uint32_t)> header;
    if (!TransferAll(socket_, header.data(), header.size(), recv)) return std::nullopt;
    const auto size = WireReader(header).Read<uint32_t>();
    // Checked before the buffer is allocated, since a garbled length could ask for almost 4 GiB.
    if (size > kMaxMessageSize) return std::nullopt;
    Bytes message(size);
    if (!TransferAll(socket_, message.data(), message.size(), recv)) return std::nullopt;
    return std::get<EventData>(DecodeMessage(message)).Parameters;
}

}  // namespace vesk::sandbox
