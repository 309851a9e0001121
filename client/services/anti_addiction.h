#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/services/service.h"

namespace vesk {

/// The platform's anti-addiction kit: the real-name check, and the clock of a minor's play time.
class AntiAddiction : public Service<AntiAddiction> {
public:
    static constexpr int32_t kMayPlay = 500;
    static constexpr int32_t kMinorOutOfHours = 1030;

    struct Options {
        std::string game_id;
        bool time_limit, payment_limit, switch_account;
        std::function<void(int32_t verdict)> on_verdict;
        std::function<void(const std::string& error)> on_error;
    };

    virtual void Init(Options) {}
    /// The kit asks the player in its own dialogs, and then gives its verdict.
    virtual void StartCheck(bool /*platform_account*/, const std::string& /*user*/) {}
    virtual void EnterGame() {}
    virtual void LeaveGame() {}
    virtual void Logout() {}
};

}  // namespace vesk
