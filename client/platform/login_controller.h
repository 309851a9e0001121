#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace vesk {

/// Exchanges the chat app's authorisation for a game account.
class LoginController final : public Singleton<LoginController> {
public:
    static constexpr std::string_view kActivity = "com.brannox.game.pay.LoginMainActivity";
    /// For the home screen; nothing raises it.
    static inline constinit Signal<> OnLoginSuccess;

    /// Asks the chat app to sign in. Its answer arrives at `WechatListener`.
    static bool AndroidLogin();
    void OnAgreeLogin(const std::string& code);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstActivated() override;
};

}  // namespace vesk
