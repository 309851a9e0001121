#pragma once

#include "client/net/handlers.h"
#include "client/net/session_news.h"
#include "shared/protocol/messages/account.h"

namespace vesk {

/// Starts the world scene: makes its screens and tells the server that it is ready. After a reconnect it runs again,
/// with the screens that it has.
class Level3_IPL final : public Singleton<Level3_IPL>, public WorldLoader {
public:
    Level3_IPL() : WorldLoader(this) {}

private:
    void OnFirstActivated() override;
    void OnDestroyed() override;
    void OnEnterGame(const OperationResponse& response);

    Routine IPL();
    /// One after another, moving the loading screen on by `share` in all.
    Routine MakeScreens(std::string label, float share);

    bool making_screens_ = false;
    bool uiLoaded = false;

    ResponseHandler enter_game_{this, response::EnterGame::kCode, &Level3_IPL::OnEnterGame};
};

}  // namespace vesk
