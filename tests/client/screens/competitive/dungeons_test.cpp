/*
 * Checks the dungeon list and the detail page that it leads to. A click on a list entry records
 * the choice in a static id, and the detail page builds its own requests from that id and the
 * chosen difficulty. Pushes 3765 and 3766 fill the list and the detail.
 */
#include "client/screens/competitive/dungeons.h"

#include "client/screens/competitive/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct DungeonsTest : ScreenTest {
    DungeonsTest() : ScreenTest({RegisterCompetitive}) {
        tables.Add(ModelObject{.Id = 5, .Name = "黄巾渠帅"});
        // The choice is static and outlives the fixture. Without this reset, a dungeon clicked in
        // one test would still be chosen in the next, and the test without a choice would depend
        // on the run order.
        竖版_副本列表::SelectedVmId = 0;
    }

    // The result of Find is dereferenced at once, so ask only for ids that the list holds.
    ActivityItem& Entry(uint8_t id) const {
        return *list.ActivityList.Find([&](const ActivityItem& item) { return item.ActivityId == id; });
    }

    竖版_副本列表& list = Load<竖版_副本列表>();
    竖版_副本详情& detail = Load<竖版_副本详情>();
};

TEST_F(DungeonsTest, TheListTagsAndTintsTheEntriesItNames) {
    // Entry 5 isn't named here and must keep the enabled tint. Id 9 has no entry, which costs one
    // logged error and no more.
    server.Push(SubEventCode{3765},
                {{1, List{ParameterTable{{1, uint8_t{2}}, {4, false}, {6, std::string("药材")}},
                          ParameterTable{{1, uint8_t{4}}, {4, true}}, ParameterTable{{1, uint8_t{9}}, {4, true}}}}});
    EXPECT_EQ(*Entry(2).Tag, "药材");
    EXPECT_EQ(*Entry(2).HeroImage, *list.DisableColor);
    EXPECT_EQ(*Entry(4).HeroImage, *list.EnableColor);
    EXPECT_EQ(*Entry(5).HeroImage, *list.EnableColor);
    EXPECT_EQ(log.TakeErrors("未找到副本活动:9"), 1u);

    server.Take();
    // A closed dungeon is still asked for; every chest is sent whatever it shows.
    Entry(2).ClickCommand.Execute();
    list.Rewards.Reward1Click.Execute();
    list.Rewards.Reward5Click.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3749}, {{1, uint8_t{2}}}),
                                       Request(OperationEventCode{2702}, {{1, uint8_t{1}}}),
                                       Request(OperationEventCode{2702}, {{1, uint8_t{5}}})}));
    EXPECT_EQ(*list.Rewards.Reward1Status, AwardCode::未满足);
}

TEST_F(DungeonsTest, TheDifficultyIsResetEachTimeTheDetailShows) {
    Entry(4).ClickCommand.Execute();
    OpenNode("地图", "副本详情");
    // Difficulty 2 goes out with the fast request 2708. Leaving for the list and coming back puts
    // it at 0, which is what 3750 then carries.
    detail.ClickHard2.Execute();
    detail.ClickFastCommand.Execute();
    OpenNode("地图", "副本");
    OpenNode("地图", "副本详情");
    detail.ClickCommand.Execute();
    // Both requests are searched for rather than compared as a whole list, so requests caused by
    // the page changes don't matter here.
    const Requests sent = server.Take();
    EXPECT_NE(std::ranges::find(sent, Request(OperationEventCode{2708}, {{1, uint8_t{4}}, {2, uint8_t{2}}})),
              sent.end());
    EXPECT_NE(std::ranges::find(sent, Request(OperationEventCode{3750}, {{1, uint8_t{4}}, {2, uint8_t{0}}})),
              sent.end());
}

TEST_F(DungeonsTest, WithoutAChoiceTheDetailSendsNothingAndLeadsBackToTheList) {
    OpenNode("地图", "副本详情");
    server.Take();
    detail.ClickCommand.Execute();
    detail.ClickFastCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{});
    // One error covers the opening and both clicks together, so the message isn't repeated for
    // each refused command.
    EXPECT_EQ(log.TakeErrors("你未选择任何副本"), 1u);
    // The way back to the list is checked after half a second of steps, not straight after the
    // clicks.
    StepSeconds(0.5);
    EXPECT_TRUE(list.IsVisible());
}

TEST_F(DungeonsTest, TheDetailTakesEveryKeyAndTheModelOnlyWhenItHasARow) {
    server.Push(SubEventCode{3766}, {{1, std::string("黄巾之乱")},
                                     {3, int16_t{5}},
                                     {4, std::string("张角")},
                                     {11, true},
                                     {13, true},
                                     {14, std::string("剧情")},
                                     {15, std::string("银币")}});
    EXPECT_EQ(*detail.ModelName, "黄巾渠帅");
    EXPECT_TRUE(detail.ShowFast);
    // This push leaves out most keys. Flags fall back to false and tags to empty text, while the
    // model name stays as it was because id 77 has no row.
    server.Push(SubEventCode{3766}, {{1, std::string("百草园")}, {3, int16_t{77}}});
    EXPECT_EQ(*detail.ActivityName, "百草园");
    EXPECT_EQ(*detail.ModelName, "黄巾渠帅");
    EXPECT_FALSE(detail.ShowFast);
    EXPECT_FALSE(detail.ShowHard1);
    EXPECT_EQ(*detail.Tag1, "");
    EXPECT_EQ(*detail.Tag2, "");
}

}  // namespace
}  // namespace vesk::test
