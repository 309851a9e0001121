/*
 * Wraps the ENet calls that both ends of a connection need: opening and closing a host, bounding
 * its waits, and moving messages in and out of packets. OpenHost ties the host to its HostCloser,
 * so dropping the handle also says farewell to the peers. Queue and Decode log a failure and
 * report it through their result.
 */
#include "foundation/wire/transport.h"

#include <algorithm>

#include "foundation/log/log.h"

namespace vesk::transport {

void HostCloser::operator()(ENetHost* host) const {
    // The flush comes first because an immediate disconnect discards what is still queued.
    // Destroying the host alone would tell the peers nothing.
    enet_host_flush(host);
    for (ENetPeer& peer : std::span(host->peers, host->peerCount)) enet_peer_disconnect_now(&peer, farewell);
    enet_host_destroy(host);
}

Host OpenHost(const ENetAddress* address, size_t peers, size_t channels, PeerStatus farewell) {
    static const bool initialised = enet_initialize() == 0;
    Host host(initialised ? enet_host_create(address, peers, channels, 0, 0) : nullptr,
              HostCloser{static_cast<uint32_t>(farewell)});
    if (host) host->maximumPacketSize = kMaxMessageSize;
    return host;
}

uint32_t ApplicationTag(std::string_view application) {
    uint32_t hash = 2166136261;  // FNV-1a
    // Going through unsigned char keeps bytes above 127 from being sign-extended, which would give
    // the two ends different tags where char differs.
    for (const unsigned char byte : application) hash = (hash ^ byte) * 16777619;
    return hash;
}

void SetTimeout(ENetPeer& peer, std::chrono::milliseconds timeout) {
    const auto milliseconds = static_cast<enet_uint32>(timeout.count());
    // With equal lower and upper bounds, ENet's limit on attempts has no effect. A timeout of 0
    // would select ENet's defaults instead.
    enet_peer_timeout(&peer, 0, milliseconds, milliseconds);
}

void BoundResendWaits(ENetHost& host) {
    constexpr enet_uint32 kLongestWait = 1000;
    for (ENetPeer& peer : std::span(host.peers, host.peerCount)) {
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) continue;
        // A round trip of 300 ms gives a bound of 1000 ms; one of 800 ms gives 1600 ms.
        const enet_uint32 longest = std::max(kLongestWait, 2 * peer.roundTripTime);
        bool shortened = false;
        // A message due for another try goes back to the outgoing list with its wait already
        // doubled, so both lists are searched.
        for (ENetList* list : {&peer.sentReliableCommands, &peer.outgoingCommands}) {
            for (ENetListIterator node = enet_list_begin(list); node != enet_list_end(list);
                 node = enet_list_next(node)) {
                auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
                if (command.roundTripTimeout <= longest) continue;
                command.roundTripTimeout = longest;
                shortened = true;
            }
        }
        // The library looks at its sent messages again only once the first of them was due, by the old wait.
        if (shortened) peer.nextTimeout = enet_time_get();
    }
}

bool Queue(ENetPeer& peer, std::span<const uint8_t> bytes, SendOptions options) {
    // The library would take a slow frame for congestion, and throw unreliable messages away unsent.
    peer.packetThrottleDeceleration = 0;
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), options.reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (packet && enet_peer_send(&peer, options.channel, packet) == 0) return true;
    // ENet takes over the packet only when the send succeeds, so a refused one is destroyed here;
    // null is accepted too.
    enet_packet_destroy(packet);
    LogWarning("can't send a message of {0} bytes on channel {1}", bytes.size(), options.channel);
    return false;
}

std::optional<WireMessage> Decode(const ENetPacket& packet) {
    try {
        return DecodeMessage({packet.data, packet.dataLength});
    } catch (const std::exception& error) {
        LogWarning("dropped a message that can't be decoded: {0}", error.what());
        return std::nullopt;
    }
}

}  // namespace vesk::transport
