#pragma once

#include <string>

#include "client/services/service.h"

namespace vesk {

/// The player's account with the game platform, and its real-name check, as the screens use them.
class PlatformAccount : public Service<PlatformAccount> {
public:
    /// The real-name check has passed in this run. Nobody enters the game without it.
    static inline Static<bool> IsChinaVerify;

    /// Names the player towards the game server; empty without a platform sign-in.
    virtual std::string Unionid() const { return {}; }
    /// Whether the platform knows who is playing. Without that the real-name check gives no verdict.
    virtual bool IsSignedIn() const { return false; }
    /// Signs in with the platform, and with that to the game.
    virtual void StartLoginAsync() {}
    /// The real-name check. If it passes, the home screen enters the game.
    virtual void 验证防沉迷() {}
    /// Binds the platform account to the game account; with `force`, even if it is bound to another.
    virtual void StartBindAsync(bool /*force*/) {}
    virtual void Logout() {}
    /// Opens the game's review page in the store.
    virtual void LoadReview() {}
};

}  // namespace vesk
