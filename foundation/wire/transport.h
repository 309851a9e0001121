#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include <enet/enet.h>

#include "foundation/wire/framing.h"
#include "foundation/wire/peer.h"

// What both ends of a connection share. Only this folder's sources include it.

namespace vesk::transport {

/// Tells every connected peer that the host is going, with `farewell` as the cause.
struct HostCloser {
    uint32_t farewell = 0;
    void operator()(ENetHost* host) const;
};
using Host = std::unique_ptr<ENetHost, HostCloser>;

struct PacketDeleter {
    void operator()(ENetPacket* packet) const { enet_packet_destroy(packet); }
};
using Packet = std::unique_ptr<ENetPacket, PacketDeleter>;

/// Listens on `address` if there is one. Empty if no socket can be had.
Host OpenHost(const ENetAddress* address, size_t peers, size_t channels, PeerStatus farewell);

/// The 32 bits that stand for the application's name when a connection is opened.
uint32_t ApplicationTag(std::string_view application);

/// Makes the library wait exactly this long for an acknowledgement.
void SetTimeout(ENetPeer& peer, std::chrono::milliseconds timeout);

/// Keeps the wait for an acknowledgement from doubling past a second, or two round trips where they are longer.
/// The library doubles it with each loss and without end, so on a link that both loses and is slow, a message that
/// had been unlucky a few times waited minutes for its next try and held up all behind it. Called before servicing.
void BoundResendWaits(ENetHost& host);

bool Queue(ENetPeer& peer, std::span<const uint8_t> bytes, SendOptions options);

/// Nothing, and a line in the log, if the packet holds no message.
std::optional<WireMessage> Decode(const ENetPacket& packet);

}  // namespace vesk::transport
