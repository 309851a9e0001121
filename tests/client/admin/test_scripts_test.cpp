/*
 * Checks a handful of test scripts, from a level selector that keeps its state in the preferences
 * to a command that logs a scene's graph. Preferences, clock, log and game settings lie outside
 * the objects under test, so the tests first bring them to a known state and then read the effects
 * back.
 */
#include "client/admin/debug/test_scripts.h"

#include "client/admin/debug/debug_tools.h"
#include "client/net/game_manager.h"
#include "engine/views/graph.h"
#include "tests/support/engine/engine_test.h"

namespace vesk::test {
namespace {

using TestScripts = EngineTest;

TEST_F(TestScripts, TheLoadedLevelIsKeptInThePreferencesAndUnloadingForgetsIt) {
    // A level left in the preferences would be read by the new selector and break the first two
    // checks.
    Preferences::DeleteKey(LevelSelector::kLoadedLevelKey);
    LevelSelector& selector = Spawn<LevelSelector>();
    EXPECT_EQ(*selector.currentLoadedLevel, LevelSelector::NO_LEVEL_LOADED);
    selector.UnloadCurrentLevel.Execute();
    EXPECT_FALSE(Preferences::HasKey(LevelSelector::kLoadedLevelKey)) << "nothing to unload";

    selector.LoadLevel.Execute(int64_t{3});
    EXPECT_EQ(*selector.currentLoadedLevel, 3);
    EXPECT_TRUE(selector.IsLevelLoaded);
    EXPECT_EQ(*Spawn<LevelSelector>().currentLoadedLevel, 3) << "a new selector reads what was stored";

    selector.UnloadCurrentLevel.Execute();
    EXPECT_EQ(*selector.currentLoadedLevel, LevelSelector::NO_LEVEL_LOADED);
    EXPECT_EQ(Preferences::GetInt(LevelSelector::kLoadedLevelKey, 0), LevelSelector::NO_LEVEL_LOADED);
    EXPECT_FALSE(selector.IsLevelLoaded);
}

TEST_F(TestScripts, TheHealthBarStaysWithinItsRange) {
    GameInput& input = Spawn<GameInput>();
    struct Case {
        float start, step, after;
    };
    // The range is 0 to 100: 3 − 5 = −2 becomes 0, and 95 + 10 = 105 becomes 100. A step of 0
    // changes nothing.
    for (const Case& c : {Case{100, -5, 95}, Case{100, 10, 100}, Case{3, -5, 0}, Case{95, 10, 100}, Case{50, 0, 50}}) {
        input.healthbar = c.start;
        input.UpdateHealthBar.Execute(double{c.step});
        EXPECT_EQ(*input.healthbar, c.after) << c.start << " " << c.step;
    }
}

TEST_F(TestScripts, AScreenPointLandsInItsRectangleCountedFromTheTop) {
    // The rectangle's lower left corner is at (100, 200) of the screen, and it is 300 high.
    const Vec2 point = TestUiBind::LocalPoint({150, 400, 9}, Rect{.x = 100, .y = 200, .width = 400, .height = 300});
    EXPECT_EQ(point, Vec2(50, 100));
}

TEST_F(TestScripts, TheRealTimeWaitIgnoresTheTimeScale) {
    // If the wait followed scaled time, the first half second would count as 1.5 and end it too
    // early.
    Clock::SetTimeScale(3);
    const WaitForSecondsRealtime wait(1);
    EXPECT_FLOAT_EQ(wait.waitTime, static_cast<float>(Clock::RealTime()) + 1);
    Clock::Advance(0.5);
    EXPECT_FALSE(wait.is_over());
    Clock::Advance(0.5);
    // Reaching the end time exactly already counts as over.
    EXPECT_TRUE(wait.is_over());
}

TEST_F(TestScripts, TheGraphTestTellsTheMainScenesGraphOnceForEachPartOfThePath) {
    DebugManager& debug = Spawn<DebugManager>();
    debug.Test11.Execute();
    EXPECT_FALSE(log.Has("Graph is")) << "no settings";

    GameSettings settings;
    // Both names are the same, so the result doesn't depend on which of them is read.
    settings.Level3Name = settings.PortraitLevel3Name = "Level3";
    GameManager::Settings = std::make_shared<GameSettings>(settings);
    // A graph under another name must not be taken for the one that the settings ask for.
    SceneObject::Create("Other").Add<UiGraph>("Other", std::vector<GraphNode>{{.name = "甲"}}, "甲");
    debug.Test11.Execute();
    EXPECT_FALSE(log.Has("Graph is")) << "no graph of that name";

    SceneObject::Create("Level3").Add<UiGraph>("Dock", std::vector<GraphNode>{{.name = "非战斗边栏"}}, "非战斗边栏");
    Step();
    debug.Test11.Execute();
    const auto count = [&](std::string_view line) { return std::ranges::count(log.Lines(), std::string(line)); };
    // The earlier runs logged nothing, so both lines come from this single run.
    EXPECT_EQ(count("Graph is Dock"), 2);
    EXPECT_EQ(count("ActiveSubGraph is 非战斗边栏"), 2);
}

}  // namespace
}  // namespace vesk::test
