/*
 * Drives the home screen from a stored sign-in to a loaded world. Sign-in answers from the other
 * screens come in through TakeLoginAnswer, which stores the account and refreshes what is shown.
 * EnterGame then checks the real-name state and the chosen server before it connects. From there
 * messages and network status changes take over: they start the world load, or free the enter
 * button for another try. Signing out clears the account's state and leads back to the login node.
 */
#include "client/startup/home/home.h"

#include "client/net/device_identity.h"
#include "client/net/session_news.h"
#include "client/services/app_store.h"
#include "client/services/platform_account.h"
#include "client/startup/home/server_list.h"
#include "client/startup/web_service.h"
#include "client/ui/notices/top_message.h"
#include "engine/core/messages.h"
#include "engine/platform/preferences.h"
#include "foundation/text/parse.h"

namespace vesk {
namespace {

bool IsRealNameRemembered() {
    return Preferences::GetInt("IsChinaVerify") == 1;
}

/// The real-name check goes through the platform's account, and says nothing when there is none.
constexpr const char* kNoRealName = "此账号无法完成实名认证，还不能进入游戏";

Routine ReportToStatistics(const std::string& route, const std::string& error) {
    // The route must end in "?" or "&", because the device id is appended as the next parameter:
    // "firstopen?" becomes "toutiao/firstopen?device_id=...".
    return NetworkFactory::SendHttpGet(Format("toutiao/{0}device_id={1}", route, PercentEncode(GetDeviceUniqueId())),
                                       error, {});
}

}  // namespace

void 视图_主页默认界面::OnStart() {
    AdminModel = GameManager::AdminModel();
    StartRoutine(ReportToStatistics("firstopen?", "统计出错A"));

    EnterGameButton.Clicked.Listen(this, &视图_主页默认界面::EnterGame);
    NetworkFactory::OnNetworkStatusChanged.Listen(this, &视图_主页默认界面::OnNetworkStatusChanged);
    Messages::Listen<ConnectedMessage>(this, [this](auto&) { EnterText = "成功连接"; });
    Messages::Listen<SignInFailedMessage>(this, [this](auto&) { OnResponseError(); });
    Messages::Listen<ClientOutdatedMessage>(this, [this](auto&) { OnResponseError(); });
    Messages::Listen<LoadWorldMessage>(this, [this](auto&) { 开始加载场景3(); });
}

void 视图_主页默认界面::OnShowStart() {
    ShowLoad = false;
    LoadProgress = 0;
    // A placeholder, which RefreshUserStatus below replaces if a server was chosen now or in an
    // earlier run.
    ServerName = "请选择服务器";
    NetworkFactory::Instance->Disconnect();
    ShowError = false;
    RefreshUserStatus();
    StartRoutine(OpenAnnouncementOnce());
    Accept = Preferences::GetInt("Accept") == 1;
}

Routine 视图_主页默认界面::OpenAnnouncementOnce() {
    co_await EndOfFrame();
    // The flag turns true once the announcement has opened. IsLogin is tested first, so a showing
    // without an account does not use up that one opening.
    if (IsLogin && !std::exchange(first_load_, true)) SignInGraph::Open(SignInGraph::kAnnouncement);
}

void 视图_主页默认界面::RefreshUserStatus() {
    // While a connection is under way the button is locked, and its progress text must not be
    // overwritten.
    if (EnterGameButton.Interactable) EnterText = kEnter;
    NickName = Preferences::GetString("Nickname");
    // The server chosen in this run beats the remembered name, which beats the text already shown.
    if (const std::string last = Preferences::GetString("LastServerName"); !last.empty()) ServerName = last;
    if (*GameManager::SelectedServer) ServerName = GameManager::SelectedServer->name;

    IsLogin = GameManager::UserId() > 0;
    if (!IsLogin) return SignInGraph::Open(SignInGraph::kLogin);
    UserId = GameManager::UserId();
}

bool 视图_主页默认界面::TakeLoginAnswer(const std::string& body, const std::string& failure) {
    DiscuzLoginResponse response;
    try {
        // If this throws, the response keeps its default values and falls to the check below, so
        // an unreadable answer is refused like a bad one.
        response = FromJson<DiscuzLoginResponse>(body);
    } catch (const JsonError& error) {
        LogWarning("the answer to a sign-in can't be read: {0}", error.what());
    }
    // The id arrives as text. Anything that is no number becomes 0 and is refused, as are negative
    // ids.
    const int32_t user_id = Parse<int32_t>(response.data.id).value_or(0);
    if (user_id <= 0 || response.data.attributes.access_token.empty()) {
        TopMessageViewModel::Show(failure);
        return false;
    }
    if (Instance) Instance->OnUserLoginSuccess(user_id, response.data.attributes.access_token);
    // Without a home model nothing has been stored, so even a good answer counts as not taken.
    return Instance;
}

void 视图_主页默认界面::OnUserLoginSuccess(int32_t user_id, const std::string& token) {
    SignInGraph::Open(SignInGraph::kHome);
    LogDebug("登录成功，你的ID是 {0}", user_id);
    // The id and token are stored before RefreshUserStatus, which opens the login node when the
    // user id is not above 0.
    Preferences::SetInt("UserId", user_id);
    Platform::Get().credentials.Write("Token", token);
    if (视图_服务器列表::Instance) StartRoutine(视图_服务器列表::Instance->LoadServers());
    RefreshUserStatus();
    StartRoutine(GetUserInfo(token));
    StartRoutine(ReportToStatistics(Format("firstlogin?user_id={0}&", user_id), "统计出错B"));
}

Routine 视图_主页默认界面::GetUserInfo(std::string access_token) {
    static constexpr const char* kFailure = "读取用户信息失败";
    // The handler keeps its own copy of the token, to compare with the one in force when the
    // answer arrives.
    const auto keep = [this, access_token](const std::string& body) {
        if (access_token != GameManager::Token()) return;  // that account has signed out meanwhile
        try {
            // Converted before anything is stored, so a malformed record leaves the remembered
            // name and roles as they were.
            const auto user = WebModelConverter::ConvertToSingle<DiscuzUser>(body);
            TopMessageViewModel::Show("欢迎回来:" + Literal(user.username));
            Preferences::SetString("Nickname", user.username);
            Preferences::SetString("Headimgurl", user.avatarUrl);
            Preferences::SetInt("GameManager", user.game_manager);
            Preferences::SetInt("GameTester", user.game_tester);
            // Shows the nickname just stored; the refresh at sign-in ran before it was known.
            RefreshUserStatus();
        } catch (const JsonError&) {
            TopMessageViewModel::Show(kFailure);
        }
    };
    return NetworkFactory::SendHttp(AuthorizedRequest("/userwechat", access_token), kFailure, keep);
}

// The real-name result lives in a preference and in a static flag. Both are cleared, or the next
// account would enter on this one's check. The chosen character goes too, since it belongs to the
// old account. RefreshUserStatus comes after the clearing and then opens the login node.
void 视图_主页默认界面::SignOut() {
    Preferences::SetInt("UserId", 0);
    Platform::Get().credentials.Remove("Token");
    PlatformAccount::Get().Logout();
    for (const char* key : {"GameManager", "GameTester", "AdminModel", "IsChinaVerify", "TestMode"})
        Preferences::SetInt(key, 0);
    PlatformAccount::IsChinaVerify = false;
    GameManager::SelectedPlayerId = 0;
    AdminModel = false;
    RefreshUserStatus();
    TopMessageViewModel::Show("成功退出");
}

void 视图_主页默认界面::ToggleAdminModel() {
    // For anyone who is not a game manager the toggle does nothing.
    if (!GameManager::IsGameManager()) return;
    AdminModel = !AdminModel;
    Preferences::SetInt("AdminModel", AdminModel);
}

void 视图_主页默认界面::OnToggleAccept() {
    Accept = !Accept;
    Preferences::SetInt("Accept", Accept);
}

void 视图_主页默认界面::UpdateApp(std::string_view app_id, std::string_view url) {
    AppStore::Get().UpdateGame(app_id, url);
}

void 视图_主页默认界面::EnterGame() {
    if (!EnterGameButton.Interactable) return;  // a second verdict of the real-name check
    if (IsRealNameRemembered()) PlatformAccount::IsChinaVerify = true;
    if (!PlatformAccount::IsChinaVerify) {
        if (CannotBeVerified()) TopMessageViewModel::Show(kNoRealName);
        // This attempt ends here; connecting takes another call once the check has passed.
        return PlatformAccount::Get().验证防沉迷();
    }
    if (!*GameManager::SelectedServer) return TopMessageViewModel::Show("请先选择服务器");

    EnterText = "请稍后";
    // Locked until FreeEnterButton runs, after a refused sign-in or a lost connection.
    EnterGameButton.Interactable = false;
    ShowError = false;
    LogDebug("开始连接服务器:{0}", DateTime::Now());
    NetworkFactory::Instance->Connect(GameManager::SelectedServer->url());
}

// True for a signed-in player with no remembered check and no platform account through which to
// make one.
bool 视图_主页默认界面::CannotBeVerified() const {
    return IsLogin && !IsRealNameRemembered() && !PlatformAccount::Get().IsSignedIn();
}

void 视图_主页默认界面::OnResponseError() {
    // The server has answered but refused, so the connection is of no more use and the player may
    // try again.
    FreeEnterButton();
    NetworkFactory::Instance->Disconnect();
}

void 视图_主页默认界面::OnNetworkStatusChanged(PeerStatus status) {
    if (status == PeerStatus::Connect) return LogDebug("连接成功");
    LogDebug("连接失败:{0}", status);
    FreeEnterButton();
    // A plain disconnect shows no error; the other failed states do.
    if (status != PeerStatus::Disconnect) ShowError = true;
}

void 视图_主页默认界面::FreeEnterButton() {
    EnterText = kEnter;
    EnterGameButton.Interactable = true;
    ShowLoad = false;
    LoadProgress = 0;
}

void 视图_主页默认界面::OnUpdate() {
    // Asked anew at each update, so the hint follows a sign-in or a finished check without an
    // event.
    LacksRealName = CannotBeVerified();
    if (!ShowLoad) return;
    // The configuration load fills the first half of the bar and the scene load the second: a
    // finished configuration and a scene at 0.5 give 0.5 + 0.25 = 0.75, shown as 75%.
    LoadProgress = configLoadProgress / 100 * 0.5f + 0.5f * scene_load_.PercentComplete();
    LoadProgressText = Format("{0}%", SaturateTo<int32_t>(LoadProgress * 100));
}

}  // namespace vesk
