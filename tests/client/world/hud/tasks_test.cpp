/*
 * Checks the task bar, its tracking assist and the progress bar by pushing server events and
 * reading rows, toasts and requests. The rows are ordered by wall-clock time, which the fixture
 * replaces with a value the tests move by hand, while assists and progress advance with the
 * stepped frames. Take() empties the list of requests, so each check covers what was sent since
 * the one before.
 */
#include "client/world/hero/player_input.h"
#include "client/world/hud/task_bar.h"
#include "client/world/hud/task_progress.h"
#include "foundation/time/wall_clock.h"
#include "tests/client/world/hud/hud_test.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct TasksTest : HudTest {
    void Add(uint8_t id, const std::string& title, bool can_drop = false) {
        // The title travels under keys 3 and 6, which lets a test tell the shown title from the
        // activity name after an update.
        server.Push(SubEventCode{3}, {{1, id}, {2, uint8_t{0}}, {3, title}, {4, "…"}, {5, can_drop}, {6, title}});
    }
    /// The selected row has a star.
    std::string Titles() const {
        std::string titles;
        for (const auto& row : bar.ItemList) titles += *row->Title + (row->Selected ? "*" : "");
        return titles;
    }
    static void TapGround() { PlayerInputController::OnClickGroundAction.Raise(Vec3(1), {}); }
    void StartBar(uint8_t seconds) { server.Push(SubEventCode{2101}, {{1, seconds}, {2, "采药"}}); }

    DateTime now{2025, 1, 1};
    // Reads now through the fixture at each call, so now is declared first and adding to it shifts
    // the time at once.
    ScopedWallClock clock{[this] { return now; }};
    视图_任务栏& bar = *视图_任务栏::Instance;
    视图_任务进度条& progress = *视图_任务进度条::Instance;
    const Requests finished{Request(OperationEventCode{2103})};
    const Requests terminated{Request(OperationEventCode{2102})};
};

TEST_F(TasksTest, TheLatestTaskLeadsAndEqualTimesKeepTheirOrder) {
    Add(1, "甲");
    Add(2, "乙", /*can_drop=*/true);
    Add(3, "丙");
    EXPECT_EQ(Titles(), "甲乙丙*");

    // A second push for id 2 moves its row to the front, selects it and changes the title to 丁,
    // yet CanDrop and ActivityName keep the values of the first push. The list also scrolls from 0
    // back to 1.
    now += 1s;
    bar.ScrollRect.Position = 0;
    Add(2, "丁");
    Step();
    EXPECT_EQ(Titles(), "丁*甲丙");
    EXPECT_TRUE(bar.ItemList[0]->CanDrop && bar.ItemList[0]->ActivityName == "乙");
    EXPECT_EQ(*bar.ScrollRect.Position, 1);

    now += 1s;
    bar.ItemList[2]->ClickCommand.Execute();
    // The click has already moved 丙 to the front, so index 1 is now 丁 with id 2. Dropping sends a
    // request but leaves the row in place.
    bar.ItemList[1]->DropCommand.Execute();
    EXPECT_EQ(Titles(), "丙*丁甲");
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{2703}, {{1, uint8_t{3}}}),
                                       Request(OperationEventCode{3405}, {{1, uint8_t{2}}})}));

    log.AllowErrors();
    // The id has to arrive as an int: the byte 1 removes nothing, and 256 + 2 is not cut down to
    // 2. The int 3 removes 丙, while TrackingId stays 3.
    server.Push(SubEventCode{4}, {{1, uint8_t{1}}});
    server.Push(SubEventCode{4}, {{1, 256 + 2}});
    server.Push(SubEventCode{4}, {{1, 3}});
    EXPECT_EQ(Titles(), "丁甲");
    EXPECT_EQ(*视图_任务栏::TrackingId, 3);
}

TEST_F(TasksTest, AGroundTapOutsideBattleStopsTheTrackingAndItsAssist) {
    Add(14, "长坂坡");
    bar.ItemList[0]->ClickCommand.Execute();
    StepSeconds(5.5);
    // One request comes from the click itself and one from the assist within the 5.5 seconds.
    EXPECT_EQ(server.Take(), Requests(2, Request(OperationEventCode{2703}, {{1, uint8_t{14}}})));
    EXPECT_THAT(TakeToasts(), ElementsAre("长坂坡自动点击辅助中"));

    // During a battle the tap sends nothing, and the assist is silent too.
    BattleState::IsBattleActive = true;
    TapGround();
    StepSeconds(5.5);
    EXPECT_EQ(server.Take(), Requests{});

    BattleState::IsBattleActive = false;
    // The first tap ends the tracking, so the second has nothing left to stop and request 4 goes
    // out once.
    TapGround();
    TapGround();
    StepSeconds(5.5);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{4})});
}

TEST_F(TasksTest, TheGuideUnfoldsTheBarAndPointsAtItsRow) {
    Add(1, "主线");
    Add(2, "日常");
    OpenNode("Dock", "非战斗边栏");
    bar.Fold.Execute();
    StepUntil([&] { return bar.ShowLeft && !bar.ShowRight; });

    server.Push(SubEventCode::新手指引, {{1, int16_t{5}}, {3, "点这里"}, {6, "任务栏"}, {8, "日常"}});
    StepSeconds(1);
    EXPECT_TRUE(bar.ShowRight && !bar.ShowLeft);
    // The guide names 日常, which is row 1 as both tasks were added at the same time. Clicking row
    // 0's target must not confirm the guide.
    bar.ItemList[0]->Target.Click.Execute();
    EXPECT_EQ(server.Take(), Requests{});
    bar.ItemList[1]->Target.Click.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode::新手指引_我知道了, {{1, int16_t{5}}})});
}

TEST_F(TasksTest, AProgressBarReportsOnceHowItEnded) {
    int stops = 0;
    视图_任务进度条::OnTaskStop.Listen(&bar, [&] { ++stops; });

    // Zero seconds finishes at once, without a step.
    StartBar(0);
    EXPECT_EQ(server.Take(), finished);

    StartBar(3);
    Step(50);
    // Starting again while the bar runs leads to one finish, not two. It is sent on the step that
    // takes TaskProgress to 1.01, just past 1.
    StartBar(3);
    Step(100);
    EXPECT_EQ(server.Take(), Requests{});
    Step();
    EXPECT_NEAR(progress.TaskProgress, 1.01, 0.001);
    EXPECT_EQ(server.Take(), finished);
    // A bar that runs out does not raise OnTaskStop; the stop pushed by the server below does.
    EXPECT_EQ(stops, 0);

    StartBar(1);
    Step(32);  // it would end while it fades
    server.Push(SubEventCode{2102});
    StepSeconds(2);
    EXPECT_EQ(server.Take(), terminated);
    EXPECT_EQ(stops, 1);
}

TEST_F(TasksTest, AProgressBarNeedsItsTimeAndItsName) {
    // Each push lacks one of the two keys. Each logs its own error and the bar stays hidden.
    server.Push(SubEventCode{2101}, {{2, "采药"}});
    server.Push(SubEventCode{2101}, {{1, uint8_t{1}}});
    EXPECT_EQ(log.TakeErrors("second error"), 1u);
    EXPECT_EQ(log.TakeErrors("taskName error"), 1u);
    EXPECT_FALSE(progress.IsVisible());
}

}  // namespace
}  // namespace vesk::test
