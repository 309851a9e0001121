/*
 * Links the WeChat sign-in to a game account: AndroidLogin opens it through the bridge,
 * WechatLogin::Agreed later brings a code, and OnAgreeLogin sends that code to the game server and
 * hands the body of the answer to the login view.
 */
#include "client/platform/login_controller.h"

#include "client/services/android_bridge.h"
#include "client/services/wechat_login.h"
#include "client/startup/account/login.h"

namespace vesk {
namespace {

// Add and Remove must use the same name, or the receiver would stay registered after the component
// is disabled.
constexpr const char* kReceiver = "LoginController";

}  // namespace

bool LoginController::AndroidLogin() {
    return AndroidBridge::Get().Call(kActivity, "WeixinLogin", {});
}

void LoginController::OnEnabled() {
    // What the callback says may carry the player's credentials, so only its arrival is logged.
    AndroidReceivers::Add(kReceiver, "LoginCallBack", [](const std::string&) { LogDebug("ios login call back : "); });
}

void LoginController::OnDisabled() {
    AndroidReceivers::Remove(kReceiver);
}

void LoginController::OnFirstActivated() {
    // Done once here and not in OnEnabled, so that disabling and enabling again does not add a
    // second listener.
    WechatLogin::Agreed.Listen(this, &LoginController::OnAgreeLogin);
}

void LoginController::OnAgreeLogin(const std::string& code) {
    // Static, so the lambda can use it without a capture after this function has returned.
    static constexpr const char* kFailure = "微信登录失败";
    StartRoutine(NetworkFactory::SendHttpGet("oauth/wechat/user?code=" + PercentEncode(code), kFailure,
                                             [](const std::string& body) { 视图_用户登录::HandOver(body, kFailure); }));
}

}  // namespace vesk
