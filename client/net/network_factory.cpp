/*
 * Runs the main connection and turns its status changes into what the game does next. A connect
 * starts authentication, a kick or a loss during loading sends the player home, and other changes
 * are raised as a signal. Alerts are remembered for a moment so that a kick can be explained to
 * the player, and events are counted for diagnostics on their way to the base class.
 */
#include "client/net/network_factory.h"

#include "client/net/game_manager.h"
#include "client/net/session_news.h"
#include "engine/binding/sources.h"
#include "engine/core/messages.h"
#include "engine/scene/scene_object.h"
#include "shared/protocol/messages/prompts.h"

namespace vesk {
namespace {

// About 65.5 seconds.
constexpr std::chrono::milliseconds kDisconnectTimeout{65535};
/// A server that closes a connection for a reason alerts the player first, a moment before.
constexpr double kAlertBeforeKickSeconds = 3;

}  // namespace

NetworkFactory::NetworkFactory() : ConnectionOn({.disconnect_timeout = kDisconnectTimeout}) {}

void NetworkFactory::InvokeActivityMenu(uint8_t activity_id, uint8_t code) {
    Send(request::点击菜单{.ActivityTypeId = activity_id, .Code = code});
}

void NetworkFactory::OnCreated() {
    ConnectionOn::OnCreated();
    // Only the object that holds the line is kept across scenes, and the base class has to run
    // first.
    if (HoldsLine()) Object().MakePersistent();
}

void NetworkFactory::OnFirstActivated() {
    LogDebug("NetworkFactory Start1");
    Sources::Add("NetworkView", NetworkView);
    ConnectionOn::OnFirstActivated();
    LogDebug("NetworkFactory Start4");
    LogDebug("NetworkFactory Start5");
}

void NetworkFactory::OnUpdate() {
    ConnectionOn::OnUpdate();
    Traffic = Statistics();
}

// The status is stored and shown in the view model before anything reacts to it. The two early
// returns skip the signal.
void NetworkFactory::OnStatusChanged(PeerStatus status) {
    LogDebug("NetworkFactory OnStatusChanged to {0}", status);
    StatusCode = status;
    NetworkView.StatusCode = status;
    NetworkView.StatusString = EnumName(status);

    if (status == PeerStatus::DisconnectByServerLogic) return OnKicked();
    if (status == PeerStatus::Disconnect && WorldLoader::IsLoading()) {
        LogDebug("********************A");
        return GameManager::GoHome();
    }
    if (status == PeerStatus::Connect) {
        // The authentication request goes out before ConnectedMessage is sent, so listeners that
        // send at once come after it.
        GameManager::OnConnected();
        Messages::Send(ConnectedMessage{});
    }
    OnNetworkStatusChanged.Raise(status);
}

void NetworkFactory::OnKicked() {
    using enum ClientDisconnectReason;
    // A reason that is already known, such as a move to another server, is kept along with its
    // message.
    if (*GameManager::DisconnectReason == 未知原因) {
        GameManager::DisconnectReason = 被其他人顶号;
        // An alert at 100.0 explains a kick at 102.5, but not one at 104.0, which leaves the
        // message empty.
        const bool told = !last_alert_.empty() && Clock::RealTime() - last_alert_at_ <= kAlertBeforeKickSeconds;
        GameManager::DisconnectMessage = told ? last_alert_ : "";
    } else {
        LogDebug("********************B");
    }
    // Used up here, so the same alert cannot explain a later kick.
    last_alert_.clear();
    GameManager::GoHome();
}

void NetworkFactory::OnAlert(const push::OpenAlertPanelEvent& push) {
    last_alert_ = push.Text;
    last_alert_at_ = Clock::RealTime();
}

void NetworkFactory::OnEvent(const EventData& event) {
    if (event.Code == EventCode::SubEvent) {
        const std::optional<SubEventCode> code = event.Parameters[SubCodeKey].As<SubEventCode>();
        // Counted before the handlers run, so an instance counts as arrived whatever they do with
        // it. An event without a readable sub-code matches neither line.
        if (code == SubEventCode::Mmo_实例_添加) ++Diagnostics.实例添加数;
        if (code == SubEventCode::Mmo_实例_删除) ++Diagnostics.实例删除数;
    }
    ConnectionOn::OnEvent(event);
}

// The server sends running totals, so they replace the old values instead of being added.
void NetworkFactory::OnMmo_调试信息(const push::Mmo_调试信息& push) {
    Diagnostics.SendSubEvent_实例添加数 = push.SendSubEvent_实例添加数;
    Diagnostics.SendSubEvent_实例删除数 = push.SendSubEvent_实例删除数;
    Diagnostics.CheckReliableQueue_实例添加数 = push.CheckReliableQueue_实例添加数;
    Diagnostics.CheckReliableQueue_实例删除数 = push.CheckReliableQueue_实例删除数;
}

}  // namespace vesk
