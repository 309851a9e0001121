#pragma once

#include "client/net/line.h"

namespace vesk::test {

using Requests = std::vector<OperationRequest>;

/// A sub-operation as it should look on the wire: `Request(OperationEventCode::邮件_读取邮件, {{1, id}})`.
OperationRequest Request(OperationEventCode code, ParameterTable parameters = {});
OperationRequest Request(OperationCode code, ParameterTable parameters = {});

/// The far end of one connection, without sockets. What it is told to say arrives at once; both ways, messages pass
/// through the real encoding.
class FakeServer {
public:
    void Push(SubEventCode code, ParameterTable parameters = {});
    void Push(EventCode code, ParameterTable parameters = {});
    void Respond(OperationCode code, ParameterTable parameters = {});
    void Refuse(OperationCode code, ReturnCode why, std::string message = {}, ParameterTable parameters = {});
    /// The connection comes up.
    void Accept();
    /// The connection or the attempt ends: `cause`, then `Disconnect`.
    void Drop(PeerStatus cause = PeerStatus::TimeoutDisconnect);

    /// What the client has sent since the last call: `EXPECT_EQ(server.Take(), Requests{Request(…)});`
    Requests Take() { return std::exchange(requests_, {}); }
    bool IsConnected() const { return state_ == State::Connected; }

    /// The addresses of the client's attempts.
    std::vector<std::string> dialled;
    SendOptions last_options;

    std::unique_ptr<Peer> MakePeer(PeerListener& listener);

private:
    class FakePeer;
    enum class State { Idle, Connecting, Connected };

    void Report(PeerStatus status);

    PeerListener* listener_ = nullptr;
    State state_ = State::Idle;
    bool owes_disconnect_ = false;
    Requests requests_;
};

}  // namespace vesk::test
