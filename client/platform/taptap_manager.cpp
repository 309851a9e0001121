/*
 * Signs the player in with the game platform through chained callbacks and passes the resulting
 * token to the game's own server. A login fetches the profile before it posts the token, while a
 * bind posts the token straight away. Both report to the server through NetworkFactory and fall
 * back to Logout when the request fails. The age check runs apart from these: its verdict sets
 * IsChinaVerify and lets the home view enter the game. Logout undoes all of this state together.
 */
#include "client/platform/taptap_manager.h"

#include "client/net/device_identity.h"
#include "client/net/session_news.h"
#include "client/services/analytics.h"
#include "client/services/anti_addiction.h"
#include "client/startup/account/login.h"
#include "client/startup/home/home.h"
#include "client/startup/web_service.h"
#include "client/ui/notices/top_message.h"
#include "engine/core/messages.h"

namespace vesk {
namespace {

void LogPlatformError(const PlatformError& error) {
    LogDebug("encounter exception:{0} message:{1}", error.code, error.message);
    if (error.code == PlatformError::kCancelled) LogDebug("登录取消");
}

void LogFailedSignIn(const PlatformError& error) {
    LogDebug("------------------------登录失败");
    LogPlatformError(error);
}

// The values are percent-encoded because a '+', '=' or '&' inside a token would otherwise change
// how the server splits and reads the query.
std::string QueryOf(const PlatformToken& token) {
    return Format("code={0}&key={1}&client_id={2}", PercentEncode(token.access_token), PercentEncode(token.mac_key),
                  PercentEncode(GameManager::Instance->LocalSettings.TapClientId));
}

}  // namespace

void TaptapManager::OnCreated() {
    // A second instance destroys itself before it touches Instance or Current, so the first one
    // keeps serving the callbacks that go through Instance.
    if (Instance) return Object().Destroy();
    Instance = this;
    Current = Share(*this);
    Object().MakePersistent();
}

void TaptapManager::OnFirstActivated() {
    LogDebug("TapTap Manager初始化 {0}", GetDeviceModel());
    PlatformSignIn::Get().Init(Build().TapClientId);
    StartAnalytics();
    StartFeed();
    AntiAddiction::Get().Init({.game_id = Build().TapClientId,
                               .time_limit = Build().UseTimeLimit,
                               .payment_limit = Build().UsePaymentLimit,
                               .switch_account = Build().ShowSwitchAccount,
                               .on_verdict = OnVerdict,
                               .on_error = [](const std::string&) {}});
    SyncProfile();
    Messages::Listen<EnteredGameMessage>(this, [](const EnteredGameMessage& message) {
        Analytics::Get().SetUser(ToText(message.user_id));
        AntiAddiction::Get().EnterGame();
    });
}

void TaptapManager::StartAnalytics() {
    const std::string model = GetDeviceModel();
    // A model containing either name leaves here, so Start is not called on it; the rest of
    // OnFirstActivated still runs.
    if (Contains(model, "MuMu") || Contains(model, "Tirravel")) return LogDebug("{0}", model);
    Analytics::Get().Start({.client_id = IsPortrait() ? Build().PortraitAnalyticsClientId : Build().TapClientId,
                            .channel = "taptap",
                            .version = Build().ToVersionString(),
                            .mainland = true});
    Analytics::Get().CollectAdvertiserId(false);
}

void TaptapManager::StartLoginAsync() {
    LogDebug("------------------------开始登录");
    const auto with_token = [](const PlatformToken& token) {
        // The token is copied into the closure, because the reference handed to with_token may be
        // gone by the time the profile arrives.
        const auto with_profile = [token](const PlatformProfile& profile) {
            TapProfile = profile;
            LogDebug("------------------------登录完成");
            Instance->PostLogin(token);
        };
        PlatformSignIn::Get().FetchProfile(with_profile, LogFailedSignIn);
    };
    PlatformSignIn::Get().SignIn(with_token, LogFailedSignIn);
}

void TaptapManager::PostLogin(const PlatformToken& token) {
    static constexpr const char* kFailure = "TapTap登录失败";
    const HttpRequest request{
        .url = Format("{0}/oauth/taptap/user?{1}", GameManager::Settings->ApiServer, QueryOf(token)),
        .headers = {{"Accept", "application/json"}}};
    const auto answered = [this](const std::string& body) {
        // In the world, where the server asked for it, the platform's sign-in is all that was wanted.
        if (视图_主页默认界面::Instance && !视图_用户登录::HandOver(body, kFailure)) Logout();
    };
    StartRoutine(NetworkFactory::SendHttp(request, kFailure, answered, [this](auto&) { Logout(); }));
}

void TaptapManager::StartBindAsync(bool force) {
    PlatformSignIn::Get().SignIn([force](const PlatformToken& token) { Instance->TryPostBind(token, force); },
                                 LogPlatformError);
}

void TaptapManager::TryPostBind(const PlatformToken& token, bool force) {
    const HttpRequest request =
        AuthorizedRequest(Format("/oauth/taptap/user/bind?{0}&force={1}", QueryOf(token), force), GameManager::Token());
    const auto answered = [this](const std::string& result) {
        // Only this exact text keeps the platform sign-in; any other answer logs out. The server's
        // text is shown in both cases.
        result == "绑定成功" ? SyncProfile() : Logout();
        LogDebug("绑定结果={0}", result);
        TopMessageViewModel::Show(result);
    };
    StartRoutine(NetworkFactory::SendHttp(request, "TapTap绑定失败", answered, [this](auto&) { Logout(); }));
}

void TaptapManager::SyncProfile() {
    LogDebug("TapTap*******************TapTap sync profile");
    // This refreshes a profile already held and fetches none without one. A failed fetch leaves
    // the old profile in place.
    if (!*TapProfile) return LogDebug("taptap未登录");
    PlatformSignIn::Get().FetchProfile([](const PlatformProfile& profile) { TapProfile = profile; },
                                       [](auto&) { LogDebug("taptap未登录"); });
}

// The check is keyed by the union id, so the profile is fetched first and the answer arrives later
// in OnVerdict. If the fetch fails, no check starts and IsChinaVerify stays as it was.
void TaptapManager::验证防沉迷() {
    const auto check = [](const PlatformProfile& profile) {
        TapProfile = profile;
        AntiAddiction::Get().StartCheck(/*platform_account=*/true, profile.union_id);
    };
    PlatformSignIn::Get().FetchProfile(check, LogPlatformError);
}

void TaptapManager::OnVerdict(int32_t verdict) {
    LogDebug("the anti-addiction kit's verdict is {0}", verdict);
    if (verdict == AntiAddiction::kMinorOutOfHours) TopMessageViewModel::Show("未成年玩家当前无法进行游戏");
    if (verdict != AntiAddiction::kMayPlay) return;
    // The flag is set before EnterGame, so whatever that call reads already finds the check
    // passed.
    IsChinaVerify = true;
    if (视图_主页默认界面::Instance) 视图_主页默认界面::Instance->EnterGame();
    TopMessageViewModel::Show("防沉迷验证通过");
}

void TaptapManager::Logout() {
    PlatformSignIn::Get().SignOut();
    TapProfile = std::nullopt;
    LogDebug("TapTap*******************TapTap Logout");
    IsChinaVerify = false;
    AntiAddiction::Get().Logout();
}

}  // namespace vesk
