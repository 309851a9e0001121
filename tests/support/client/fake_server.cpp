/*
 * Plays the far end of a connection within the process. The client's connection gets a `FakePeer`
 * from `MakePeer`, and what it sends is queued until a test takes it; what a test pushes or
 * answers goes straight to the listener. The peer and its server share the state, so the server
 * must outlive the peer.
 */
#include "tests/support/client/fake_server.h"

#include <gtest/gtest.h>

#include "foundation/wire/framing.h"

namespace vesk::test {
namespace {

template <class Message>
Message Carried(const Message& message) {
    // Encodes and decodes the message, so that a value that the encoding cannot carry shows up in
    // the test.
    return std::get<Message>(DecodeMessage(EncodeMessage(message)));
}

}  // namespace

OperationRequest Request(OperationEventCode code, ParameterTable parameters) {
    // A sub-operation travels inside operation 1, with its own code as parameter 255.
    return {1, parameters.Set(255, code)};
}

OperationRequest Request(OperationCode code, ParameterTable parameters) {
    return {code, std::move(parameters)};
}

class FakeServer::FakePeer final : public Peer {
public:
    explicit FakePeer(FakeServer& server) : server_(server) {}
    ~FakePeer() override {
        // The listener may go with its peer, so from here on `Push` and `Accept` fail their
        // assertion instead of calling it.
        server_.listener_ = nullptr;
        server_.owes_disconnect_ = false;
    }

    void Connect(std::string_view address, std::string_view) override {
        // An attempt made while another is under way or connected is ignored and not counted in
        // `dialled`.
        if (server_.state_ != State::Idle) return;
        server_.state_ = State::Connecting;
        server_.dialled.emplace_back(address);
    }
    void Disconnect() override {
        // The report waits for the next `Service` instead of calling the listener from within its
        // own call. When already idle, nothing is owed.
        if (std::exchange(server_.state_, State::Idle) != State::Idle) server_.owes_disconnect_ = true;
    }
    void Service() override {
        // The debt is cleared before the report, so that a listener that calls back in does not
        // get it twice.
        if (std::exchange(server_.owes_disconnect_, false)) server_.Report(PeerStatus::Disconnect);
    }
    bool Send(const OperationRequest& request, SendOptions options) override {
        if (!server_.IsConnected()) return false;
        server_.requests_.push_back(Carried(request));
        server_.last_options = options;
        return true;
    }
    PeerStatistics Statistics() const override { return {}; }

private:
    FakeServer& server_;
};

std::unique_ptr<Peer> FakeServer::MakePeer(PeerListener& listener) {
    listener_ = &listener;
    return std::make_unique<FakePeer>(*this);
}

void FakeServer::Push(SubEventCode code, ParameterTable parameters) {
    Push(EventCode::SubEvent, parameters.Set(255, code));
}

void FakeServer::Push(EventCode code, ParameterTable parameters) {
    ASSERT_TRUE(listener_) << "there is no connection object";
    listener_->OnEvent(Carried(EventData{code, std::move(parameters)}));
}

void FakeServer::Respond(OperationCode code, ParameterTable parameters) {
    Refuse(code, ReturnCode::Ok, {}, std::move(parameters));
}

void FakeServer::Refuse(OperationCode code, ReturnCode why, std::string message, ParameterTable parameters) {
    ASSERT_TRUE(listener_) << "there is no connection object";
    listener_->OnOperationResponse(Carried(OperationResponse{code, why, std::move(message), std::move(parameters)}));
}

void FakeServer::Accept() {
    ASSERT_TRUE(listener_) << "there is no connection object";
    state_ = State::Connected;
    Report(PeerStatus::Connect);
}

void FakeServer::Drop(PeerStatus cause) {
    state_ = State::Idle;
    // A timeout is reported as two statuses, a plain `Disconnect` as one. The state is already
    // idle, so the listener may dial again at once.
    if (cause != PeerStatus::Disconnect) Report(cause);
    Report(PeerStatus::Disconnect);
}

void FakeServer::Report(PeerStatus status) {
    if (listener_) listener_->OnStatusChanged(status);
}

}  // namespace vesk::test
