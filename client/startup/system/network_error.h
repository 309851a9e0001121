#pragma once

#include "client/net/game_manager.h"
#include "client/ui/screen.h"

namespace vesk {

/// The network-error screen: it watches the connection in the world, and dials again for as long as that is down.
class 视图_网络异常 final : public BaseViewModel<视图_网络异常> {
public:
    Property<bool> IsReconnect{this, "IsReconnect"};
    Action 立即重连{this, "立即重连", &视图_网络异常::ReconnectNow};
    Action 返回首页{this, "返回首页", GameManager::LoadSignInScene};

private:
    void OnStart() override;
    void OnNetworkChanged(PeerStatus status);
    void OnConnected();

    Routine CheckConnect();
    void DetectLoss();
    void ReconnectNow();

    /// Polls since the start, or since the player last asked to reconnect.
    uint8_t check_count_ = 0;

    SignalHandler<PeerStatus> status_{this, NetworkFactory::OnNetworkStatusChanged, &视图_网络异常::OnNetworkChanged};
};

}  // namespace vesk
