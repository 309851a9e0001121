#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/text/enum.h"
#include "foundation/wire/message.h"

namespace vesk {

/// What a peer reports about its connection. `Disconnect` ends every connection and every attempt: by itself when
/// the client asked for it, otherwise right after the status that gives the cause.
VESK_ENUM(PeerStatus, int32_t, None = 0, ExceptionOnConnect = 1023, Connect = 1024, Disconnect = 1025,
          TimeoutDisconnect = 1040, DisconnectByServer = 1041, DisconnectByServerLogic = 1043);

/// Called only inside `Peer::Service`, in order of arrival. A call may send, disconnect, connect or destroy the peer.
class PeerListener {
public:
    virtual void OnStatusChanged(PeerStatus status) = 0;
    virtual void OnOperationResponse(const OperationResponse& response) = 0;
    virtual void OnEvent(const EventData& event) = 0;

protected:
    ~PeerListener() = default;
};

struct PeerOptions {
    size_t channels = 200;
    /// An attempt that has no answer by then fails.
    std::chrono::milliseconds connect_timeout{3000};
    /// An open connection is lost when the server has acknowledged nothing for this long.
    std::chrono::milliseconds disconnect_timeout{10000};
};

/// Reliable messages of one channel arrive once and in order. An unreliable one may be lost, but never overtakes.
struct SendOptions {
    bool reliable = true;
    uint8_t channel = 0;
};

/// The counts are of messages, over the peer's whole life.
struct PeerStatistics {
    std::chrono::milliseconds round_trip{};
    std::chrono::milliseconds ping_interval{};
    uint32_t reliable_in = 0;
    uint32_t unreliable_in = 0;
    uint32_t reliable_out = 0;
    uint32_t unreliable_out = 0;
    uint32_t datagrams_in = 0;
    uint32_t datagrams_out = 0;
    uint32_t unacknowledged_bytes = 0;
};

/// The client's end of a realtime connection. Nothing here blocks.
class Peer {
public:
    virtual ~Peer() = default;

    /// `address` is host:port. Ignored while connected and while an attempt is pending.
    virtual void Connect(std::string_view address, std::string_view application) = 0;
    /// Ends the connection or the attempt; what was sent before still goes out. An idle peer reports nothing.
    virtual void Disconnect() = 0;
    /// Sends what is queued, receives, and calls the listener. A message that can't be decoded is logged and dropped.
    virtual void Service() = 0;
    /// Queues the request. False if the peer is not connected or the request can't travel.
    virtual bool Send(const OperationRequest& request, SendOptions options) = 0;
    virtual PeerStatistics Statistics() const = 0;
};

/// A peer over UDP.
std::unique_ptr<Peer> MakeUdpPeer(PeerListener& listener, const PeerOptions& options = {});

}  // namespace vesk
