/*
 * Brings up the world scene: makes its screens once, then tells the server that it is ready. The
 * routine starts when the scene is activated, and again when a later response to entering the game
 * arrives. The flags making_screens_ and uiLoaded tell a first run from a repeat, which goes
 * straight on to the ready requests.
 */
#include "client/startup/scenes/world_script.h"

#include "client/services/anti_addiction.h"
#include "client/startup/scenes/loading_screens.h"
#include "client/startup/scenes/scene_scripts.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/framework/view_loader.h"
#include "engine/assets/assets.h"
#include "engine/core/messages.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

void Level3_IPL::OnFirstActivated() {
    LogDebug("场景加载完毕：{0}", Scene::Name());
    if (RequirePatch()) StartRoutine(IPL());
}

void Level3_IPL::OnDestroyed() {
    GameManager::SelectedPlayerId = 0;
    AntiAddiction::Get().LeaveGame();
}

void Level3_IPL::OnEnterGame(const OperationResponse& response) {
    if (response.ReturnCode != ReturnCode::Ok) return LogDebug("进入游戏失败 : {0}", response.DebugMessage);
    // While the first run is still making screens, a second would make them twice; the running one
    // sends the ready requests itself when it is done.
    if (Contains(Scene::Name(), "Level3") && !making_screens_) StartRoutine(IPL());
}

Routine Level3_IPL::IPL() {
    Ready = false;
    Messages::Send(WorldResetMessage{});
    if (!uiLoaded) {
        LogDebug("test777 开始加载场景资源");
        making_screens_ = true;
        LevelLoadingScreen::SetProgress(0);
        // These screens take 0.7 of the loading bar and the second set takes nothing; with 14
        // keys, each moves it by 0.05.
        co_await MakeScreens((IsPortrait() ? "Portrait" : "") + GameManager::Settings->Level3_UI_Label, 0.7f);
        co_await MakeScreens(GameManager::Settings->Level3_Shrink_UI_Label, 0);
        LevelLoadingScreen::AddProgress(0.1f);
        making_screens_ = false;
        uiLoaded = true;
    }

    Ready = true;
    GraphNodeLoader::LoadNode(DockGraph::kName, DockGraph::kOutOfBattle);
    NetworkFactory::Send(request::场景就绪{});
    if (IsPortrait()) {
        LevelLoadingScreen::AddProgress(0.1f);
        co_await Seconds(0.1f);
        NetworkFactory::Send(request::客户端就绪{});
    }
    LevelLoadingScreen::Hide();

    LogDebug("场景资源加载完毕");
    NetworkFactory::Send(request::集市_获取待交付物品{});
    Messages::Send(WorldReadyMessage{});
    GameManager::IsGoingHome = false;
}

Routine Level3_IPL::MakeScreens(std::string label, float share) {
    const auto keys = Assets::LoadLocations(label);
    co_await keys;
    LogDebug("test777 加载UI:{0}", keys.Result().size());
    for (const std::string& key : keys.Result()) {
        co_await UiDependencyLoader::Make(key);
        // With no keys the loop body isn't entered, so this doesn't divide by zero.
        LevelLoadingScreen::AddProgress(share / float(keys.Result().size()));
    }
}

}  // namespace vesk
