/*
 * Checks the main city page: its offline time, its story task and the two buttons that go with
 * them. A push sets the elapsed seconds and their cap, after which the page counts on by itself
 * with the stepped clock. Tasks arrive by pushes of their own.
 */
#include "client/screens/competitive/main_city.h"

#include "client/screens/competitive/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct MainCityTest : ScreenTest {
    MainCityTest() : ScreenTest({RegisterCompetitive}) {}

    void PushOffline(int32_t seconds, int32_t cap) { server.Push(SubEventCode{1142}, {{1, seconds}, {2, cap}}); }

    视图_主城& screen = Load<视图_主城>();
};

TEST_F(MainCityTest, TheOfflineTimeCountsUpToItsCap) {
    struct Case {
        int32_t seconds, cap;
        std::string now, later;
    };
    // 30000 seconds exceed the cap of 28800, so the display stands at 08:00:00 from the start. A
    // cap of 0 holds it at zero, and a full day reads 24:00:00 rather than wrapping round to zero.
    for (const Case& c : {Case{3600, 28800, "01:00:00", "01:00:01"}, Case{30000, 28800, "08:00:00", "08:00:00"},
                          Case{5, 0, "00:00:00", "00:00:00"}, Case{86399, 86400, "23:59:59", "24:00:00"}}) {
        SCOPED_TRACE(c.seconds);
        PushOffline(c.seconds, c.cap);
        EXPECT_EQ(*screen.OfflineTime, c.now);
        StepSeconds(1);
        EXPECT_EQ(*screen.OfflineTime, c.later);
    }
}

TEST_F(MainCityTest, TheCountUpGoesOnWhenThePageIsEnabledAgain) {
    PushOffline(10, 100);
    screen.SetEnabled(false);
    // Time spent disabled isn't made up: after three seconds off and one on, 10 becomes 11 and not
    // 14.
    StepSeconds(3);
    EXPECT_EQ(*screen.OfflineTime, "00:00:10");
    screen.SetEnabled(true);
    StepSeconds(1);
    EXPECT_EQ(*screen.OfflineTime, "00:00:11");
}

TEST_F(MainCityTest, OnlyTheStoryTaskIsShownAndItsButtonAsksForTheFirstDungeon) {
    OpenNode("地图", "主城");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{12})});
    server.Push(SubEventCode{3}, {{1, uint8_t{1}}, {3, std::string("剧情")}, {4, std::string("攻破黄巾大营")}});
    // The other task arrives last, so it would replace the story task's texts if the page took
    // every task.
    server.Push(SubEventCode{3}, {{1, uint8_t{2}}, {3, std::string("别的")}, {4, std::string("别的任务")}});
    EXPECT_EQ(*screen.Title, "剧情");
    EXPECT_EQ(*screen.Content, "攻破黄巾大营");

    screen.领取离线奖励.Execute();
    screen.剧情任务调用.Execute();
    const Requests sent = server.Take();
    // The reward was clicked first, so its request leads. The dungeon request is searched for,
    // which leaves room for others sent by the page change.
    EXPECT_EQ(sent.front(), Request(OperationEventCode{3141}));
    EXPECT_NE(std::ranges::find(sent, Request(OperationEventCode{3749}, {{1, uint8_t{1}}})), sent.end());
}

}  // namespace
}  // namespace vesk::test
