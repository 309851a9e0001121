/*
 * Requests a code for the typed phone number, then sends number and code together to register. A
 * good answer is handled like any other sign-in: the home screen's model stores the account and
 * opens the home node. A countdown on the code button spaces out the requests.
 */
#include "client/startup/account/registration.h"

#include "client/startup/account/login.h"
#include "client/startup/home/home.h"
#include "client/ui/notices/top_message.h"
#include "engine/platform/preferences.h"

namespace vesk {
namespace {

constexpr int kResendSeconds = 59;
constexpr std::string_view kPlatformName = "Linux";

}  // namespace

void 视图_用户注册::AskForCode() {
    // The command is bound apart from the button, so it checks for itself that no countdown is
    // running.
    if (!PhoneCodeButton.Interactable) return;
    // The wait does not depend on the answer: a failed request also holds the button until the
    // countdown ends.
    StartRoutine(CountDown());
    StartRoutine(NetworkFactory::SendHttpPost("sms/send?from=taptap", "获取验证码失败",
                                              {{"mobile", *Phone}, {"type", "login"}},
                                              [](auto&) { TopMessageViewModel::Show("验证码发送成功，请查收!"); }));
}

Routine 视图_用户注册::CountDown() {
    PhoneCodeButton.Interactable = false;
    // Shows 59 down to 1, one second each, before the button is freed.
    for (int remaining = kResendSeconds; remaining > 0; --remaining) {
        PhoneCodeText = Format("{0}秒后重发", remaining);
        co_await Seconds(1);
    }
    PhoneCodeButton.Interactable = true;
    PhoneCodeText = kAskForCode;
}

void 视图_用户注册::Register() {
    static constexpr const char* kFailure = "注册失败";
    const NetworkFactory::Attributes form{{"mobile", *Phone},
                                          {"code", *PhoneCode},
                                          {"register", "1"},
                                          {"type", "login"},
                                          {"register_reason", Format("APP注册_{0}", kPlatformName)}};
    StartRoutine(NetworkFactory::SendHttpPost("sms/verify", kFailure, form, [this](const std::string& body) {
        // TakeLoginAnswer has already told the player of a bad answer; the typed code stays in its
        // field.
        if (!视图_主页默认界面::TakeLoginAnswer(body, kFailure)) return;
        LogDebug("注册登录成功，你的ID是 {0}", GameManager::UserId());
        Preferences::SetInt("IsChinaVerify", 1);
        PhoneCode = "";
    }));
}

void 视图_用户注册::Cancel() {
    视图_用户登录::Show();
    View->Hide(/*instant=*/true);
    // A graph that stayed at this node would not open it again.
    GraphNodeLoader::LoadNodeNoReset(SignInGraph::kName, SignInGraph::kLogin);
}

}  // namespace vesk
