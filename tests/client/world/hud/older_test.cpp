/*
 * Exercises the older HUD view models together with the named "GamePanel" views they steer. Each
 * test spawns the view under a fixed name, spawns the view model, steps once, and then fires
 * static messages such as a battle starting. Results are read from the view's visibility, the view
 * model's properties and the requests that reached the server.
 */
#include "client/world/hero/hero_manager.h"
#include "client/world/hud/older/hero_panels.h"
#include "client/world/hud/older/mini_task_panel.h"
#include "client/world/hud/older/worker_bar.h"
#include "tests/support/client/client_test.h"

namespace vesk::test {
namespace {

struct OlderPanelsTest : ClientTest {
    UiView& AddView(std::string name) { return Spawn<UiView>(ViewId{"GamePanel", std::move(name)}, ViewOptions()); }
};

TEST_F(OlderPanelsTest, TheWorkerReportsOnceUnlessABattleBreaksIn) {
    UiView& view = AddView("worker progress bar");
    WorkerViewModel& worker = Spawn<WorkerViewModel>();
    Step();
    const Requests done{Request(OperationCode{15})};

    WorkerStartMessage::Trigger("伐木");
    StepSeconds(0.5);
    // This start arrives while the first is still running. It takes over the name, and the two
    // together end in a single report.
    WorkerStartMessage::Trigger("采矿");
    StepSeconds(2.5);
    EXPECT_TRUE(view.IsVisible() && worker.Seconds == 1 && worker.WorkerName == "采矿");
    StepSeconds(1);
    EXPECT_FALSE(view.IsVisible());
    EXPECT_EQ(server.Take(), done);

    WorkerStartMessage::Trigger("采矿");
    // Hiding the view ends the work early, and the report is out within half a second.
    view.Hide();
    StepSeconds(0.5);
    EXPECT_EQ(server.Take(), done);
    // The check for no requests further down also covers these 4 seconds, so the early report must
    // not be followed by a second one when the time runs out.
    StepSeconds(4);

    WorkerStartMessage::Trigger("采矿");
    // A battle hides the bar as well, but this way of ending sends no report.
    BattleStartMessage::Trigger();
    StepSeconds(4);
    EXPECT_FALSE(view.IsVisible());
    EXPECT_EQ(server.Take(), Requests{});

    // Switched off and on again, it still hears its view being hidden.
    worker.SetEnabled(false);
    worker.SetEnabled(true);
    WorkerStartMessage::Trigger("采矿");
    view.Hide();
    StepSeconds(0.5);
    EXPECT_EQ(server.Take(), done);
}

TEST_F(OlderPanelsTest, TheWayFindingSignLeavesOnArrivalOrForABattle) {
    UiView& view = AddView("path finding");
    Spawn<PathFindingViewModel>();
    Step();
    for (const auto trigger : {HeroPathReachedEvent::Trigger, BattleStartMessage::Trigger}) {
        // Shown afresh for each trigger, since the previous round left the view hidden.
        view.Show();
        trigger();
        EXPECT_FALSE(view.IsVisible());
    }
}

TEST_F(OlderPanelsTest, TheMiniTaskPanelTogglesItsViewAndBindsByName) {
    AddView("mini task panel");
    TaskBarViewModel& panel = Spawn<TaskBarViewModel>();
    Spawn<PlayerHudViewModel>();
    Spawn<AnimalHudViewModel>();
    Step();
    // The view models are looked up by these exact strings, so renaming one breaks whatever binds
    // to it by name.
    for (const char* name : {"TaskBarViewModel", "PlayerHudViewModel", "AnimalHudViewModel"})
        EXPECT_TRUE(Sources::Find(name)) << name;

    for (const char* caption : {"隐\n藏", "显\n示"}) {
        panel.ToggleCommand.Execute();
        StepSeconds(0.5);
        EXPECT_EQ(panel.ButtonName, caption);
    }
    // The battle switches the canvas off and its end switches it back on, without a toggle in
    // between.
    BattleStartMessage::Trigger();
    EXPECT_FALSE(*panel.Canvas.Active);
    BattleEndMessage::Trigger();
    EXPECT_TRUE(*panel.Canvas.Active);
}

}  // namespace
}  // namespace vesk::test
