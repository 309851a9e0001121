#pragma once

#include "client/net/game_manager.h"
#include "client/startup/sign_in_graph.h"
#include "client/ui/framework/screens.h"
#include "client/ui/screen.h"
#include "engine/assets/assets.h"
#include "engine/assets/operation.h"
#include "engine/platform/platform.h"
#include "shared/protocol/web_records.h"

namespace vesk {

/// The home screen: who is signed in, the chosen server, and the way into the game. Every way of signing in ends here.
class 视图_主页默认界面 final : public BaseViewModel<视图_主页默认界面> {
public:
    static constexpr const char* kEnter = "进入\n游戏";

    Property<bool> IsLogin{this, "IsLogin"};
    Property<int32_t> UserId{this, "UserId"};
    Property<std::string> NickName{this, "NickName"};
    Property<std::string> ServerName{this, "ServerName"};
    Property<std::string> EnterText{this, "EnterText", kEnter};
    Property<bool> AdminModel{this, "AdminModel"};
    Property<bool> Accept{this, "Accept"};
    Property<bool> ShowLoad{this, "ShowLoad"};
    Property<float> LoadProgress{this, "LoadProgress"};
    Property<std::string> LoadProgressText{this, "LoadProgressText"};
    /// The game server did not answer.
    Property<bool> ShowError{this, "ShowError"};

    // The build.
    Property<vesk::PublishType> PublishType{this, "PublishType", Build().PublishType};
    Property<int32_t> PublishTypeId{this, "PublishTypeId", static_cast<int32_t>(Build().PublishType)};
    Property<bool> ShowPublishId{this, "ShowPublishId", Build().PublishType != vesk::PublishType::Quorrin1};
    Property<vesk::ChannelType> ChannelType{this, "ChannelType", Build().ChannelType};
    Property<bool> IsOfficial{this, "IsOfficial", Build().ChannelType == vesk::ChannelType::官方版};
    Property<bool> EnableWechat{this, "EnableWechat", Build().EnableWechat};

    /// The enter button won't get past the real-name check until the player signs in some other way.
    Property<bool> LacksRealName{this, "LacksRealName"};

    Button EnterGameButton{this, "EnterGameButton"};
    Action Open{this, "Open", [](std::string node) { SignInGraph::Open(node); }};
    Action OnLongClick{this, "OnLongClick", &视图_主页默认界面::ToggleAdminModel};
    Action 退出登录{this, "退出登录", &视图_主页默认界面::SignOut};
    Action ToggleAccept{this, "ToggleAccept", &视图_主页默认界面::OnToggleAccept};
    Action RestartGame{this, "RestartGame", GameManager::RestartGame};
    Action 退出游戏{this, "退出游戏", [] { Platform::Get().device.Quit(); }};
    /// The ladder mini-app, a mode of its own.
    Action 天梯小程序{this, "天梯小程序", [] { Assets::LoadScene(kLadderScene); }};
    Action EnterTestServer{this, "EnterTestServer", [](std::string url) { NetworkFactory::Instance->Connect(url); }};

    /// Hands the web service's answer to a sign-in over to the home screen. If it names no account, the player is told
    /// `failure` and nothing is stored.
    static bool TakeLoginAnswer(const std::string& body, const std::string& failure);
    void RefreshUserStatus();
    /// Connects to the chosen server, once the real-name check has passed.
    void EnterGame();
    void OnResponseError();
    /// Whether the enter button's real-name check can't pass until the player signs in some other way.
    bool CannotBeVerified() const;
    static void UpdateApp(std::string_view app_id, std::string_view url);

    void 开始加载场景3();
    /// The part of that which follows the tables. Without a home screen nothing shows its progress.
    static Routine LoadWorldScene(Handle<视图_主页默认界面> home);

private:
    static const LocalGameSettings& Build() { return GameManager::Instance->LocalSettings; }

    void OnStart() override;
    void OnShowStart() override;
    void OnUpdate() override;
    void OnNetworkStatusChanged(PeerStatus status);

    void OnUserLoginSuccess(int32_t user_id, const std::string& token);
    Routine GetUserInfo(std::string access_token);
    Routine OpenAnnouncementOnce();
    void SignOut();
    void ToggleAdminModel();
    void OnToggleAccept();
    void FreeEnterButton();

    Routine 开始加载场景3Async();
    static void GiveUpLoading(const std::string& why = "加载游戏失败，请重试");

    bool first_load_ = false;
    bool tables_read_ = false;
    /// How far the data half of the world load is, in percent. It overshoots while there are many workbooks.
    float configLoadProgress = 0;
    AssetOperation scene_load_;
};

}  // namespace vesk
