#include "foundation/wire/peer.h"

#include <thread>

#include "foundation/wire/peer_host.h"
#include "tests/foundation/wire/peer/lossy_relay.h"
#include "tests/support/log_capture.h"
#include "tests/support/wire/lossy_link.h"

namespace vesk {
namespace {

using namespace std::chrono_literals;
using enum PeerStatus;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kApplication = "Test";
constexpr PeerOptions kPatient{.connect_timeout = 60s, .disconnect_timeout = 60s};

std::string Address(uint16_t port) {
    return Format("127.0.0.1:{0}", port);
}

struct Server : PeerHost::Listener {
    void OnConnect(PeerHost::ClientId client) override { clients.push_back(client); }
    void OnRequest(PeerHost::ClientId, const OperationRequest& request) override { requests.push_back(request); }
    void OnDisconnect(PeerHost::ClientId client) override { std::erase(clients, client); }

    PeerHost host{*this, kApplication};
    std::vector<PeerHost::ClientId> clients;
    std::vector<OperationRequest> requests;
    bool silent = false;
};

struct Client : PeerListener {
    void OnStatusChanged(PeerStatus status) override {
        statuses.push_back(status);
        if (on_status) on_status(status);
    }
    void OnOperationResponse(const OperationResponse& response) override { responses.push_back(response); }
    void OnEvent(const EventData& event) override {
        events.push_back(event);
        if (on_event) on_event();
    }

    std::unique_ptr<Peer> peer = MakeUdpPeer(*this, kPatient);
    std::vector<PeerStatus> statuses;
    std::vector<OperationResponse> responses;
    std::vector<EventData> events;
    std::function<void(PeerStatus)> on_status;
    std::function<void()> on_event;
};

class PeerTest : public testing::Test {
protected:
    void RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("it never happened");
            if (client.peer) client.peer->Service();
            if (relay) relay->Service();
            if (!server.silent) server.host.Service();
            std::this_thread::sleep_for(frame);
        }
    }
    void Open(const std::string& address) {
        client.peer->Connect(address, kApplication);
        RunUntil([&] { return !client.statuses.empty() && !server.clients.empty(); });
        ASSERT_THAT(std::exchange(client.statuses, {}), ElementsAre(Connect));
    }
    void Open() { Open(Address(server.host.Port())); }
    std::vector<PeerStatus> StatusesToTheEnd() {
        RunUntil([&] { return std::ranges::count(client.statuses, Disconnect) > 0; });
        return std::exchange(client.statuses, {});
    }

    test::LogCapture log;
    Server server;
    Client client;
    std::optional<test::LossyRelay> relay;
    std::chrono::milliseconds frame = 1ms;
};

