/*
 * Checks how long the loading screen covers the world after a load, a reconnect or a change of
 * map. The fixture puts up that screen and a story view and has the server list one NPC for each
 * of two maps. A test then delivers the map, the hero, the NPC and sometimes the server's answer
 * one at a time, and asks between them whether the cover is still there. Battles and time limits
 * end the wait as well.
 */
#include "client/net/session_news.h"
#include "client/startup/scenes/loading_screens.h"
#include "client/world/map/arrival_cover.h"
#include "engine/core/messages.h"
#include "engine/scene/scene.h"
#include "tests/client/world/world_test.h"

namespace vesk::test {
namespace {

// The clerk is listed for the town and the villager for the plateau, so each map waits for an NPC
// of its own.
constexpr int kClerk = 5, kVillager = 6;

struct Arrivals : WorldTest {
    Arrivals() {
        // The screen starts visible, as the cover is expected to be up before anything has loaded.
        Scene::Root().AddChild("Loading screen", [](SceneObject& object) {
            const ViewOptions options{.layer = ViewLayer::Loading, .starts_visible = true};
            object.Add<UiView>(ViewId{"Level3", "LevelLoadingScreen"}, options).ViewModel =
                object.Add<LevelLoadingScreen>();
        });
        Scene::Root().AddChild("Story", [&](SceneObject& object) {
            story = object.Add<UiView>(ViewId{"其他", "初始剧情"}, ViewOptions{.layer = ViewLayer::Dialog});
        });
        // This list names the NPCs that a map should have. The tests hold back the NPC's own batch
        // to keep the cover waiting.
        server.Push(SubEventCode::NPC_列表, {{kTown, List{Unit(kClerk, MmoTypeCode::Npc)}},
                                             {kPlateau, List{Unit(kVillager, MmoTypeCode::Npc)}}});
        Step(1);
    }

    static bool Covered() { return LevelLoadingScreen::Instance->IsVisible(); }
    /// As the world's loader does: it resets the world, makes its screens and then lets the loading screen go.
    static void LoadWorld() {
        Messages::Send(WorldResetMessage{});
        Messages::Send(WorldReadyMessage{});
        // Only a request: the cover stays while something is still missing.
        LevelLoadingScreen::Hide();
    }
    void AddNpc(int number, uint8_t map) {
        // The keys are the unit, its followers (none here), the map and the place.
        server.Push(SubEventCode::Mmo_实例_添加,
                    {{1, Unit(number, MmoTypeCode::Npc)}, {2, List{}}, {3, map}, {4, Vector{60, 50}}});
        Step(3);
    }
    // Brings the world to the uncovered state from which the later tests start. A failed ASSERT
    // leaves only this method, not the test that called it.
    void EnterTown() {
        LoadWorld();
        Enter();
        AddNpc(kClerk, kTown);
        ASSERT_FALSE(Covered());
    }
    /// As the server does after creating the hero.
    static void MakeNewcomer() { GameManager::NewcomerId = IdOf(kHero); }

