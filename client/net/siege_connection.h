#pragma once

#include "client/net/realtime_connection.h"
#include "shared/protocol/messages/account.h"

namespace vesk {

/// The siege connection, to the selected server's battle server. It lives in the world scene and connects by itself;
/// handlers can register before it exists.
class 攻城战守护进程 final : public ConnectionOn<攻城战守护进程, siege_line> {
public:
    攻城战守护进程() : ConnectionOn({}) {}

    /// From now on it tries to connect every second for as long as it is not connected, and tells how it fares in
    /// `SiegeProgressMessage`. Later calls do nothing.
    void StartBattle();

    void OnStatusChanged(PeerStatus status) override;

private:
    Routine CheckStatus();
    void TryToConnect();
    void OnAuthResponse(const OperationResponse& response);
    void OnEnterGame(const OperationResponse& response);

    bool 初始化完成 = false;
    bool is_connecting_ = false;

    ResponseHandler auth_{this, response::SiegeAuth::kCode, &攻城战守护进程::OnAuthResponse, Via::Siege};
    ResponseHandler enter_game_{this, response::EnterGame::kCode, &攻城战守护进程::OnEnterGame, Via::Siege};
};

}  // namespace vesk
