/*
 * Talks to a game server as a client without a game, over a UDP peer. Everything runs on the
 * caller's thread: ServiceUntil drives the peer until what has arrived meets a condition, and
 * throws if that takes too long. Send doesn't wait for an answer, Ask waits for the response to
 * its operation, and Await takes pushes from a queue kept for each code.
 */
#include "tests/support/sandbox/bare_client.h"

#include <thread>

#include "foundation/text/format.h"

namespace vesk::test {

using namespace std::chrono_literals;

constexpr auto kPatience = 20s;

BareClient::BareClient(const std::string& address)
    : peer_(MakeUdpPeer(*this, {.connect_timeout = kPatience, .disconnect_timeout = 10min})) {
    peer_->Connect(address, sandbox::kApplicationName);
    // Connect must be the first status. After any other, this waits until the time runs out and
    // throws.
    ServiceUntil("the connection", [&] { return !statuses_.empty() && statuses_.front() == PeerStatus::Connect; });
}

BareClient::BareClient(Sandbox& sandbox, const std::string& account) : BareClient(sandbox.GameAddress()) {
    Ask(OperationCode::Auth, AuthArguments(sandbox.SignIn(account)));
    const OperationResponse entered = Ask(OperationCode::EnterGame, {{1, 0}});
    if (entered.ReturnCode != 0) throw std::runtime_error(Format("{0} can't enter: {1}", account, entered));
    Send(OperationEventCode::场景就绪);
}

ParameterTable BareClient::AuthArguments(const Sandbox::Credentials& credentials) {
    return {{1, credentials.user_id},
            {2, credentials.token},
            {3, 1},
            {4, 0},
            {5, 0},
            {6, uint8_t{0}},
            {7, uint8_t{1}},
            {8, uint8_t{1}},
            {9, "device"},
            {10, uint8_t{3}},
            {11, "model"}};
}

void BareClient::Send(RequestCode code, ParameterTable arguments) {
    if (!peer_->Send(code.With(std::move(arguments)), {})) throw std::runtime_error(Format("can't send {0}", code));
    peer_->Service();
}

OperationResponse BareClient::Ask(OperationCode operation, ParameterTable arguments) {
    // Without this, an older response to the same operation would be taken for the new answer.
    responses_.clear();
    Send(operation, std::move(arguments));
    // Searches afresh at each call, because responses that arrive in between can invalidate an
    // iterator.
    const auto answer = [&] {
        return std::ranges::find_if(responses_, [&](const auto& response) { return response.Code == operation; });
    };
    ServiceUntil(EnumName(operation), [&] { return answer() != responses_.end(); });
    return *answer();
}

ParameterTable BareClient::Await(PushCode code) {
    // A push that came before the call is returned without waiting for another. Each call uses one
    // up, so two calls for the same code need two pushes.
    std::deque<ParameterTable>& arrived = pushes_[code];
    ServiceUntil(code.ToString(), [&] { return !arrived.empty(); });
    ParameterTable oldest = std::move(arrived.front());
    arrived.pop_front();
    return oldest;
}

PeerStatus BareClient::AwaitEnd() {
    // The first status was the connection, so the second one tells how it ended.
    ServiceUntil("the connection's end", [&] { return statuses_.size() > 1; });
    return statuses_[1];
}

void BareClient::OnEvent(const EventData& event) {
    EventData push = event;
    const PushCode code = PushCode::TakeFrom(push);
    arrivals_.push_back(code);
    pushes_[code].push_back(std::move(push.Parameters));
}

void BareClient::ServiceUntil(const std::string& what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The peer is serviced before the first check too, so even a condition that already holds gets
    // one round.
    for (peer_->Service(); !done(); peer_->Service()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain for " + what);
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace vesk::test
