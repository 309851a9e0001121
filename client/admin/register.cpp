#include "client/admin/register.h"

#include "client/admin/admin_panel.h"
#include "client/admin/battle_test.h"
#include "client/battle/flow/battlefield.h"
#include "client/ui/framework/screens.h"
#include "engine/assets/assets.h"
#include "engine/drawing/camera.h"

namespace vesk {
namespace {

constexpr const char* kBattleTestScene = "BattleTest";
constexpr const char* kDebugScene = "DebugScene";
constexpr Color kInk{0x24, 0x1d, 0x1a};

/// What the connection and the manager of the battle test need; kept from the command line until the scene loads.
Static<LocalGameSettings> battle_test_settings;

/// Looks at the middle of the field, where a battle lends it to the field in portrait.
void AddSceneCamera(SceneObject& scene) {
    Camera& camera = scene.AddChild("Main Camera").Add<Camera>();
    camera.Background = kInk;
    camera.LookAt(Vec3(0));
}

void AddBattleTest(SceneObject& scene) {
    const LocalGameSettings& settings = *battle_test_settings;
    scene.AddChild("GameManager3").Add<GameManager3>(settings);
    scene.AddChild("NetworkFactory3").Add<NetworkFactory3>(settings, settings.BattleTestServer);
}

}  // namespace

void RegisterAdmin() {
    Screens::Add<视图_管理员面板>({.layout = "client/admin/AdminPanel.qml", .node = nodes::管理员面板});

    Screens::AddToScene(Stage::BattleTest, AddSceneCamera);
    Screens::AddToScene(Stage::BattleTest, AddBattlefield);
    Screens::AddToScene(Stage::BattleTest, AddBattleTest);
    Screens::Add<重开_战斗界面>({.layout = "client/admin/BattleTest.qml",
                                 .view = {std::string(Screens::kCommonCategory), "重开_战斗界面"},
                                 .layer = ViewLayer::Hud,
                                 .with = {Stage::BattleTest},
                                 .starts_visible = true});
    Assets::AddScene(kBattleTestScene, [](SceneObject& scene) { Screens::Build(Stage::BattleTest, scene); });
}

void OpenBattleTest(const LocalGameSettings& settings) {
    battle_test_settings = settings;
    Assets::LoadScene(kBattleTestScene);
}

void OpenDebugScene() {
    Assets::LoadScene(kDebugScene);
}

}  // namespace vesk
