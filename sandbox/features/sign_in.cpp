// The web service's accounts: every way of signing in, and the profile.

#include "sandbox/core/options.h"
#include "sandbox/core/secrets.h"
#include "sandbox/core/server.h"
#include "sandbox/core/web.h"
#include "sandbox/feature.h"

namespace vesk::sandbox {
namespace {

constexpr size_t kMobileDigits = 11;
constexpr size_t kShortestPassword = 6;
constexpr size_t kLongestUserName = 15;

void Validate(bool condition, const std::string& detail) {
    if (!condition) throw WebError::Invalid(detail);
}

/// The sandbox's tokens don't expire; the lifetime is there for the form's sake.
Json Token(Account& account) {
    if (account.banned) throw WebError(403, "ban_user");
    return {{"token_type", "Bearer"},
            {"expires_in", "2592000"},
            {"access_token", account.IssueToken()},
            {"refresh_token", ""}};
}

Json SignIn(Account& account) {
    return {{"data", {{"type", "token"}, {"id", ToText(account.id)}, {"attributes", Token(account)}}}};
}

Account& CheckPassword(const std::string& name, const std::string& password) {
    Account* account = FindAccountByName(name);
    if (!account || !PasswordMatches(password, account->password_hash)) throw WebError(403, "login_failed");
    return *account;
}

/// The first visit makes the account.
Json SignInThrough(const std::string& provider, const std::string& identity, std::string_view name_prefix) {
    Validate(!identity.empty(), "授权信息无效");
    if (Account* known = FindAccountByIdentity(provider, identity)) return SignIn(*known);
    Account& account = AddAccount({});
    std::string name = Format("{0}{1}", name_prefix, account.id);
    while (FindAccountByName(name)) name += '_';
    account.name = name;
    account.Bind(provider, identity);
    return SignIn(account);
}

std::string Mobile(const WebRequest& request) {
    const std::string mobile = request.Attribute("mobile");
    if (request.Attribute("type") != "login") throw Rejection("the type is not login");
    Validate(mobile.size() == kMobileDigits && mobile.find_first_not_of("0123456789") == mobile.npos,
             "请输入11位手机号码");
    return mobile;
}

Json VerifySmsCode(const WebRequest& request) {
    request.Attribute("register");
    request.Attribute("register_reason");
    const std::string mobile = Mobile(request);
    Validate(request.Attribute("code") == options.sms_code, "验证码不正确");
    return SignInThrough("mobile", mobile, "侠士");
}

Json QuickGame(const WebRequest& request) {
    for (const char* field : {"channel", "version", "os"}) request.Field(field);
    return SignInThrough("device", request.Field("deviceId"), "游客");
}

/// The platform's stand-in gives the same token every time, so here the token is the identity.
std::string PlatformIdentity(const WebRequest& request) {
    for (const char* field : {"key", "client_id"}) request.Field(field);
    return request.Field("code");
}

WebAnswer BindPlatformAccount(const WebRequest& request) {
    Account& account = request.SignedIn();
    const std::string identity = PlatformIdentity(request);
    const std::string& force = request.Field("force");
    if (force != "True" && force != "False") throw Rejection("force is neither True nor False");
    const Account* holder = FindAccountByIdentity("taptap", identity);
    if (holder && holder != &account && force == "False") return WebAnswer::Text("该TapTap账号已绑定了其他游戏账号");
    account.Bind("taptap", identity);
    return WebAnswer::Text("绑定成功");
}

/// `password` is the present one, if the account has any; the other two are the new one.
Json UpdateAccount(const WebRequest& request) {
    Account& account = request.SignedIn();
    const std::string name(Trim(request.Attribute("username")));
    const std::string present = request.Attribute("password");
    const std::string password = request.Attribute("password1");
    Validate(password == request.Attribute("password2"), "两次输入的新密码不一致");
    Validate(TextLength(password) >= kShortestPassword, Format("密码至少需要{0}位", kShortestPassword));
    Validate(!name.empty() && TextLength(name) <= kLongestUserName, Format("用户名须为1到{0}个字", kLongestUserName));
    Validate(name == account.name || !FindAccountByName(name), "这个用户名已有人使用");
    Validate(account.password_hash.empty() || PasswordMatches(present, account.password_hash), "原密码不正确");
    account.name = name;
    account.password_hash = HashPassword(password);
    account.token_digests.clear();
    return SignIn(account);
}

Json Profile(const WebRequest& request) {
    const Account& account = request.SignedIn();
    return {{"data", Resource("users", account.id,
                              {{"id", account.id},
                               {"username", account.name},
                               {"avatarUrl", ""},
                               {"mobile_ready", account.identities.contains("mobile")},
                               {"wechat_ready", account.identities.contains("wechat")},
                               {"game_manager", account.game_manager},
                               {"status", account.banned ? PlayerStatus::禁用 : PlayerStatus::正常},
                               {"game_tester", false},
                               {"can_pay", true},
                               {"has_password", !account.password_hash.empty()},
                               {"name_changed_amount", 0}})}};
}

Json PasswordGrant(const WebRequest& request) {
    if (request.Field("grant_type") != "password") throw Rejection("the grant is not password");
    for (const char* field : {"client_id", "client_secret"}) request.Field(field);
    return Token(CheckPassword(request.Field("username"), request.Field("password")));
}

const Feature sign_in([] {
    AddClientSetting("LocalGameSettings", "SignInNotice", "演示服务器：账号 demo，密码 " + options.demo_password);
    AddClientSetting("LocalGameSettings", "RegistrationNotice",
                     "演示服务器不发短信：任意手机号，验证码 " + options.sms_code);

    OnPost("/loginV2", [](const WebRequest& request) {
        const std::string name = request.Attribute("username");
        const std::string password = request.Attribute("password");
        Validate(!name.empty() || !password.empty(), "请输入账号和密码");
        Validate(!name.empty(), "请输入账号");
        Validate(!password.empty(), "请输入密码");
        return SignIn(CheckPassword(name, password));
    });
    OnPost("/sms/send", [](const WebRequest& request) { return Json{{"mobile", Mobile(request)}, {"interval", 60}}; });
    OnPost("/sms/verify", VerifySmsCode);
    OnGet("/fast/create", QuickGame);
    OnGet("/oauth/wechat/user",
          [](const WebRequest& request) { return SignInThrough("wechat", request.Field("code"), "微信玩家"); });
    OnGet("/oauth/taptap/user",
          [](const WebRequest& request) { return SignInThrough("taptap", PlatformIdentity(request), "Tap玩家"); });
    OnGet("/oauth/taptap/user/bind", BindPlatformAccount);
    OnPost("/account/update", UpdateAccount);
    OnGet("/userwechat", Profile);

    OnPost("/oauth/token", PasswordGrant);
    OnGet("/api/user", [](const WebRequest& request) {
        const Account& account = request.SignedIn();
        return Json{{"id", account.id}, {"name", account.name}, {"nickname", account.name}, {"headimgurl", ""}};
    });
});

}  // namespace
}  // namespace vesk::sandbox
