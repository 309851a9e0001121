#include "client/net/game_manager.h"

#include "client/net/network_factory.h"
#include "client/net/server_prompts.h"
#include "client/net/session_news.h"
#include "client/services/qq_group_bridge.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/messages.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

void GameManager::OnCreated() {
    Clock::SetFrameRate(Clock::kDefaultFrameRate);
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().MakePersistent();
    Object().Add<ServerPrompts>();
    Messages::Listen<ApplicationPauseMessage>(this, [](const auto& message) { OnApplicationPause(message.paused); });
}

int32_t GameManager::UserId() {
    return Preferences::GetInt("UserId");
}

std::string GameManager::Token() {
    return Platform::Get().credentials.Read("Token");
}

bool GameManager::IsLogin() {
    return UserId() > 0 && !Token().empty();
}

bool GameManager::IsGameManager() {
    return Preferences::GetInt("GameManager") == 1;
}

bool GameManager::IsGameTester() {
    return Preferences::GetInt("GameTester") == 1;
}

bool GameManager::AdminModel() {
    return Preferences::GetInt("AdminModel") != 0;
}

bool GameManager::IsInLevel() {
    return Scene::Name() == LevelSceneName;
}

Color GameManager::GetCountryColor(CountryTypeCode country) {
    const LocalGameSettings& settings = Instance->LocalSettings;
    switch (country) {
        case CountryTypeCode::魏:
            return settings.魏国颜色;
        case CountryTypeCode::蜀:
            return settings.蜀国颜色;
        case CountryTypeCode::群:
            return settings.群雄颜色;
        default:
            return settings.吴国颜色;
    }
}

RoutineHandle GameManager::Run(Routine routine) {
    return Instance ? Instance->StartRoutine(std::move(routine)) : RoutineHandle();
}

void GameManager::Logout() {
    NetworkFactory::Send(request::Logout{});
}

void GameManager::GoHome() {
    if (std::exchange(*IsGoingHome, true)) return;
    LogDebug("will go home");
    if (Scene::Name() != "Level2" && !Contains(Scene::Name(), "Level3")) return;
    if (NetworkFactory::Instance) NetworkFactory::Instance->Disconnect();

    using enum ClientDisconnectReason;
    if (*DisconnectReason == 被其他人顶号 || *DisconnectReason == 主动退出) LoadSignInScene();
}

void GameManager::LoadSignInScene() {
    Assets::LoadScene(IsPortrait() ? "PortraitLevel1" : "Level1");
}

void GameManager::RestartGame() {
    if (NetworkFactory::Instance) NetworkFactory::Instance->Disconnect();
    LoadSignInScene();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) return LogDebug("游戏正在后台运行");
    LogDebug("游戏正在前台运行");
    NetworkFactory::Send(request::集市_获取待交付物品{});
}

void GameManager::打开淘宝(std::string_view url) {
    LogDebug("打开淘宝:{0}", LoggableUrl(url));
    if (QQGroupBridge::Get().gotoShop(url)) return;
    SessionUi::Get().ShowTopMessage("未安装手机淘宝或者版本不支持");
}

void GameManager::JoinQQGroup(std::string_view key) {
    if (QQGroupBridge::Get().joinQQGroup(key)) return;
    SessionUi::Get().ShowTopMessage(Format("未安装手机QQ或者版本不支持\n可以手动加入QQ群:<color=blue>{0}</color>",
                                           Instance->LocalSettings.QQGroupNumber));
}

}  // namespace vesk
