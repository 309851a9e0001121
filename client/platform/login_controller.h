#pragma once

#include "engine/scene/component.h"

namespace vesk {

/// Exchanges the chat app's authorisation for a game account.
class LoginController final : public Singleton<LoginController> {
public:
    void OnAgreeLogin(const std::string& code);

private:
    void OnFirstActivated() override;
};

}  // namespace vesk
