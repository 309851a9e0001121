#pragma once

#include <string>

#include "client/services/service.h"
#include "engine/core/signal.h"

namespace vesk {

/// The sign-in call of the app's activity "com.brannox.game.pay.LoginMainActivity".
class WechatLogin : public Service<WechatLogin> {
public:
    /// The player has agreed in the chat app: with the authorisation code.
    static inline constinit Signal<const std::string&> Agreed;

    /// False if the chat app did not take it.
    virtual bool WeixinLogin() { return false; }
};

}  // namespace vesk
