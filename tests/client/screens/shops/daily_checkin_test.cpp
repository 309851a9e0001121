/*
 * Checks the daily check-in screen: the request it makes on show, the rows it builds from push
 * 3105, and what a click on a day sends. The status number of a day decides its tag, its seal, its
 * highlight and which request goes out, so the tests feed all four values, 0 to 3.
 */
#include "client/screens/shops/daily_checkin.h"

#include "client/screens/shops/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct DailyCheckinTest : ScreenTest {
    DailyCheckinTest() : ScreenTest({RegisterShops}) { tables.Add(PropObject{.Id = 7, .Icon = "药瓶"}); }

    // The item defaults to 7, the one prop the fixture adds, so a test has to pass another id to
    // get an unknown reward.
    static Value Day(uint8_t day, uint8_t status, int16_t item = 7) {
        return ParameterTable{{1, day}, {2, status}, {3, item}, {4, 20}};
    }
    void PushDays(List days) { server.Push(SubEventCode{3105}, {{1, days}, {2, uint8_t{6}}}); }

    视图_每日签到& screen = Load<视图_每日签到>();
};

TEST_F(DailyCheckinTest, AsksOnShowAndSendsOnlyForDaysThatAreOpen) {
    OpenNode("其他", "每日签到");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3105})});

    // Every row is clicked, but just two answer: day 2 with status 3 sends 3107 and day 3 with
    // status 1 sends 3106. Days with status 2 or 0 send nothing.
    PushDays({Day(1, 2), Day(2, 3), Day(3, 1), Day(4, 0)});
    for (const auto& row : screen.ViewModelList) row->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3107}, {{1, uint8_t{2}}}),
                                       Request(OperationEventCode{3106}, {{1, uint8_t{3}}})}));
}

TEST_F(DailyCheckinTest, APushReplacesTheDaysAndSkipsAnUnknownReward) {
    PushDays({Day(1, 1), Day(2, 0)});
    // Day 3 rewards item 99, which the table lacks, so its row is dropped. Day 4 alone remains,
    // which also shows that days 1 and 2 of the first push are gone.
    PushDays({Day(3, 1, /*item=*/99), Day(4, 0)});
    ASSERT_EQ(screen.ViewModelList.size(), 1u);
    EXPECT_EQ(screen.ViewModelList[0]->Day, 4);
    EXPECT_EQ(screen.ViewModelList[0]->Sprite, "药瓶");
    EXPECT_EQ(screen.ViewModelList[0]->Amount, 20);
    EXPECT_EQ(screen.CheckinAmount, 6);
}

TEST_F(DailyCheckinTest, EachStatusGivesItsTagAndSeal) {
    struct Shown {
        bool highlighted;
        std::string tag, stamp;
        // The defaulted comparison lets the four rows be checked as one vector.
        bool operator==(const Shown&) const = default;
    };
    PushDays({Day(1, 0), Day(2, 1), Day(3, 2), Day(4, 3)});
    std::vector<Shown> shown;
    for (const auto& row : screen.ViewModelList) shown.push_back({row->Highlighted, row->Tag, row->Stamp});
    // Rows follow the statuses 0 to 3. Status 1 alone is highlighted, status 2 has a seal and no
    // tag, and status 3 has a tag without the highlight.
    EXPECT_EQ(shown,
              (std::vector<Shown>{{false, "", ""}, {true, "签到", ""}, {false, "", "已签"}, {false, "补签", ""}}));
    EXPECT_EQ(*screen.ViewModelList[3]->Heading, "第4天");
}

}  // namespace
}  // namespace vesk::test
