/*
 * Carries a line's traffic through one peer, which is made on first activation and serviced on
 * each update. Connecting stores the address and dials; responses and events come back through the
 * listener methods and are dispatched to the line's handler tables. While there is no peer,
 * sending and disconnecting do nothing.
 */
#include "client/net/realtime_connection.h"

#include "client/net/game_manager.h"
#include "engine/views/graph.h"
#include "shared/protocol/custom_types.h"
#include "shared/protocol/messages/system.h"

namespace vesk {
namespace {

constexpr std::string_view kApplicationName = "DuvAzir";

void OnDbEvent(const EventData& event) {
    const auto change = MessageContract::Read<push::DbEvent>(event.Parameters);
    LogDebug("on db event : {0},{1}", change.Table, change.Operation);
}

}  // namespace

void RealtimeConnection::Connect(std::string url) {
    server_url_ = std::move(url);
    LogDebug("network status is {0},Connect to {1}", line_.StatusCode, server_url_);
    // The address is already stored, so a call on an open connection still changes where
    // `ReConnect` goes next.
    if (line_.StatusCode == PeerStatus::Connect) return;
    if (GameManager::IsInLevel()) GameEvents::Send("reconnect");
    Dial(server_url_);
}

void RealtimeConnection::Disconnect() {
    if (peer_) peer_->Disconnect();
}

void RealtimeConnection::Send(const OperationRequest& request, SendOptions options) {
    if (peer_) peer_->Send(request, options);
}

void RealtimeConnection::OnOperationResponse(const OperationResponse& response) {
    // Handlers get failed responses too, before the code is logged, so each must look at
    // `ReturnCode` itself.
    line_.OperationHandlers.Dispatch(static_cast<OperationCode>(response.Code), response);
    if (response.ReturnCode != ReturnCode::Ok) {
        LogDebug("return code = {0},message = {1}", response.ReturnCode, response.DebugMessage);
    }
}

void RealtimeConnection::OnEvent(const EventData& event) {
    const auto code = static_cast<EventCode>(event.Code);
    if (code == EventCode::DbEvent) OnDbEvent(event);
    line_.EventHandlers.Dispatch(code, event);
    // A sub-event is dispatched twice: above under `SubEvent`, then below under its own sub code,
    // if it carries one.
    if (code != EventCode::SubEvent) return;
    if (const auto sub_code = event.Get<SubEventCode>(SubCodeKey)) line_.SubEventHandlers.Dispatch(*sub_code, event);
}

void RealtimeConnection::OnCreated() {
    // The line keeps its first connection. `HoldsLine` is then false for this one, so its
    // destruction leaves the line's status alone.
    if (line_.Connection) return Object().Destroy();
    line_.Connection = this;
}

void RealtimeConnection::OnFirstActivated() {
    VeskProtocol::RegisterCustomTypes();
    peer_ = *MakePeer ? (*MakePeer)(line_, *this, options_) : MakeUdpPeer(*this, options_);
}

void RealtimeConnection::OnUpdate() {
    if (peer_) peer_->Service();
}

void RealtimeConnection::OnDestroyed() {
    if (!HoldsLine()) return;
    Disconnect();
    peer_.reset();
    line_.StatusCode = PeerStatus::None;
}

void RealtimeConnection::Dial(std::string_view url) {
    // Activation must come first: it runs `OnFirstActivated`, which makes the peer that the next
    // line needs.
    Object().ActivateNow();
    if (peer_) peer_->Connect(url, kApplicationName);
}

PeerStatistics RealtimeConnection::Statistics() const {
    return peer_ ? peer_->Statistics() : PeerStatistics();
}

}  // namespace vesk
