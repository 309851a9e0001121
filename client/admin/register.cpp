#include "client/admin/register.h"

#include "client/admin/admin_panel.h"
#include "client/admin/battle_test.h"
#include "client/admin/debug/debug_tools.h"
#include "client/battle/behaviours/skill_effects.h"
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

/// The field's own ground, which otherwise shows only during a battle: the effects play on it, and the battle test
/// waits on it.
void ShowBattleGround(SceneObject& scene) {
    SceneObject* field = scene.Find("Battlefield");
    if (SceneObject* ground = field ? field->Find("默认战斗地图") : nullptr) ground->SetActive(true);
}

/// The names of the battle effects that the catalogue holds.
std::vector<std::string> EffectNames() {
    constexpr std::string_view kPrefix = "技能特效/", kEnding = ".prefab";
    std::vector<std::string> names;
    for (const std::string& key : Assets::AllKeys()) {
        if (!key.starts_with(kPrefix) || !key.ends_with(kEnding)) continue;
        names.push_back(key.substr(kPrefix.size(), key.size() - kPrefix.size() - kEnding.size()));
    }
    return names;
}

/// The frame-rate meter and the effect browser, beside the debug buttons. The effects play in the middle of the field.
void AddDebugTools(SceneObject& object) {
    object.Get<DebugManager>()->PsName = SkillEffectKey("MeteorStrike");
    object.Add<FramesPerSecond>();
    SpellDebuggerViewModel& browser = object.Add<SpellDebuggerViewModel>();
    browser.SpellList = EffectNames();
    browser.Character = object.AddChild("Character");
}

}  // namespace

void RegisterAdmin() {
    Screens::Add<视图_管理员面板>({.layout = "client/admin/AdminPanel.qml", .node = nodes::管理员面板});

    Screens::AddToScene(Stage::BattleTest, AddSceneCamera);
    Screens::AddToScene(Stage::BattleTest, AddBattlefield);
    Screens::AddToScene(Stage::BattleTest, ShowBattleGround);
    Screens::AddToScene(Stage::BattleTest, AddBattleTest);
    Screens::Add<重开_战斗界面>({.layout = "client/admin/BattleTest.qml",
                                 .view = {std::string(Screens::kCommonCategory), "重开_战斗界面"},
                                 .layer = ViewLayer::Hud,
                                 .with = {Stage::BattleTest},
                                 .starts_visible = true});
    Assets::AddScene(kBattleTestScene, [](SceneObject& scene) { Screens::Build(Stage::BattleTest, scene); });

    Screens::AddToScene(Stage::Debug, AddSceneCamera);
    Screens::AddToScene(Stage::Debug, AddBattlefield);
    Screens::AddToScene(Stage::Debug, ShowBattleGround);
    Screens::Add<DebugManager>({.layout = "client/admin/debug/DebugScene.qml",
                                .view = {std::string(Screens::kCommonCategory), "DebugScene"},
                                .layer = ViewLayer::Hud,
                                .with = {Stage::Debug},
                                .starts_visible = true,
                                .companions = AddDebugTools});
    Assets::AddScene(kDebugScene, [](SceneObject& scene) { Screens::Build(Stage::Debug, scene); });
}

void OpenBattleTest(const LocalGameSettings& settings) {
    battle_test_settings = settings;
    Assets::LoadScene(kBattleTestScene);
}

void OpenDebugScene() {
    Assets::LoadScene(kDebugScene);
}

}  // namespace vesk
