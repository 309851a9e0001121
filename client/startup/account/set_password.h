#pragma once

#include "client/net/game_manager.h"
#include "client/ui/screen.h"

namespace vesk {

/// Changes the account's user name and password. The web service does all the checking.
class 视图_设定密码 final : public BaseViewModel<视图_设定密码> {
public:
    Property<std::string> Username{this, "Username"};
    /// The present password, and the new one twice.
    Property<std::string> Password{this, "Password"};
    Property<std::string> Password1{this, "Password1"};
    Property<std::string> Password2{this, "Password2"};

    Action 确认修改{this, "确认修改", [this] { StartRoutine(UpdateAccount(GameManager::Token())); }};

private:
    void OnShowStart() override;
    void OnHideFinished() override { Password = Password1 = Password2 = ""; }
    Routine UpdateAccount(const std::string& access_token);
};

}  // namespace vesk
