/*
 * Runs the ways of signing in that talk to the web service or the chat app, and keeps the two
 * flags behind the screen. Password and guest sign-in both send a request whose answer goes to
 * HandOver. That passes it to the home screen's model, which stores the account, and then hides
 * this screen.
 */
#include "client/startup/account/login.h"

#include "client/net/device_identity.h"
#include "client/services/wechat_login.h"
#include "client/startup/home/home.h"
#include "client/ui/notices/top_message.h"
#include "engine/platform/preferences.h"

namespace vesk {
namespace {

constexpr std::string_view kTestModeCorners = "1234";

}  // namespace

void 视图_用户登录::Show() {
    if (Instance) Instance->View->Show(/*instant=*/true);
}

// On a refused answer the screen and the typed password stay, so the player can try again.
bool 视图_用户登录::HandOver(const std::string& body, const std::string& failure) {
    if (!视图_主页默认界面::TakeLoginAnswer(body, failure)) return false;
    if (Instance) {
        Instance->View->Hide(/*instant=*/true);
        Instance->Password = "";
    }
    return true;
}

void 视图_用户登录::OnShowStart() {
    Accept = Preferences::GetInt("Accept") == 1;
    TestMode = Preferences::GetInt("TestMode") == 1;
}

void 视图_用户登录::SignInByPassword() {
    static constexpr const char* kFailure = "登录失败,请检查用户名和密码";
    StartRoutine(NetworkFactory::SendHttpPost("loginV2", kFailure, {{"username", *Username}, {"password", *Password}},
                                              [](const std::string& body) {
                                                  // Marks the real-name check as done, which lets the
                                                  // home screen's EnterGame skip it. Guest sign-in
                                                  // leaves the mark alone.
                                                  if (HandOver(body, kFailure)) Preferences::SetInt("IsChinaVerify", 1);
                                              }));
}

void 视图_用户登录::SignInAsGuest() {
    static constexpr const char* kFailure = "快速创建角色失败,请稍后再试";
    const LocalGameSettings& build = GameManager::Instance->LocalSettings;
    const std::string route = Format("fast/create?deviceId={0}&channel={1}&version={2}&os={3}",
                                     PercentEncode(GetDeviceUniqueId()), PercentEncode(EnumName(build.ChannelType)),
                                     build.ToVersionString(), PercentEncode(EnumName(GameManager::GetOsType())));
    StartRoutine(
        NetworkFactory::SendHttpGet(route, kFailure, [](const std::string& body) { HandOver(body, kFailure); }));
}

void 视图_用户登录::SignInByWechat() {
    // True means just that the request was taken. The authorisation code comes later, through
    // WechatLogin::Agreed.
    if (!WechatLogin::Get().WeixinLogin()) TopMessageViewModel::Show("微信登录失败");
}

void 视图_用户登录::OpenRegistration() {
    if (!Accept) return TopMessageViewModel::Show("请确认阅读并同意隐私协议");
    SignInGraph::Open(SignInGraph::kRegistration);
}

void 视图_用户登录::OnClickToggleCommand() {
    Accept = !Accept;
    Preferences::SetInt("Accept", Accept);
}

void 视图_用户登录::OnCornerTapped(std::string corner) {
    corners_ += corner;
    // A wrong tap counts as the first of a new try: after "1", "1" the text "11" is no prefix and
    // shrinks to "1", so "2", "3", "4" still complete it.
    if (!kTestModeCorners.starts_with(corners_)) corners_ = corner;
    if (corners_ != kTestModeCorners) return;
    TestMode = true;
    Preferences::SetInt("TestMode", 1);
}

}  // namespace vesk
