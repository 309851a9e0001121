#include "client/admin/register.h"

#include "client/admin/admin_panel.h"
#include "client/admin/battle_test.h"
#include "client/admin/debug/debug_tools.h"
#include "client/admin/debug/test_scripts.h"
#include "client/battle/behaviours/skill_effects.h"
#include "client/battle/flow/battle_manager.h"
#include "client/battle/flow/battlefield.h"
#include "client/net/game_manager.h"
#include "client/startup/system/settings.h"
#include "client/ui/controls/audio_manager.h"
#include "client/ui/figures/model_templates.h"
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
/// waits on it between its battles.
void ShowBattleGround(SceneObject& scene) {
    SceneObject* field = scene.Find("Battlefield");
    BattleManager* battle = field ? field->Get<BattleManager>() : nullptr;
    if (!battle || !battle->DefaultBattleMap) return;
    battle->IdleBattleMap = battle->DefaultBattleMap;
    battle->DefaultBattleMap->SetActive(true);
}

/// Sets the sound to the game's own starting levels once the mixer's holder is up.
class StartingLevels final : public Component {
private:
    void OnFirstActivated() override { 视图_系统设置::ApplyStartingLevels(); }
};

/// The figures by their keys, and the sound at the game's own levels, which the game's start-up would otherwise set.
void AddGameServices(SceneObject& scene) {
    if (GameManager::AddressKeyList->empty()) GameManager::AddressKeyList = Assets::AllKeys();
    SceneObject& audio = scene.AddChild("AudioManager");
    audio.Add<AudioManager>();
    audio.Add<StartingLevels>();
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

/// The figures of the debug scene: one for the clips and the text that follows it, left of the middle, and two that
/// strike each other, right of it.
class DebugFigures final : public Component {
private:
    void OnFirstActivated() override { StartRoutine(Place()); }

    Routine Place() {
        const AssetOperation model = Assets::Instantiate("武将系列/关羽.prefab", {.position = Vec3(-5, 0, -2)});
        const auto camp = [](const char* key, Vec3 position, float yaw) {
            return Assets::Instantiate(key, {.position = position, .prepare = [yaw](SceneObject& unit) {
                                                 unit.LocalRotation = Euler(0, yaw, 0);
                                                 unit.Add<BattleTestUnit>();
                                             }});
        };
        const AssetOperation a = camp("士兵系列/长枪兵.prefab", Vec3(3, 0, -2), 90);
        const AssetOperation b = camp("怪物系列/黄巾兵.prefab", Vec3(7, 0, -2), 270);
        TestUiBind& follower = *Object().Get<TestUiBind>();
        follower.mCamera = follower.uiCamera = Camera::Main();
        if (co_await model && model.Instance()) {
            Object().Get<DebugAnimation>()->Model = model.Instance()->Get<CharacterModel>();
            follower.trans = model.Instance();
            follower.Model = model.Instance()->Get<CharacterModel>();
        }
        ModelTest& test = *Object().Get<ModelTest>();
        if (co_await a && a.Instance()) test.CampA = a.Instance()->Get<BattleTestUnit>();
        if (co_await b && b.Instance()) test.CampB = b.Instance()->Get<BattleTestUnit>();
    }
};

/// The player that the debug buttons create, in front of the middle.
void BuildPlayerResource(SceneObject& object) {
    BuildModel(object, Art("puppets/怪物系列/山贼.json"));
    object.LocalPosition = Vec3(0, 0, 3);
}

/// The sample data of the scene's data holders.
void AddSampleData(SceneObject& object) {
    object.Add<CharactorData>().Charactors = {{"关羽", "关羽", "五虎上将之首，义薄云天"},
                                              {"张角", "张角", "黄巾之首，善用雷法"}};
    object.Add<SkillData>().Skills = {{"火球", "掷出一团烈火", SkillCategory::火},
                                      {"落雷", "召下一道天雷", SkillCategory::雷},
                                      {"毒箭", "箭上淬了蛇毒", SkillCategory::毒}};
}

/// The frame-rate meter, the effect browser and the test components, beside the debug buttons. The effects play in
/// the middle of the field.
void AddDebugTools(SceneObject& object) {
    object.Get<DebugManager>()->PsName = SkillEffectKey("MeteorStrike");
    object.Add<FramesPerSecond>();
    SpellDebuggerViewModel& browser = object.Add<SpellDebuggerViewModel>();
    browser.SpellList = EffectNames();
    browser.Character = object.AddChild("Character");

    object.Add<DebugAnimation>();
    object.Add<ModelTest>();
    object.Add<TestUiBind>();
    object.Add<TestBind>();
    IconLoaderTest& icons = object.Add<IconLoaderTest>();
    icons.SpriteSetLabel = "Avatar";
    icons.ArrowSprite = "Address/Avatar/令牌.png";
    object.Add<LevelSelector>();
    object.Add<GameInput>();
    object.Add<debuger>();
    object.Add<DebugFigures>();
    object.AddChild("GManager").Add<GManager>();
    object.AddChild("fighttest").Add<fighttest>();
    object.AddChild("NotificationExample").Add<NotificationExample>();
    object.AddChild("SteamManager").Add<SteamManager>();
    AddSampleData(object);
}

}  // namespace

void RegisterAdmin() {
    Screens::Add<视图_管理员面板>({.layout = "client/admin/AdminPanel.qml", .node = nodes::管理员面板});

    Screens::AddToScene(Stage::BattleTest, AddGameServices);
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

    Screens::AddToScene(Stage::Debug, AddGameServices);
    Screens::AddToScene(Stage::Debug, AddSceneCamera);
    Screens::AddToScene(Stage::Debug, AddBattlefield);
    Screens::AddToScene(Stage::Debug, ShowBattleGround);
    Screens::Add<DebugManager>({.layout = "client/admin/debug/DebugScene.qml",
                                .view = {std::string(Screens::kCommonCategory), "DebugScene"},
                                .layer = ViewLayer::Hud,
                                .with = {Stage::Debug},
                                .starts_visible = true,
                                .companions = AddDebugTools});
    Assets::AddTemplate(DebugManager::kPlayerResource, BuildPlayerResource);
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
