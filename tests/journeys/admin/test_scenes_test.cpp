/*
 * Opens the developers' scenes in place of the normal game and works their buttons. The fixture
 * owns a sandbox server and a game that starts straight in the chosen scene, and the tests then
 * follow the scene through its live objects, its log and the requests that the sandbox received.
 * The battle scene runs simulated battles in a row without an account. The debug scene is a set of
 * small tools, reached by name through Sources.
 */
#include "client/admin/battle_test.h"
#include "client/admin/debug/debug_tools.h"
#include "client/admin/debug/test_scripts.h"
#include "client/battle/behaviours/battle_spell.h"
#include "client/net/game_manager.h"
#include "client/ui/guide/guide_mask.h"
#include "engine/binding/sources.h"
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/views/view.h"
#include "foundation/text/strings.h"
#include "shared/codes/codes.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

/// A developers' scene, opened in place of the game against a sandbox of its own.
class TestScenes : public WindowTest {
protected:
    // Leaves here, while the members still exist: the game that Play was given is destroyed before
    // the base class's destructor runs.
    ~TestScenes() override { Leave(); }

    void Open(TestScene scene) {
        // The sandbox's settings file is what leads the client to this fixture's own server.
        game.emplace(Options{.orientation = GetParam(),
                             .data_directory = directory.Path(),
                             .settings_file = sandbox.SettingsFile(),
                             .installation = BuildDirectory(),
                             .test_scene = scene,
                             .isolated = true});
        Play(&*game);
    }

    // Declared before the game and so destroyed after it: the server outlives its client.
    Sandbox sandbox;
    std::optional<Game> game;
};

using BattleTestScene = TestScenes;
// The alias gives these tests a suite name of their own over the shared fixture.
VESK_IN_BOTH_ORIENTATIONS(BattleTestScene);

TEST_P(BattleTestScene, PlaysThreeSimulatedBattlesInARowAtSpeedTwoWithoutAnAccount) {
    const auto battles_asked = [&] { return sandbox.Requests(OperationEventCode::管理员_模拟战斗).size(); };
    Open(TestScene::BattleTest);
    See("战斗测试");
    Await("the scene to be ready", [&] { return sandbox.Received(OperationEventCode::场景就绪); });
    Picture("battle_test");
    Tap("模拟战斗");

    int frames_at_the_wrong_speed = 0;
    bool pictured = false;
    // The condition is also a probe: at each check it compares the clock with the speed due, 2 in
    // a battle and 1 between battles.
    Await("three battles", [&] {
        if (Clock::TimeScale() != (BattleState::IsBattleActive ? 2.0f : 1.0f)) ++frames_at_the_wrong_speed;
        // One sighting of a later round is enough, and |= keeps it after that battle is over.
        pictured |= BattleState::IsBattleActive && 重开_战斗界面::Instance->Round > 1;
        return 重开_战斗界面::Instance->BattlesWatched >= 3;
    });
    EXPECT_EQ(frames_at_the_wrong_speed, 0);
    EXPECT_TRUE(pictured) << "a battle ran past its first round";
    // The tap asked for the first battle and each of the three ends for one more, which makes 4.
    Await("the fourth battle to be asked for", [&] { return battles_asked() == 4; });
    for (const ParameterTable& request : sandbox.Requests(OperationEventCode::管理员_模拟战斗))
        EXPECT_EQ(request, (ParameterTable{{1, int16_t{100}}}));

    Await("the fourth battle", [] { return BattleState::IsBattleActive && 重开_战斗界面::Instance->Round > 1; });
    Picture("battle_test_fighting");
    // Stopping the streak doesn't cut the running battle short: it is still watched to its end and
    // counted as the fourth.
    Tap("停止连战");
    Await("the fourth battle to end", [] { return 重开_战斗界面::Instance->BattlesWatched == 4; });
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(重开_战斗界面::Instance->Round, 1);
    Pass(3);
    EXPECT_EQ(battles_asked(), 4u) << "without the repeat, an end asks for nothing";
    const SceneObject* ground = Scene::Root().Find("Battlefield")->Find("默认战斗地图");
    EXPECT_TRUE(ground && ground->IsActive()) << "the field stays lit between battles";
    Picture("battle_test_stopped");
    EXPECT_FALSE(log.Has("模型不存在")) << "every figure is its own";
    EXPECT_FALSE(GameManager::IsLogin());
}

