#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "foundation/wire/peer.h"

namespace vesk {

/// The listening end of realtime connections, on the loopback address.
class PeerHost {
public:
    /// Names one connection; a host never uses a number twice, nor 0.
    using ClientId = uint32_t;

    /// Called only inside `Service`. A call may send and close.
    class Listener {
    public:
        virtual void OnConnect(ClientId client) = 0;
        virtual void OnRequest(ClientId client, const OperationRequest& request) = 0;
        /// The client left or timed out. Not called after `Close`.
        virtual void OnDisconnect(ClientId client) = 0;

    protected:
        ~Listener() = default;
    };

    /// Accepts only peers that name `application`. Port 0 takes a free one. Throws if the port can't be had.
    PeerHost(Listener& listener, std::string_view application, uint16_t port = 0);
    ~PeerHost();

    uint16_t Port() const;
    /// Readable when `Service` has something to receive.
    int Socket() const;

    void Service();
    /// Sends what is queued, without receiving.
    void Flush();

    /// Each does nothing for a client that is gone.
    void Send(ClientId client, const OperationResponse& response);
    void Send(ClientId client, const EventData& event, SendOptions options = {});
    void SendBytes(ClientId client, std::span<const uint8_t> bytes, SendOptions options = {});
    /// Delivers what is queued, then ends the connection. The client hears `cause`: `DisconnectByServerLogic` for a
    /// kick, else `DisconnectByServer`.
    void Close(ClientId client, PeerStatus cause);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vesk
