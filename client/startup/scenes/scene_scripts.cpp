/*
 * Runs what each startup scene does when it is first activated. Level 0 shows the update screen,
 * level 1 prepares assets and settings before it opens the home screen and loads the servers, and
 * level 2 waits for the message to enter the world. PatchReady, set by level 1, is what lets level
 * 2 go on.
 */
#include "client/startup/scenes/scene_scripts.h"

#include "client/net/session_news.h"
#include "client/services/anti_addiction.h"
#include "client/startup/home/home.h"
#include "client/startup/home/server_list.h"
#include "client/startup/scenes/loading_screens.h"
#include "client/startup/scenes/update_screen.h"
#include "client/startup/sign_in_graph.h"
#include "client/startup/system/settings.h"
#include "client/ui/framework/view_loader.h"
#include "client/ui/notices/top_message.h"
#include "engine/core/clock.h"
#include "engine/core/messages.h"
#include "engine/platform/platform.h"

namespace vesk {

// On false the sign-in scene has already been asked for, so the caller must stop at once.
bool RequirePatch() {
    if (视图_更新进度::PatchReady) return true;
    LogDebug("patch not ready, will goto scene0");
    GameManager::LoadSignInScene();
    return false;
}

void Level0_IPL::OnFirstActivated() {
    Platform::Get().sound.StopAll();
    视图_系统设置::ApplyStartingLevels();
    视图_更新进度::Instance->View->Show(/*instant=*/true);
}

void Level1_IPL::OnFirstActivated() {
    LoadingViewModel::ShowMessage(LoadingViewModel::kWaiting);
    StartRoutine(IPL());
    AntiAddiction::Get().LeaveGame();
    Platform::Get().sound.PlayMusic("地图背景音乐", "标题");
    if (*GameManager::DisconnectReason == ClientDisconnectReason::被其他人顶号) {
        // Reset, and the message emptied below, so that the notice appears once and not on each
        // return to this scene.
        GameManager::DisconnectReason = ClientDisconnectReason::未知原因;
        const std::string told = std::exchange(*GameManager::DisconnectMessage, "");
        TopMessageViewModel::Show(told.empty() ? "你的账号已在别处登录" : told);
    }
}

Routine Level1_IPL::IPL() {
    Clock::SetFrameRate(Clock::kDefaultFrameRate);
    视图_更新进度::PatchReady = true;
    co_await Assets::Initialize();
    // Settings from an earlier visit are kept.
    if (!*GameManager::Settings) co_await 视图_更新进度::LoadGameSetting();
    LoadingViewModel::Hide();
    SignInGraph::Open(SignInGraph::kHome);
    co_await NextFrame();
    // The server list isn't built with the scene, so its Instance has to be created here first.
    co_await UiDependencyLoader::LoadDependencyByNodeName(SignInGraph::kName, SignInGraph::kServers);
    if (视图_服务器列表::Instance) co_await 视图_服务器列表::Instance->LoadServers();
}

void Level2_IPL::OnFirstActivated() {
    if (!RequirePatch()) return;
    // GameManager runs the routine, not this script, because the load replaces the scene the
    // script belongs to.
    Messages::Listen<LoadWorldMessage>(this,
                                       [](auto&) { GameManager::Run(视图_主页默认界面::LoadWorldScene(nullptr)); });
}

void ClientUpdateManager::OnCreated() {
    Singleton::OnCreated();
    Object().MakePersistent();
}

}  // namespace vesk