TEST_P(BattleTestScene, ARefusedSignInIsLoggedAndGoesNoFurther) {
    // Has to come before Open, because the scene signs in by itself.
    sandbox.DemandNewerVersion();
    Open(TestScene::BattleTest);
    Await("the refusal", [&] { return log.Has("refused the sign-in: 108"); });
    // Gives a sign-in that wrongly went on the time to show itself before the two checks for
    // absence.
    Pass(2);
    EXPECT_FALSE(log.Has("成功了"));
    EXPECT_FALSE(sandbox.Received(OperationEventCode::管理员_模拟战斗));
}

// Null if the source is of another type, and a null from Find passes through the cast. A condition
// that waits for a source can therefore test the result, while the places that dereference it at
// once need the scene to be up.
template <class T>
T* Source(const std::string& name) {
    return dynamic_cast<T*>(Sources::Find(name));
}

using DebugScene = TestScenes;
VESK_IN_BOTH_ORIENTATIONS(DebugScene);

TEST_P(DebugScene, TheFrameRateMeterTheEffectBrowserAndTheTestButtonsWork) {
    // The 目标位置 button below logs this as part of its work, so it is allowed before the scene
    // opens.
    log.AllowErrors("targetPosition is ");
    // The binding test's avatar, without the static tables.
    log.AllowErrors("npc模型不存在");
    log.AllowErrors("npc meta 不存在");
    Open(TestScene::Debug);
    See("调试场景");
    Await("the frame rate", [] {
        const FramesPerSecond* meter = Source<FramesPerSecond>("FramesPerSecond");
        return meter && Contains(*meter->Text, " FPS");
    });
    See(" FPS");

    Tap("查看内存");
    EXPECT_EQ(Clock::FrameRate(), 1);
    Tap("设置30帧");
    EXPECT_EQ(Clock::FrameRate(), 30);
    Tap("测试反馈");
    EXPECT_TRUE(log.Has("测试反馈 null"));
    Tap("目标位置");
    EXPECT_TRUE(log.Has("targetPosition is "));

    Tap("高亮");
    const auto highlighted = [] {
        return RectGuidanceController::Instance &&
               RectGuidanceController::Instance->Object().Get<UiView>()->IsVisible();
    };
    // The hole shrinks over several frames until its place and size equal those of the focus.
    // Width has to be above 0, since a hole and a focus that are both still empty would match at
    // once.
    Await("the highlight to close in on the button that clears it", [&] {
        if (!highlighted()) return false;
        const RectGuidanceController& mask = *RectGuidanceController::Instance;
        return *mask.Focus->Width > 0 && *mask.Hole->Width == *mask.Focus->Width &&
               *mask.Hole->Height == *mask.Focus->Height && *mask.Hole->X == *mask.Focus->X &&
               *mask.Hole->Y == *mask.Focus->Y;
    });
    See("请点击高亮位置");
    Picture("debug_highlight");
    // The mask lets the tap on the highlighted button through.
    Tap("清除高亮");
    Await("the highlight to go", [&] { return !highlighted(); });

    Tap("滚动文字");
    // The manager sits on the same scene object as the view model and is reached through it.
    const DebugManager& debug = *Source<SpellDebuggerViewModel>("SpellDebuggerViewModel")->Object().Get<DebugManager>();
    // A copy of the number, because TextX itself moves on while the test waits.
    const float start = *debug.TextX;
    Pass(1);
    EXPECT_LT(*debug.TextX, start) << "the text scrolls to the left";

    Tap("测试技能");
    // The skill's object is created as a child of the debug object, so its children are searched
    // for a BattleSpell.
    Await("the skill under the debug buttons", [&] {
        return std::ranges::any_of(debug.Object().Children(),
                                   [](const SceneObject* child) { return child->Get<BattleSpell>() != nullptr; });
    });

    Tap("ExplosionStars");
    See("ExplosionStars");
    Pass(0.4f);
    Picture("debug_scene");
    Await("the effect to strike", [&] { return log.Has("执行完毕"); });
}

