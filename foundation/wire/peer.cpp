#include "foundation/wire/peer.h"

#include <algorithm>
#include <future>
#include <thread>

#include "foundation/log/log.h"
#include "foundation/text/parse.h"
#include "foundation/wire/transport.h"

namespace vesk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The live connection, and those that are still delivering their last messages.
constexpr size_t kLinks = 4;
constexpr std::chrono::hours kNever{12};

std::optional<ENetAddress> Resolve(const std::string& host, uint16_t port, decltype(enet_address_set_host)* method) {
    ENetAddress address{.port = port};
    return method(&address, host.c_str()) == 0 ? std::optional(address) : std::nullopt;
}

/// The resolver blocks, for seconds when the network is down, so it gets a thread that nobody waits for.
std::future<std::optional<ENetAddress>> LookUp(const std::string& host, uint16_t port) {
    std::packaged_task<std::optional<ENetAddress>()> task([=] { return Resolve(host, port, enet_address_set_host); });
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    return result;
}

class UdpPeer final : public Peer {
public:
    UdpPeer(PeerListener& listener, const PeerOptions& options) : listener_(listener), options_(options) {}
    ~UdpPeer() override { *alive_ = false; }

    void Connect(std::string_view address, std::string_view application) override {
        if (state_ != State::Idle) return;
        state_ = State::Connecting;
        retried_ = true;
        deadline_ = Clock::now() + options_.connect_timeout;
        application_ = transport::ApplicationTag(application);

        const size_t colon = address.rfind(':');
        const std::string host(address.substr(0, colon));
        const uint16_t port = colon == address.npos ? 0 : Parse<uint16_t>(address.substr(colon + 1)).value_or(0);
        if (host.empty() || port == 0) return End(PeerStatus::ExceptionOnConnect);
        if (const auto numeric = Resolve(host, port, enet_address_set_host_ip)) return Open(numeric);
        lookup_ = LookUp(host, port);
    }

    void Disconnect() override {
        if (state_ == State::Idle) return;
        if (link_) {
            transport::SetTimeout(*link_, options_.connect_timeout);
            enet_peer_disconnect_later(std::exchange(link_, nullptr), 0);
            enet_host_flush(host_.get());
        }
        End(PeerStatus::Disconnect);
    }

    void Service() override {
        const std::shared_ptr<bool> alive = alive_;
        if (lookup_.valid() && lookup_.wait_for(0s) == std::future_status::ready) Open(lookup_.get());
        // A new attempt waits for the next call, so that a listener which always retries can't keep this one going.
        retried_ = false;
        if (host_) transport::BoundResendWaits(*host_);
        while (*alive && !retried_ && Step()) {
        }
    }

    bool Send(const OperationRequest& request, SendOptions options) override {
        if (state_ != State::Connected) return false;
        bool queued = false;
        Guarded("encoding a request", [&] { queued = transport::Queue(*link_, EncodeMessage(request), options); });
        if (queued) ++(options.reliable ? counts_.reliable_out : counts_.unreliable_out);
        return queued;
    }

    PeerStatistics Statistics() const override {
        PeerStatistics statistics = counts_;
        if (host_) {
            statistics.datagrams_in = host_->totalReceivedPackets;
            statistics.datagrams_out = host_->totalSentPackets;
        }
        if (state_ == State::Connected) {
            statistics.round_trip = std::chrono::milliseconds(link_->roundTripTime);
            statistics.ping_interval = std::chrono::milliseconds(link_->pingInterval);
            statistics.unacknowledged_bytes = link_->reliableDataInTransit;
        }
        return statistics;
    }

private:
    enum class State { Idle, Connecting, Connected };

    void Open(const std::optional<ENetAddress>& address) {
        // A new socket where possible: a late answer to an abandoned attempt would be taken for a refusal of this one.
        if (!HasLinks()) host_ = transport::OpenHost(nullptr, kLinks, options_.channels, PeerStatus::None);
        if (!host_ || !address) return End(PeerStatus::ExceptionOnConnect);
        const auto connect = [&] { return enet_host_connect(host_.get(), &*address, options_.channels, application_); };
        if (!(link_ = connect())) {
            enet_peer_disconnect_now(host_->peers, 0);
            if (!(link_ = connect())) return End(PeerStatus::ExceptionOnConnect);
        }
        transport::SetTimeout(*link_, kNever);
        enet_host_flush(host_.get());
    }