TEST_F(PeerTest, CarriesEachKindOfMessage) {
    const OperationRequest reliable{2, {{1, std::string(50'000, 'x')}}};
    const OperationRequest unreliable{54, {{1, 1.5f}}};
    EXPECT_FALSE(client.peer->Send(reliable, {}));
    Open(Format("localhost:{0}", server.host.Port()));

    EXPECT_TRUE(client.peer->Send(unreliable, {.reliable = false, .channel = 199}));
    EXPECT_TRUE(client.peer->Send(reliable, {}));
    EXPECT_FALSE(client.peer->Send(reliable, {.channel = 200}));
    const OperationResponse response{2, 105, "ban_user", {}};
    const EventData event{34, {{1, "你好"}}};
    server.host.Send(server.clients[0], response);
    server.host.Send(server.clients[0], event);
    RunUntil([&] { return server.requests.size() == 2 && !client.events.empty(); });

    EXPECT_THAT(server.requests, testing::UnorderedElementsAre(reliable, unreliable));
    EXPECT_THAT(client.responses, ElementsAre(response));
    EXPECT_THAT(client.events, ElementsAre(event));
    EXPECT_EQ(client.peer->Statistics().reliable_in, 2);
    EXPECT_EQ(client.peer->Statistics().unreliable_out, 1);
}

TEST_F(PeerTest, IgnoresConnectWhileBusyAndDisconnectWhileIdle) {
    client.peer->Disconnect();
    client.peer->Connect(Address(server.host.Port()), kApplication);
    Open("nonsense");
    client.peer->Connect("nonsense", kApplication);

    client.peer->Send({4, {}}, {});
    client.peer->Disconnect();
    client.peer->Disconnect();
    EXPECT_THAT(client.statuses, IsEmpty()) << "statuses come only inside Service";
    RunUntil([&] { return server.clients.empty(); });
    EXPECT_THAT(client.statuses, ElementsAre(Disconnect));
    EXPECT_EQ(server.requests.size(), 1) << "the last request still arrives";
}

TEST_F(PeerTest, AFailedAttemptEndsAndTheNextOneWorks) {
    client.peer = MakeUdpPeer(client, {.connect_timeout = 500ms});
    const Server deaf;
    for (const std::string& address : {Address(deaf.host.Port()), Address(0), std::string(":80"), std::string("x")}) {
        client.peer->Connect(address, kApplication);
        EXPECT_THAT(StatusesToTheEnd(), ElementsAre(ExceptionOnConnect, Disconnect)) << address;
    }
    Open();
}

TEST_F(PeerTest, ALateAnswerToAnAbandonedAttemptDoesNotSpoilTheNext) {
    client.peer->Connect(Address(server.host.Port()), kApplication);
    client.peer->Disconnect();
    server.silent = true;
    EXPECT_THAT(StatusesToTheEnd(), ElementsAre(Disconnect));

    server.silent = false;
    client.peer->Connect(Address(server.host.Port()), kApplication);
    RunUntil([&] { return !client.statuses.empty(); });
    EXPECT_THAT(client.statuses, ElementsAre(Connect));
}

TEST_F(PeerTest, AnotherApplicationIsTurnedAway) {
    client.peer->Connect(Address(server.host.Port()), "Other");
    EXPECT_THAT(StatusesToTheEnd(), testing::Contains(DisconnectByServer));
    EXPECT_THAT(server.clients, IsEmpty());
}

TEST_F(PeerTest, TheServersLastWordsArriveBeforeItsCause) {
    for (const PeerStatus cause : {DisconnectByServerLogic, DisconnectByServer}) {
        Open();
        server.host.Send(server.clients[0], EventData{34, {}});
        server.host.Close(std::exchange(server.clients, {})[0], cause);
        EXPECT_THAT(StatusesToTheEnd(), ElementsAre(cause, Disconnect));
        EXPECT_EQ(std::exchange(client.events, {}).size(), 1);
    }
}

TEST_F(PeerTest, ASilentServerTimesOutButAStalledClientDoesNot) {
    client.peer = MakeUdpPeer(client, {.connect_timeout = 60s, .disconnect_timeout = 700ms});
    Open();
    client.peer->Send({1, {}}, {});
    client.peer->Service();
    server.host.Service();
    std::this_thread::sleep_for(1s);
    client.peer->Service();
    EXPECT_THAT(client.statuses, IsEmpty());

    server.silent = true;
    EXPECT_THAT(StatusesToTheEnd(), ElementsAre(TimeoutDisconnect, Disconnect));
}

TEST_F(PeerTest, AServerThatIsHeardStaysThoughItsAcknowledgementsAreLostAndOneThatFallsSilentGoes) {
    // As when a flood fills the client's socket: what the server acknowledges is never sent again, though its
    // messages are. The library's header, with its time when the first bit is set, is followed by the first command.
    bool losing = false;
    relay.emplace(server.host.Port(), [&](std::string_view datagram, bool from_server) {
        const size_t first = !datagram.empty() && (static_cast<uint8_t>(datagram[0]) & 0x80) ? 4 : 2;
        constexpr uint8_t kAcknowledgement = 1;
        return losing && from_server && datagram.size() > first &&
               (static_cast<uint8_t>(datagram[first]) & 0x0F) == kAcknowledgement;
    });
    client.peer = MakeUdpPeer(client, {.connect_timeout = 60s, .disconnect_timeout = 700ms});
    Open(Address(relay->Port()));
    losing = true;

    const auto end = std::chrono::steady_clock::now() + 3s;
    RunUntil([&] {
        if (!server.clients.empty()) server.host.Send(server.clients[0], EventData{1, {}});
        return std::chrono::steady_clock::now() > end;
    });
    EXPECT_THAT(client.statuses, IsEmpty());
    EXPECT_GT(relay->dropped, 1);
    EXPECT_FALSE(log.Has("dropped the connection"));

    EXPECT_THAT(StatusesToTheEnd(), ElementsAre(TimeoutDisconnect, Disconnect));
    EXPECT_TRUE(log.Has("dropped the connection: nothing has come from the server for"));
}

TEST_F(PeerTest, BadMessagesAndFailingListenersCostOneMessage) {
    Open();
    client.on_event = [] { throw std::runtime_error("handler failed"); };
    server.host.SendBytes(server.clients[0], std::vector<uint8_t>{0xff, 0xff});
    server.host.Send(server.clients[0], EventData{1, {}});
    server.host.Send(server.clients[0], EventData{2, {}});
    RunUntil([&] { return client.events.size() == 2; });
    EXPECT_TRUE(log.Has("can't be decoded"));
    EXPECT_EQ(log.TakeErrors("handler failed"), 2);
}

TEST_F(PeerTest, ACallbackMayDisconnectReconnectOrDestroyThePeer) {
    const auto push_twice = [&] {
        for (int i = 0; i < 2; ++i) server.host.Send(server.clients.back(), EventData{1, {}});
    };
    Open();
    client.on_event = [&] { client.peer->Disconnect(); };
    client.on_status = [&](PeerStatus) { client.peer->Connect(Address(server.host.Port()), kApplication); };
    const PeerHost::ClientId first = server.clients[0];
    push_twice();
    RunUntil([&] { return client.statuses.size() == 2 && server.clients.size() == 1 && server.clients[0] != first; });
    EXPECT_THAT(client.statuses, ElementsAre(Disconnect, Connect));
    EXPECT_EQ(client.events.size(), 1) << "nothing of a closed connection is heard";

    client.on_event = [&] { client.peer.reset(); };
    push_twice();
    RunUntil([&] { return server.clients.empty(); });
    EXPECT_EQ(client.events.size(), 2);
}

TEST_F(PeerTest, AListenerThatAlwaysRetriesDoesNotHangService) {
    client.on_status = [&](PeerStatus) { client.peer->Connect("nonsense", kApplication); };
    client.peer->Connect("nonsense", kApplication);
    client.peer->Service();
    EXPECT_THAT(client.statuses, ElementsAre(ExceptionOnConnect));
}

TEST_F(PeerTest, ASlowFrameCostsNoUnreliableMessages) {
    // The library never throttles a link whose first round trip took next to nothing.
    frame = 10ms;
    Open();
    client.peer->Send({1, {}}, {});
    RunUntil([&] { return !server.requests.empty() && client.peer->Statistics().unacknowledged_bytes == 0; });
    server.requests.clear();

    // Each acknowledgement that waits through the slow frame looks like a long round trip.
    constexpr size_t kBurst = 32;
    for (size_t i = 0; i < kBurst; ++i) client.peer->Send({1, {}}, {});
    client.peer->Service();
    server.host.Service();
    std::this_thread::sleep_for(300ms);
    client.peer->Service();

    for (size_t i = 0; i < kBurst; ++i) client.peer->Send({54, {}}, {.reliable = false});
    const OperationRequest last{2, {}};
    client.peer->Send(last, {});
    RunUntil([&] { return !server.requests.empty() && server.requests.back() == last; });
    EXPECT_EQ(server.requests.size(), 2 * kBurst + 1);
}

TEST_F(PeerTest, ReliableMessagesCrossALossyRelayOnceAndInOrder) {
    constexpr int kMessages = 1000;
    relay.emplace(server.host.Port());
    Open(Address(relay->Port()));

    std::vector<OperationRequest> requests;
    std::vector<EventData> events;
    RunUntil([&] {
        if (const int number = static_cast<int>(requests.size()); number < kMessages) {
            // Every fiftieth needs several datagrams.
            const ParameterTable table{{1, number}, {2, std::string(number % 50 == 0 ? 4000 : 20, 'x')}};
            client.peer->Send(requests.emplace_back(OperationRequest{1, table}), {});
            server.host.Send(server.clients[0], events.emplace_back(EventData{1, table}));
        }
        return server.requests.size() >= kMessages && client.events.size() >= kMessages;
    });

    EXPECT_TRUE(server.requests == requests);
    EXPECT_TRUE(client.events == events);
    EXPECT_THAT(client.statuses, IsEmpty());
    EXPECT_GT(std::min({relay->dropped, relay->delayed, relay->doubled}), 10);
}

TEST_F(PeerTest, NoReliableMessageIsHeldUpLongOnALossySlowLink) {
    // A fifth of the datagrams lost, and round trips of 400 ms: each alone is harmless, but together they made the
    // wait for a resend double with each loss, until a message that had been unlucky a few times stalled its
    // channel for minutes.
    constexpr int kMessages = 400;
    const test::LossyLink link(server.host.Port(), 20, 200ms);
    Open(Address(link.Port()));
    frame = 10ms;

    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> sent;
    Clock::duration longest{};
    const auto arrived = [&](const ParameterTable& table) {
        longest = std::max(longest, Clock::now() - sent.at(table.Read<int32_t>(1)));
    };
    size_t requests_seen = 0, events_seen = 0;
    RunUntil([&] {
        if (const int number = static_cast<int>(sent.size()); number < kMessages) {
            const ParameterTable table{{1, number}, {2, std::string(number % 50 == 0 ? 4000 : 20, 'x')}};
            sent.push_back(Clock::now());
            client.peer->Send({1, table}, {});
            server.host.Send(server.clients[0], EventData{1, table});
        }
        for (; requests_seen < server.requests.size(); ++requests_seen)
            arrived(server.requests[requests_seen].Parameters);
        for (; events_seen < client.events.size(); ++events_seen) arrived(client.events[events_seen].Parameters);
        return requests_seen >= kMessages && events_seen >= kMessages;
    });

    EXPECT_THAT(client.statuses, IsEmpty());
    EXPECT_GT(link.Dropped(), kMessages / 10);
    EXPECT_LT(longest, 10s) << std::chrono::duration_cast<std::chrono::milliseconds>(longest).count() << " ms";
}

TEST_F(PeerTest, AMessageSentIntoAnOutageArrivesSoonAfterIt) {
    using Clock = std::chrono::steady_clock;
    test::LossyLink link(server.host.Port(), 0, 200ms);
    Open(Address(link.Port()));
    frame = 10ms;
    link.Cut();
    server.host.Send(server.clients[0], EventData{1, {}});
    const auto cut_at = Clock::now();
    RunUntil([&] { return Clock::now() - cut_at > 10s; });

    link.Cut(false);
    const auto restored_at = Clock::now();
    RunUntil([&] { return !client.events.empty(); });
    // Tries that had doubled their waits through the outage would come 9 s after it.
    EXPECT_LT(Clock::now() - restored_at, 3s);
    EXPECT_THAT(client.statuses, IsEmpty());
}

}  // namespace
}  // namespace vesk
