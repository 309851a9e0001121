/*
 * Serves realtime clients over one ENet socket and gives each admitted connection a number.
 * Service drains the socket's events into State::Handle, which admits a peer, decodes a request or
 * notes a departure, and calls the listener. The clients map ties numbers to ENet peers: sending
 * and closing look a number up there, and events from an admitted peer count only while it is
 * listed.
 */
#include "foundation/wire/peer_host.h"

#include "foundation/log/log.h"
#include "foundation/wire/transport.h"

namespace vesk {
namespace {

constexpr size_t kMostClients = 32;
constexpr std::chrono::seconds kClientTimeout{60};

}  // namespace

struct PeerHost::State {
    Listener& listener;
    uint32_t application;
    transport::Host host;
    ClientId last_id = 0;
    std::map<ClientId, ENetPeer*> clients;

    void Admit(ENetPeer& peer, uint32_t named_application) {
        if (named_application != application) {
            LogWarning("refused a connection for another application");
            // A refused peer never enters clients, so its later disconnect event finds no entry in
            // Handle and the listener hears nothing of it.
            return enet_peer_disconnect(&peer, static_cast<uint32_t>(PeerStatus::DisconnectByServer));
        }
        transport::SetTimeout(peer, kClientTimeout);
        // Entered before the listener is called, so that OnConnect can already send to this client
        // or close it. The first number is 1.
        clients[++last_id] = &peer;
        listener.OnConnect(last_id);
    }

    void Receive(ClientId client, const ENetPacket& packet) {
        const std::optional<WireMessage> message = transport::Decode(packet);
        if (!message) return;
        const auto* request = std::get_if<OperationRequest>(&*message);
        if (!request) return LogWarning("dropped a message from a client that is no request");
        listener.OnRequest(client, *request);
    }

    void Handle(const ENetEvent& event) {
        // Frees the packet on every way out of here; connect and disconnect events carry none.
        const transport::Packet packet(event.packet);
        if (event.type == ENET_EVENT_TYPE_CONNECT) return Admit(*event.peer, event.data);
        const auto entry = std::ranges::find_if(clients, [&](const auto& pair) { return pair.second == event.peer; });
        if (entry == clients.end()) return;
        const ClientId client = entry->first;
        if (packet) return Receive(client, *packet);
        // Erased before the listener is told, so a send to this client from OnDisconnect does
        // nothing.
        clients.erase(entry);
        listener.OnDisconnect(client);
    }
};

PeerHost::PeerHost(Listener& listener, std::string_view application, uint16_t port)
    : state_(new State{listener, transport::ApplicationTag(application)}) {
    ENetAddress address{.port = port};
    enet_address_set_host_ip(&address, "127.0.0.1");
    state_->host = transport::OpenHost(&address, kMostClients, ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT,
                                       PeerStatus::DisconnectByServer);
    if (!state_->host) throw std::runtime_error(Format("can't listen on UDP port {0}", port));
}

PeerHost::~PeerHost() = default;

uint16_t PeerHost::Port() const {
    return state_->host->address.port;
}

int PeerHost::Socket() const {
    return state_->host->socket;
}

void PeerHost::Service() {
    transport::BoundResendWaits(*state_->host);
    ENetEvent event;
    while (enet_host_service(state_->host.get(), &event, 0) > 0) {
        Guarded("serving a client", [&] { state_->Handle(event); });
    }
}

void PeerHost::Flush() {
    enet_host_flush(state_->host.get());
}

// Encoding comes before the client is looked up, so a message that can't be encoded throws even
// for a client that is gone.
void PeerHost::Send(ClientId client, const OperationResponse& response) {
    SendBytes(client, EncodeMessage(response));
}

void PeerHost::Send(ClientId client, const EventData& event, SendOptions options) {
    SendBytes(client, EncodeMessage(event), options);
}

void PeerHost::SendBytes(ClientId client, std::span<const uint8_t> bytes, SendOptions options) {
    const auto entry = state_->clients.find(client);
    if (entry != state_->clients.end()) transport::Queue(*entry->second, bytes, options);
}

void PeerHost::Close(ClientId client, PeerStatus cause) {
    // Once the entry is out, requests that still arrive are ignored and no OnDisconnect follows.
    // An unknown number gives an empty node, and nothing happens.
    if (const auto entry = state_->clients.extract(client)) {
        enet_peer_disconnect_later(entry.mapped(), static_cast<uint32_t>(cause));
    }
}

}  // namespace vesk
