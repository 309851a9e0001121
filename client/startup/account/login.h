#pragma once

#include "client/net/game_manager.h"
#include "client/services/platform_account.h"
#include "client/ui/screen.h"

namespace vesk {

/// The sign-in screen: by password, as a guest of this device, or with the platform's or the chat app's account.
class 视图_用户登录 final : public BaseViewModel<视图_用户登录> {
public:
    Property<std::string> Username{this, "Username"};
    Property<std::string> Password{this, "Password"};
    /// The privacy agreement. Only registration asks for it.
    Property<bool> Accept{this, "Accept", true};
    Property<bool> TestMode{this, "TestMode"};
    Property<bool> ShowWxButton{this, "ShowWxButton", GameManager::Instance->LocalSettings.EnableWechat};
    Property<std::string> Notice{this, "Notice", GameManager::Instance->LocalSettings.SignInNotice};

    Action 点击账号登录按钮{this, "点击账号登录按钮", &视图_用户登录::SignInByPassword};
    Action 快速游戏{this, "快速游戏", &视图_用户登录::SignInAsGuest};
    Action TapTap登录{this, "TapTap登录", [] { PlatformAccount::Get().StartLoginAsync(); }};
    Action 点击微信登录按钮{this, "点击微信登录按钮", SignInByWechat};
    Action 点击注册按钮{this, "点击注册按钮", &视图_用户登录::OpenRegistration};
    Action TogglePrivate{this, "TogglePrivate", &视图_用户登录::OnClickToggleCommand};
    /// The four unmarked corners of the screen, "1" to "4". Tapped in that order they switch test mode on.
    Action 点击测试按钮{this, "点击测试按钮", &视图_用户登录::OnCornerTapped};

    static void Show();
    /// Takes the answer to any sign-in, and makes way for the home screen if it is good.
    static bool HandOver(const std::string& body, const std::string& failure);

private:
    void OnShowStart() override;
    void SignInByPassword();
    void SignInAsGuest();
    static void SignInByWechat();
    void OpenRegistration();
    void OnClickToggleCommand();
    void OnCornerTapped(std::string corner);

    std::string corners_;
};

}  // namespace vesk