    Handle<UiView> story;
};

TEST_F(Arrivals, AReturningHeroSeesTheWorldAsSoonAsTheMapTheHeroAndItsNpcsAreThere) {
    LoadWorld();
    EXPECT_TRUE(Covered()) << "the loader's hide waits";
    LoadMap(kTown, {50, 50});
    AddNpc(kClerk, kTown);
    // Map and clerk are there, so the hero alone is missing.
    EXPECT_TRUE(Covered()) << "without the hero";
    server.Push(SubEventCode::Mmo_设置主控, Batch(Unit(kHero), {50, 50}));
    Step(3);
    ASSERT_TRUE(HeroManager::IsDrawn());
    EXPECT_FALSE(Covered()) << "the server opens nothing for a returning hero";
    EXPECT_THAT(server.Take(), testing::Not(testing::Contains(Request(OperationEventCode::客户端就绪))))
        << "nor is it waited for";
}

TEST_F(Arrivals, ANewcomerIsCoveredUntilTheMapTheHeroItsNpcsAndTheServersAnswerAreThere) {
    MakeNewcomer();
    LoadWorld();
    EXPECT_TRUE(Covered()) << "the loader's hide waits";
    LoadMap(kTown, {50, 50});
    AddNpc(kClerk, kTown);
    server.Push(SubEventCode::Mmo_设置主控, Batch(Unit(kHero), {50, 50}));
    Step(3);
    ASSERT_TRUE(HeroManager::IsDrawn());
    // With map, hero and clerk in place, the client reports within 0.6 seconds that it is ready.
    // No answer comes in this test, so the cover lifts when the time for an answer has run out.
    StepSeconds(0.6);
    ASSERT_EQ(server.Take().back(), Request(OperationEventCode::客户端就绪));
    EXPECT_TRUE(Covered()) << "the server has yet to answer the client being ready";
    StepSeconds(ArrivalCover::kAnswerSeconds);
    EXPECT_FALSE(Covered());
}

TEST_F(Arrivals, AStoryThatTheServerOpensEndsTheWaitForItsAnswer) {
    MakeNewcomer();
    LoadWorld();
    story->Show(/*instant=*/true);  // in portrait the server may hear of the client before the map comes
    LoadMap(kTown, {50, 50});
    AddNpc(kClerk, kTown);
    EXPECT_TRUE(Covered()) << "without the hero";
    server.Push(SubEventCode::Mmo_设置主控, Batch(Unit(kHero), {50, 50}));
    // A few frames are enough here: the story is already open, so the time for an answer need not
    // pass.
    Step(3);
    EXPECT_FALSE(Covered());
}

TEST_F(Arrivals, AReconnectCoversTheWorldAgainThoughTheLoaderShowsNothing) {
    EnterTown();
    // Loading again drops the clerk who came before, so he must arrive a second time.
    LoadWorld();
    EXPECT_TRUE(Covered());
    // While it waits, the screen stays short of 100 percent.
    EXPECT_EQ(*LevelLoadingScreen::Instance->Percent, 90);
    Enter();
    EXPECT_TRUE(Covered()) << "without the clerk";
    AddNpc(kClerk, kTown);
    EXPECT_FALSE(Covered());
}

TEST_F(Arrivals, AnotherMapIsCoveredUntilItsNpcsAreThereButTheSameMapAndABattleAreNot) {
    EnterTown();
    // A jump within the same map needs no cover.
    LoadMap(kTown, {40, 40});
    EXPECT_FALSE(Covered());

    // Pushed directly and followed by one step, to catch the cover at its very beginning.
    server.Push(SubEventCode::加载地图, {{1, kPlateau}, {2, Vector{20, 20}}});
    Step(1);
    EXPECT_TRUE(Covered()) << "from the push on";
    Step(3);
    EXPECT_TRUE(Covered()) << "without the villager";
    AddNpc(kVillager, kPlateau);
    EXPECT_FALSE(Covered());

    // During a battle even a change of map brings up no cover.
    StartBattle();
    LoadMap(kTown, {50, 50});
    EXPECT_FALSE(Covered());
    EndBattle();
}

TEST_F(Arrivals, ABattleThatResumesAfterAReconnectEndsTheWait) {
    EnterTown();
    LoadWorld();
    Enter();
    ASSERT_TRUE(Covered()) << "without the clerk";
    StartBattle();
    EXPECT_FALSE(Covered()) << "the battle hides the clerk, who would keep the battle covered";
    Step(1);
    EndBattle();
    // The wait ended with the battle, so the clerk's late arrival must not bring the cover back.
    AddNpc(kClerk, kTown);
    EXPECT_FALSE(Covered());
}

TEST_F(Arrivals, AnNpcThatNeverComesKeepsThePlayerOutForALimitedTime) {
    EnterTown();
    // The plateau's villager is listed but never added, so only the limit can end this wait. The
    // steps check one second before it and a tenth of a second after it.
    LoadMap(kPlateau, {20, 20});
    StepSeconds(ArrivalCover::kLongestCover - 1);
    EXPECT_TRUE(Covered());
    StepSeconds(1.1);
    EXPECT_FALSE(Covered());
}

}  // namespace
}  // namespace vesk::test
