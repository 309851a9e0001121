#pragma once

#include "client/net/game_manager.h"
#include "client/ui/screen.h"

namespace vesk {

/// Registration: signs up, or in, with a mobile number and a code sent to it.
class 视图_用户注册 final : public BaseViewModel<视图_用户注册> {
public:
    static constexpr const char* kAskForCode = "获取验证码";

    Property<std::string> Phone{this, "Phone"};
    Property<std::string> PhoneCode{this, "PhoneCode"};
    Property<std::string> PhoneCodeText{this, "PhoneCodeText", kAskForCode};
    Property<std::string> Notice{this, "Notice", GameManager::Instance->LocalSettings.RegistrationNotice};
    Button PhoneCodeButton{this, "PhoneCodeButton"};

    Action 点击获取验证码{this, "点击获取验证码", &视图_用户注册::AskForCode};
    Action 点击注册按钮{this, "点击注册按钮", &视图_用户注册::Register};
    Action 点击取消按钮{this, "点击取消按钮", &视图_用户注册::Cancel};

private:
    void AskForCode();
    void Register();
    void Cancel();
    Routine CountDown();
};

}  // namespace vesk
