// What one avatar-move push costs on its way over loopback into a handler, against a bare packet of the same size.
// Both send ready-made bytes, reliably and in bursts, and both ends run on this thread.

#include <enet/enet.h>

#include "benchmarks/support/report.h"
#include "client/net/network_factory.h"
#include "engine/scene/scene_object.h"
#include "foundation/wire/framing.h"
#include "foundation/wire/peer_host.h"
#include "shared/model/value_types.h"
#include "shared/protocol/custom_types.h"

namespace vesk::bench {
namespace {

// Each run sends 1000 bursts of 200, and the median is taken over nine runs.
constexpr int kBurst = 200;
constexpr int kPushes = 200'000;
constexpr int kRuns = 9;

class Client final : public NetworkFactory {
public:
    using NetworkFactory::OnUpdate;
    int64_t received = 0;

private:
    // Reads both values, so that their decoding is part of the cost. A push counts only with a
    // filled id and an X above 0; one that failed this would leave the sender waiting for ever.
    void OnMove(const EventData& push) { received += !push.Read<ObjectId>(1).IsEmpty() && push.Read<Vector>(2).X > 0; }

    PushHandler move_{this, SubEventCode::Mmo_实例_移动, &Client::OnMove};
};

// The full way: the server's host sends, and the client's own update receives and dispatches to
// the handler.
class GamePath final : PeerHost::Listener {
public:
    GamePath() {
        client_.Connect(Format("127.0.0.1:{0}", host_.Port()));
        while (!id_ || !NetworkFactory::IsConnected()) Service();
    }

    void Send(const Bytes& push) { host_.SendBytes(id_, push); }
    // Serves the server's end first, then the client's, and returns the total received since the
    // start, not the number from this call.
    int64_t Service() {
        host_.Service();
        client_.OnUpdate();
        return client_.received;
    }

private:
    void OnConnect(PeerHost::ClientId client) override { id_ = client; }
    void OnRequest(PeerHost::ClientId, const OperationRequest&) override {}
    // Without this, a lost connection would leave the measuring loop spinning on a count that no
    // longer rises.
    void OnDisconnect(PeerHost::ClientId) override { throw std::runtime_error("the client left"); }

    PeerHost host_{*this, "DuvAzir"};
    PeerHost::ClientId id_ = 0;
    Client& client_ = SceneObject::Create("client").Add<Client>();
};

class BarePath {
public:
    BarePath() {
        enet_initialize();
        // The port stays 0, so the system picks a free one; the client reads it back from the
        // server host's address.
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        server_.reset(enet_host_create(&address, 1, 1, 0, 0));
        client_.reset(enet_host_create(nullptr, 1, 1, 0, 0));
        enet_host_connect(client_.get(), &server_->address, 1, 0);
        while (server_->peers->state != ENET_PEER_STATE_CONNECTED) Service();
    }

    void Send(const Bytes& push) {
        // ENet copies the bytes into the packet, so one push can be sent again and again. The host
        // has room for a single peer, so `peers` points at the client.
        enet_peer_send(server_->peers, 0, enet_packet_create(push.data(), push.size(), ENET_PACKET_FLAG_RELIABLE));
    }
    int64_t Service() {
        // Both ends need serving even though only one receives: the client's acknowledgements must
        // get back for reliable sending to go on.
        for (ENetHost* host : {server_.get(), client_.get()}) {
            // A timeout of 0 returns at once when nothing waits. Events other than a receipt carry
            // a null packet, which enet_packet_destroy accepts.
            for (ENetEvent event; enet_host_service(host, &event, 0) > 0; enet_packet_destroy(event.packet)) {
                received_ += event.type == ENET_EVENT_TYPE_RECEIVE;
            }
        }
        return received_;
    }

private:
    using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;
    Host server_{nullptr, enet_host_destroy};
    Host client_{nullptr, enet_host_destroy};
    int64_t received_ = 0;
};

template <class Path>
double MicrosecondsPerPush(const Bytes& push) {
    // Connects outside the timed part.
    Path path;
    // Runs on across all the runs, as the path's own count does; resetting either alone would
    // break the wait below.
    int64_t sent = 0;
    const double milliseconds = MedianMilliseconds(kRuns, [&] {
        for (int burst = 0; burst < kPushes / kBurst; ++burst) {
            for (int count = 0; count < kBurst; ++count, ++sent) path.Send(push);
            while (path.Service() < sent) {
            }
        }
    });
    // A median run of 400 ms, for example, is 2 microseconds a push.
    return milliseconds * 1000 / kPushes;
}

}  // namespace
}  // namespace vesk::bench

int main() {
    using namespace vesk;
    // Comes before the encoding, which has an ObjectId and a Vector to write.
    VeskProtocol::RegisterCustomTypes();
    const ParameterTable move{
        {1, ObjectId::FromNumber(7)}, {2, Vector{64, 46}}, {SubCodeKey, SubEventCode::Mmo_实例_移动}};
    const Bytes push = EncodeMessage(EventData{EventCode::SubEvent, move});
    bench::Report("dispatch", bench::MicrosecondsPerPush<bench::GamePath>(push),
                  bench::MicrosecondsPerPush<bench::BarePath>(push), "us");
}
