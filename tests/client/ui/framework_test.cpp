/*
 * Registers a small table of sample screens and opens them by server push, by graph node or
 * directly, to check what becomes visible, in which order and with what sound. Two of the samples
 * record their hooks, which lets a test compare a whole sequence of calls. Requests are followed
 * by steps where the outcome needs frames. The later tests add a ready world, battle messages and
 * the dock, which follows the HUD.
 */
#include "client/net/session_news.h"
#include "client/ui/framework/battle_state.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/screen.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "tests/support/screens/screen_test.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records its hooks in call order, so a hook that is called twice or too early shows up in the
// comparison.
struct 视图_甲 : BaseViewModel<视图_甲> {
    std::vector<std::string> hooks;

    void OnStart() override { hooks.push_back("start"); }
    void OnShowStart() override { hooks.push_back("show"); }
    void OnHideStart() override { hooks.push_back("hide"); }
    void AfterBattle() override { hooks.push_back("after battle"); }
};
struct 视图_乙 : BaseViewModel<视图_乙> {};
struct 视图_丙 : BaseViewModel<视图_丙> {};
struct 视图_抽屉 : BaseViewModel<视图_抽屉> {};
struct 视图_边栏 : BaseViewModel<视图_边栏> {};
struct 视图_HUD : BaseViewModel<视图_HUD> {};
struct 视图_横幅 : BaseViewModel<视图_横幅> {};
struct 视图_战报 : BaseViewModel<视图_战报> {
    std::vector<std::string> hooks;

    void OnShowStart() override { hooks.push_back("show"); }
    void OnHideStart() override { hooks.push_back("hide"); }
};

// Bases are built in the order listed, so the Component part already exists when it is handed to
// WorldLoader. The world counts as ready from the start.
struct ReadyWorld : Component, WorldLoader {
    ReadyWorld() : WorldLoader(this) { Ready = true; }
};

void RegisterSamples() {
    Screens::Add<视图_甲>({.node = {"其他", "甲"}});
    // The unknown view stands between two known ones, to show that loading stops there and does
    // not skip ahead to 甲.
    Screens::Node("武将", "乙").show = {{"用户界面", "乙"}, {"用户界面", "不存在"}, {"用户界面", "甲"}};
    Screens::Add<视图_乙>({});
    Screens::Add<视图_丙>({.node = {"角色", "丙"}});
    Screens::Add<视图_抽屉>({});
    Screens::Add<视图_边栏>({.node = {"Dock", "非战斗边栏"}});
    Screens::Node("Dock", "空节点");
    Screens::Node("Dock", "战斗边栏");
    Screens::Add<视图_HUD>({.companions = [](SceneObject& object) { object.Add<UiListener>(); }});
    // Made together with the world stage, unlike 视图_战报, which also asks to start visible but
    // belongs to no stage.
    Screens::Add<视图_横幅>({.layer = ViewLayer::Hud, .with = {Stage::World}, .starts_visible = true});
    Screens::Add<视图_战报>({.starts_visible = true});
}

template <class T>
bool Shown() {
    // A view that was never made counts as not shown, so callers need not check for the instance.
    return T::Instance && T::Instance->View->IsVisible();
}

struct FrameworkTest : test::ScreenTest {
    FrameworkTest() : ScreenTest({RegisterSamples}) {}
};

TEST_F(FrameworkTest, TwoRequestsInAFrameMakeOneViewWhichStartsBeforeItShows) {
    const size_t views = Views::All().size();
    // The push and the direct request both come before the first step, while the view does not
    // exist yet.
    server.Push(SubEventCode::Ui_打开视图, {{1, "用户界面"}, {2, "甲"}});
    OpenNode("其他", "甲");
    Step(3);
    EXPECT_EQ(Views::All().size(), views + 1);
    EXPECT_THAT(视图_甲::Instance->hooks, ElementsAre("start", "show"));
    EXPECT_EQ(Sources::Find("视图_甲"), 视图_甲::Instance.Get());
}

TEST_F(FrameworkTest, OnlyAViewThatItsSceneMakesStartsVisible) {
    EXPECT_TRUE(Shown<视图_横幅>());
    // starts_visible is set for this view too, but it is loaded on request and so stays hidden
    // until Show.
    视图_战报& asked_for = Load<视图_战报>();
    EXPECT_FALSE(asked_for.View->IsVisible());
    asked_for.View->Show(true);
    EXPECT_TRUE(asked_for.View->IsVisible());
    EXPECT_THAT(asked_for.hooks, ElementsAre("show"));
}

TEST_F(FrameworkTest, TheServerCanOpenOnlyViewsOfTheTable) {
    const size_t objects = Scene::ObjectCount();
    // Neither a graph name that looks like a path nor an unknown node of a known graph may create
    // an object, even after several frames.
    server.Push(SubEventCode::Ui_打开视图, {{1, "../.."}, {2, "甲"}});
    server.Push(EventCode::OpenUiNode, {{1, "其他"}, {2, "不存在"}});
    Step(5);
    EXPECT_EQ(Scene::ObjectCount(), objects);
}

