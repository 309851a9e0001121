#include "client/platform/login_controller.h"

#include "client/services/wechat_login.h"
#include "client/startup/account/login.h"

namespace vesk {

void LoginController::OnFirstActivated() {
    WechatLogin::Agreed.Listen(this, &LoginController::OnAgreeLogin);
}

void LoginController::OnAgreeLogin(const std::string& code) {
    static constexpr const char* kFailure = "微信登录失败";
    StartRoutine(NetworkFactory::SendHttpGet("oauth/wechat/user?code=" + PercentEncode(code), kFailure,
                                             [](const std::string& body) { 视图_用户登录::HandOver(body, kFailure); }));
}

}  // namespace vesk
