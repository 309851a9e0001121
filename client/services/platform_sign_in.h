#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/services/service.h"

namespace vesk {

struct PlatformError {
    static constexpr int32_t kCancelled = 80002;

    int32_t code = 0;
    std::string message = "unavailable";
};

/// Never log it.
struct PlatformToken {
    std::string key_id, access_token, token_type, mac_key, mac_algorithm;
};

struct PlatformProfile {
    std::string name, avatar, open_id, union_id;
};

/// The game platform's sign-in. A call that takes two callbacks ends in one of them.
class PlatformSignIn : public Service<PlatformSignIn> {
public:
    using Failure = std::function<void(const PlatformError&)>;

    virtual void Init(const std::string& /*client_id*/) {}
    /// The platform asks the player in its own dialogs.
    virtual void SignIn(std::function<void(const PlatformToken&)>, Failure failed) { failed({}); }
    /// Whether it has a signed-in user, from this run or an earlier one.
    virtual bool HasUser() const { return false; }
    virtual void FetchProfile(std::function<void(const PlatformProfile&)>, Failure failed) { failed({}); }
    virtual void SignOut() {}
};

}  // namespace vesk