TEST_F(FrameworkTest, ANodeIsEnteredWithTheViewsBeforeTheFirstThatFails) {
    OpenNode("武将", "乙");
    EXPECT_TRUE(视图_乙::Instance->IsVisible());
    EXPECT_FALSE(视图_甲::Instance);
}

TEST_F(FrameworkTest, OnlyTheDockLeavesOtherGraphsOpen) {
    OpenNode("其他", "甲");
    OpenNode("Dock", "非战斗边栏");
    EXPECT_TRUE(视图_甲::Instance->IsVisible());

    // Going to a node outside the dock sends the dock back to its default node. 甲 was open all
    // along, so its hooks hold a single "show" before the closing "hide".
    GraphNodeLoader::LoadNode("其他", "甲");
    EXPECT_TRUE(Graphs::Find("Dock")->IsAt("default"));
    server.Push(SubEventCode::界面_关闭全部);
    EXPECT_THAT(视图_甲::Instance->hooks, ElementsAre("start", "show", "hide"));
}

TEST_F(FrameworkTest, BackLeavesAScreenForTheOneThatOpenedItEvenInAnotherGraphOrInNone) {
    // The result is taken before the steps, which give the screens time to change.
    const auto back = [&] {
        const bool used = Views::Back();
        Step(3);
        return used;
    };
    OpenNode("其他", "甲");
    OpenNode("角色", "丙");
    EXPECT_FALSE(Shown<视图_甲>());
    EXPECT_TRUE(back());
    EXPECT_TRUE(Graphs::Find("其他")->IsAt("甲"));
    EXPECT_FALSE(Shown<视图_丙>());
    // 甲 was opened from nothing, so this step back closes it and the next one finds nothing to do.
    EXPECT_TRUE(back());
    EXPECT_FALSE(Shown<视图_甲>());
    EXPECT_FALSE(back());

    // The drawer belongs to no graph. It is hidden after 丙 opens, yet stepping back from 丙 shows
    // it again, and one more step closes it.
    UiView& drawer = *Load<视图_抽屉>().View;
    drawer.Show(true);
    OpenNode("角色", "丙");
    drawer.Hide(true);
    EXPECT_TRUE(back());
    EXPECT_TRUE(drawer.IsVisible());
    EXPECT_TRUE(back());
    EXPECT_FALSE(back());

    // The history keeps repeated visits: from 甲, 丙, 甲 the way back leads to 丙, then to the first
    // 甲, then to nothing.
    OpenNode("其他", "甲");
    OpenNode("角色", "丙");
    OpenNode("其他", "甲");
    for (const bool to_丙 : {true, false}) {
        EXPECT_TRUE(back());
        EXPECT_EQ(Shown<视图_丙>(), to_丙);
        EXPECT_EQ(Shown<视图_甲>(), !to_丙);
    }
    EXPECT_TRUE(back());
    EXPECT_FALSE(Shown<视图_甲>());
}

TEST_F(FrameworkTest, ThePageSoundNeedsAReadyWorldAndOnlyLoadNodeHeedsTheEffectsSwitch) {
    // This opening comes before the world is ready, and the one below comes with the effects
    // switched off, so neither makes a sound.
    OpenNode("其他", "甲");
    Spawn<ReadyWorld>();
    Preferences::SetInt("EnableEffect", 0);
    OpenNode("武将", "乙");
    EXPECT_THAT(sound.played, IsEmpty());

    // The switch is still at 0, yet each of these two ways of loading plays the sound once.
    GraphNodeLoader::LoadNodeNoReset("其他", "甲");
    GameManager::Run(GraphNodeLoader::LoadNodeByNameAsync("其他", "甲"));
    Step(3);
    EXPECT_THAT(sound.played, ElementsAre("音效/打开页面", "音效/打开页面"));
}

TEST_F(FrameworkTest, OnlyAScreenThatWasVisibleAtTheStartComesBackAfterABattle) {
    // The first battle starts with the screen hidden, so showing it meanwhile brings no "after
    // battle". The second starts with it visible, so the hook runs although the screen was hidden
    // before the end.
    视图_甲& screen = Load<视图_甲>();
    BattleStartMessage::Trigger();
    screen.View->Show();
    BattleEndMessage::Trigger();
    BattleStartMessage::Trigger();
    screen.View->Hide();
    BattleEndMessage::Trigger();
    EXPECT_THAT(screen.hooks, ElementsAre("start", "show", "hide", "after battle"));
}

TEST_F(FrameworkTest, TheDockFollowsTheHud) {
    Spawn<ReadyWorld>();
    UiView& hud = *Load<视图_HUD>().View;
    const auto dock_after = [&](bool shown, bool in_battle) {
        // The battle flag is set before the HUD changes, because the dock's choice depends on
        // both.
        BattleState::IsBattleActive = in_battle;
        shown ? hud.Show() : hud.Hide();
        Step(4);
        return Graphs::Find("Dock")->ActiveNode()->name;
    };
    EXPECT_EQ(dock_after(true, false), "非战斗边栏");
    EXPECT_EQ(dock_after(false, false), "空节点");
    EXPECT_EQ(dock_after(true, true), "战斗边栏");
    // Hiding the HUD empties the dock only outside a battle.
    EXPECT_EQ(dock_after(false, true), "战斗边栏");
}

}  // namespace
}  // namespace vesk