TEST_P(DebugScene, TheTestComponentsAnswerTheirButtons) {
    log.AllowErrors("npc模型不存在");
    log.AllowErrors("npc meta 不存在");
    Open(TestScene::Debug);
    See("调试场景");
    Tap("测试组件");
    const DebugAnimation* animation = Source<DebugAnimation>("DebugAnimation");
    ASSERT_TRUE(animation);
    // The figures arrive some time after the tap. The clip check below goes through Model without
    // testing it, so nothing may be tapped before all three are there.
    Await("the figures", [&] {
        const ModelTest* test = animation->Object().Get<ModelTest>();
        return animation->Model && test->CampA && test->CampB;
    });
    // An empty name stands for no clip, so a figure that plays nothing fails the comparison
    // instead of dereferencing null.
    const auto clip = [&] {
        const ClipState* state = animation->Model->Player->Current();
        return state ? state->Name() : std::string();
    };
    for (const auto& [button, name] : std::vector<std::pair<std::string, std::string>>{
             {"跑步", "walk"}, {"站立", "idle"}, {"攻击", "attack"}, {"被攻击", "damage"}, {"死亡", "die"}}) {
        Tap(button);
        // Leaves the player a moment to change over to the new clip.
        Pass(0.2f);
        EXPECT_EQ(clip(), name) << button;
    }
    // The loop ended on the death clip, so the figure is stood up again before the fight.
    Tap("站立");

    Tap("对打");
    Await("the blast of the first blow", [] { return Scene::Root().Find(BattleTestUnit::kBlastKey) != nullptr; });

    Tap("文字跟随");
    const TestUiBind& follower = *Source<TestUiBind>("TestUiBind");
    EXPECT_TRUE(log.Has("screen point is ")) << "no camera";
    // TextX passes 0 once the text has been placed at the figure's point on the screen.
    Await("the text at the figure", [&] { return *follower.TextX > 0; });
    See("aaa · 东方剑客");

    const IconLoaderTest& icons = *Source<IconLoaderTest>("IconLoaderTest");
    Tap("载入图标集");
    See("图标集 ");
    Tap("载入单图");
    Await("the single sprite", [&] { return !icons.Arrow->empty(); });

    Tap("载入第1关");
    See("已载入第 1 关");
    EXPECT_EQ(Preferences::GetInt("LOADED_LEVEL"), 1);
    const GameInput& health = *Source<GameInput>("GameInput");
    Tap("受伤");
    Tap("受伤");
    // Two blows leave 90. The two heals further down must then stop at exactly 100.
    EXPECT_EQ(*health.healthbar, 90);
    Pass(0.4f);
    Picture("debug_scene_tests");

    Tap("治疗");
    Tap("治疗");
    EXPECT_EQ(*health.healthbar, 100) << "no more than the bar holds";
    Tap("卸载关卡");
    See("未载入关卡");
    EXPECT_EQ(Preferences::GetInt("LOADED_LEVEL", 0), LevelSelector::NO_LEVEL_LOADED);
    // Releasing must also empty the bound sprite, or the view would go on naming one that is gone.
    Tap("释放单图");
    EXPECT_TRUE(icons.Arrow->empty());
    Tap("释放图标集");
    See("未载入图标集");
    Tap("清理资源");
    // The clean-up gets two seconds to do harm, and the scene must still be showing after it.
    Pass(2);
    See("测试组件");

    Tap("调试按钮");
    Tap("创建角色");
    Await("the created player", [] {
        SceneObject* player = Scene::Root().Find(DebugManager::kPlayerResource);
        return player && player->Get<CharacterModel>() != nullptr;
    });
    Pass(0.4f);
    Picture("debug_scene_player");
}

}  // namespace
}  // namespace vesk::test
