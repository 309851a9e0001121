// Unreached: no scene of the game holds the older home, sign-in and user panels. They stay unused, beside the live
// code, and are no pattern for new code (docs/architecture.md).
#include "client/startup/account/older_panels.h"

#include "client/startup/web_service.h"
#include "client/ui/notices/top_message.h"
#include "engine/platform/preferences.h"
#include "engine/platform/web_call.h"

namespace vesk {
namespace {

constexpr const char* kSignInNode = "登录";

/// The record in the answer; without one, `error` says why.
template <class T>
std::optional<T> ReadAnswer(const HttpResponse& answer, std::string& error) {
    // A failed request, an answer that decodes to nothing and malformed JSON all end in nullopt
    // with `error` filled, so callers test one result.
    try {
        if (const auto read = answer.Ok() ? Decoded<T>(answer) : nullptr) return *read;
        // The request's own error text wins; without one, a status of 404 reads "HTTP 404".
        error = answer.error.empty() ? Format("HTTP {0}", answer.status) : answer.error;
    } catch (const JsonError& fault) {
        error = fault.what();
    }
    return std::nullopt;
}

}  // namespace

void HomeMainViewModel::RefreshHome() {
    LogDebug("GameManager.UserId is {0}", GameManager::UserId());
    // Ids start at 1 here: 0 or less means nobody is signed in.
    IsLogin = GameManager::UserId() > 0;
}

void HomeMainViewModel::Logout() {
    TopMessageViewModel::Show("账号成功退出");
    Preferences::DeleteKey("UserId");
    RefreshHome();
}

void HomeMainViewModel::GoTo(std::string_view node) {
    // OnStart looks the graph up by name. Until it is found, navigation does nothing.
    if (Graph) Graph->GoTo(node);
}

void HomeMainViewModel::OpenServerList() {
    GameManager::IsLogin() ? TopMessageViewModel::Show("当前只有一个服务器,直接进入游戏即可") : GoTo(kSignInNode);
}

void HomeMainViewModel::OpenUserCenter() {
    GoTo(GameManager::IsLogin() ? "用户中心" : kSignInNode);
}

// The name and password are taken by value because the routine outlives the call that starts it.
// Loading stays on across both requests, and each way out clears it.
Routine LoginViewModel::PostLogin(std::string username, std::string password) {
    Loading = true;
    const LocalGameSettings& build = GameManager::Instance->LocalSettings;
    // Each value is percent-encoded because the form body is joined by hand: a password "a&b" must
    // travel as "a%26b", or the "&" would begin a new field.
    const HttpRequest request{
        GameManager::Settings->ApiServer + "/oauth/token",
        HttpMethod::Post,
        {{"Content-Type", "application/x-www-form-urlencoded"}},
        Format("grant_type=password&username={0}&password={1}&client_id={2}&client_secret={3}", PercentEncode(username),
               PercentEncode(password), PercentEncode(build.OAuthClientId), PercentEncode(build.OAuthClientSecret))};
    std::string error;
    const std::optional<AuthToken> token =
        ReadAnswer<AuthToken>(co_await WebCall(Reading(request, &FromJson<AuthToken>)), error);
    if (!token) co_return OnLoginFailed(error);
    co_await GetUserInfo(*token);
}

Routine LoginViewModel::GetUserInfo(AuthToken at) {
    std::string error;
    const HttpRequest request = Reading(AuthorizedRequest("/api/user", at.access_token), &FromJson<UserInfo>);
    // The record itself is dropped; what counts is whether it could be read. OnLoginFailed also
    // clears Loading, so the line below matters for the good case.
    if (!ReadAnswer<UserInfo>(co_await WebCall(request), error)) OnLoginFailed(error);
    Loading = false;
}

void LoginViewModel::OnLoginSuccess(const std::string& token, const WechatObject& userInfo) {
    // The token goes to the credential store, apart from the plain preferences that hold the id,
    // nickname and picture address.
    Platform::Get().credentials.Write("Token", token);
    Preferences::SetInt("UserId", userInfo.user_id);
    Preferences::SetString("Nickname", userInfo.nickname);
    Preferences::SetString("Headimgurl", userInfo.headimgurl);
    TopMessageViewModel::Show("欢迎回来" + Literal(userInfo.nickname));
    if (HomeMainViewModel::Instance) HomeMainViewModel::Instance->RefreshHome();
}

void LoginViewModel::OnLoginFailed(const std::string& error) {
    TopMessageViewModel::Show(Literal(error));
    Loading = false;
}

void LoginViewModel::RefuseRegistration() {
    TopMessageViewModel::Show("暂不支持新用户注册,请联系管理员要账号");
}

void LoginViewModel::SignInWithoutName() {
    // An existing key ends the call with just a debug line. Otherwise the empty name and password
    // take the same path as typed ones.
    if (Preferences::HasKey("access_token")) return LogDebug("已经登录了");
    StartRoutine(PostLogin("", ""));
}

void UserInfoViewModel::OnShow() {
    Username = Preferences::GetString("Username");
}

void UserInfoViewModel::SignOut() {
    // Asked before the token and id are removed, while the old state can still be seen. The
    // removal and the move to the sign-in node happen either way.
    if (GameManager::IsLogin()) TopMessageViewModel::Show("当前账号已经退出了登录");
    Platform::Get().credentials.Remove("Token");
    Preferences::DeleteKey("UserId");
    if (HomeMainViewModel::Instance) HomeMainViewModel::Instance->GoTo(kSignInNode);
}

}  // namespace vesk