    bool HasLinks() const {
        const auto in_use = [](const ENetPeer& link) { return link.state != ENET_PEER_STATE_DISCONNECTED; };
        return host_ && std::ranges::any_of(std::span(host_->peers, host_->peerCount), in_use);
    }

    /// Goes idle and notes what the listener is to hear.
    void End(PeerStatus cause) {
        if (link_) enet_peer_disconnect_now(std::exchange(link_, nullptr), 0);
        lookup_ = {};
        state_ = State::Idle;
        if (cause != PeerStatus::Disconnect) statuses_.push_back(cause);
        statuses_.push_back(PeerStatus::Disconnect);
    }

    /// Does one thing, of which a call to the listener is the last part. False when nothing is left to do.
    bool Step() {
        if (!statuses_.empty()) {
            const PeerStatus status = statuses_.front();
            statuses_.pop_front();
            Guarded("a status of the connection", [&] { listener_.OnStatusChanged(status); });
            return true;
        }
        ENetEvent event;
        if (host_ && enet_host_service(host_.get(), &event, 0) > 0) {
            const transport::Packet packet(event.packet);
            if (event.peer == link_) Handle(event);
            return true;
        }
        if (!TimedOut()) return false;
        LogWarning("dropped the connection: nothing has come from the server for {0} ms", Silence().count());
        End(LossStatus(0));
        return true;
    }

    void Handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) return Receive(*event.packet);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            const PeerStatus cause = LossStatus(event.data);
            if (state_ == State::Connected) LogWarning("the server ended the connection ({0})", cause);
            return End(cause);
        }
        state_ = State::Connected;
        last_heard_ = enet_time_get();
        statuses_.push_back(PeerStatus::Connect);
    }

    void Receive(const ENetPacket& packet) {
        last_heard_ = enet_time_get();
        ++(packet.flags & ENET_PACKET_FLAG_RELIABLE ? counts_.reliable_in : counts_.unreliable_in);
        const std::optional<WireMessage> message = transport::Decode(packet);
        if (!message) return;
        if (const auto* event = std::get_if<EventData>(&*message)) {
            Guarded("a pushed event", [&] { listener_.OnEvent(*event); });
        } else if (const auto* response = std::get_if<OperationResponse>(&*message)) {
            Guarded("a response", [&] { listener_.OnOperationResponse(*response); });
        } else {
            LogWarning("dropped a request that came from the server");
        }
    }

    /// In place of the library's own time-out, which can be twice as late, and which strikes before the socket is read,
    /// so that it takes a stall on our side for the server's silence.
    bool TimedOut() const {
        if (state_ == State::Connecting) return Clock::now() >= deadline_;
        return state_ == State::Connected && link_->earliestTimeout != 0 && Silence() >= options_.disconnect_timeout;
    }

    /// Since the server was last heard from. A message counts as much as an acknowledgement: while a flood fills our
    /// socket, the acknowledgements that it drops are never sent again, though the server and its messages go on.
    std::chrono::milliseconds Silence() const {
        const enet_uint32 now = enet_time_get();
        // Differences, which survive the wrapping of the library's clock.
        const enet_uint32 silence =
            std::min({now - link_->earliestTimeout, now - link_->lastReceiveTime, now - last_heard_});
        return std::chrono::milliseconds(silence);
    }

    /// `cause` is what the server said on closing; 0 if it said nothing.
    PeerStatus LossStatus(uint32_t cause) const {
        if (state_ == State::Connecting) return PeerStatus::ExceptionOnConnect;
        if (cause == 0) return PeerStatus::TimeoutDisconnect;
        const bool kicked = cause == static_cast<uint32_t>(PeerStatus::DisconnectByServerLogic);
        return kicked ? PeerStatus::DisconnectByServerLogic : PeerStatus::DisconnectByServer;
    }

    PeerListener& listener_;
    const PeerOptions options_;
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    transport::Host host_;
    ENetPeer* link_ = nullptr;
    State state_ = State::Idle;
    uint32_t application_ = 0;
    Clock::time_point deadline_;
    std::future<std::optional<ENetAddress>> lookup_;
    std::deque<PeerStatus> statuses_;
    bool retried_ = false;
    PeerStatistics counts_;
    enet_uint32 last_heard_ = 0;  ///< the library's time of the last message from the server
};

}  // namespace

std::unique_ptr<Peer> MakeUdpPeer(PeerListener& listener, const PeerOptions& options) {
    return std::make_unique<UdpPeer>(listener, options);
}

}  // namespace vesk
