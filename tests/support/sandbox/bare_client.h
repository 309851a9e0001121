#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/sandbox/sandbox.h"

namespace vesk::test {

/// A connection with no game behind it: another player for a journey, or the client in a test of the sandbox itself.
/// It is serviced only while it waits. Each wait throws if it is in vain.
class BareClient final : PeerListener {
public:
    /// Only connects.
    explicit BareClient(const std::string& address);
    /// Signs in, enters with the account's character and reports the scene ready.
    BareClient(Sandbox& sandbox, const std::string& account);

    /// The arguments of a sound `Auth`; the battle server takes the first nine.
    static ParameterTable AuthArguments(const Sandbox::Credentials& credentials);

    /// It leaves at once.
    void Send(RequestCode code, ParameterTable arguments = {});
    /// Sends, and waits for the response.
    OperationResponse Ask(OperationCode operation, ParameterTable arguments = {});
    /// Takes the oldest push of this code, without the key of the sub-event's code.
    ParameterTable Await(PushCode code);
    /// The text of the oldest toast, which is how most refusals come.
    std::string AwaitToast() { return Await(EventCode::OpenMessagePop).Read<std::string>(1); }
    /// Waits for the connection's end and gives its cause.
    PeerStatus AwaitEnd();
    /// The codes of every push so far, in the order they came.
    const std::vector<PushCode>& Arrivals() const { return arrivals_; }

private:
    void OnStatusChanged(PeerStatus status) override { statuses_.push_back(status); }
    void OnOperationResponse(const OperationResponse& response) override { responses_.push_back(response); }
    void OnEvent(const EventData& event) override;
    void ServiceUntil(const std::string& what, const std::function<bool()>& done);

    std::unique_ptr<Peer> peer_;
    std::vector<PeerStatus> statuses_;
    std::vector<OperationResponse> responses_;
    std::map<PushCode, std::deque<ParameterTable>> pushes_;
    std::vector<PushCode> arrivals_;
};

}  // namespace vesk::test
