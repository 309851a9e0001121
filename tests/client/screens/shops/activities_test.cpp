/*
 * Drives the activity list, its detail view and the notice of opened activities by pushing fake
 * server events, then reads back the screen's fields or the requests it sent. The fixture loads
 * the list screen once per test and fills the activity table with ids 1 and 2, so id 9 in a push
 * stands for an activity the client doesn't know. Each push carries the list, the score and the
 * claimed flags together, and every assertion about the screen depends on the latest push.
 */
#include "client/screens/shops/activities.h"

#include "client/screens/shops/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct ActivitiesTest : ScreenTest {
    ActivitiesTest() : ScreenTest({RegisterShops}) {
        tables.Add(
            ActivityObject{.Id = 1, .Name = "行侠仗义", .Icon = "文书", .Desc = "替百姓办事", .RewardString = "经验"});
        tables.Add(ActivityObject{.Id = 2, .Name = "神农百草园", .Icon = "灵芝"});
    }

    // Keys 1, 4 and 6 vary between tests. The schedule and opening texts are fixed, and the join
    // test reads them back through Tag1 and UnAvailableAlert.
    static Value Activity(uint8_t type, const std::string& name, bool available = true) {
        return ParameterTable{
            {1, type}, {2, std::string("全天")}, {4, available},          {5, std::string("20级开放")},
            {6, name}, {7, std::string("文书")}, {8, std::string("简介")}};
    }
    // The claimed flags take five consecutive keys, 81 to 85, so index k goes to key 81 + k. Key
    // 86 is the value the score test later reads as ActiveDayAmount.
    void PushList(List activities, uint8_t score, std::array<bool, 5> claimed = {}) {
        ParameterTable push{{1, std::move(activities)}, {2, score}, {86, int16_t{12}}};
        for (uint8_t k = 0; k < 5; ++k) push.Set(static_cast<uint8_t>(81 + k), claimed[k]);
        server.Push(SubEventCode{2700}, std::move(push));
    }
    std::vector<AwardCode> Statuses() const {
        return {screen.Rewards.Reward1Status, screen.Rewards.Reward2Status, screen.Rewards.Reward3Status,
                screen.Rewards.Reward4Status, screen.Rewards.Reward5Status};
    }

    // Members are initialised before the constructor body runs, so the screen is loaded before the
    // table rows are added. The names are looked up when a push arrives, which is why this order
    // works.
    视图_活动& screen = Load<视图_活动>();
};

TEST_F(ActivitiesTest, TheScoreUnlocksRewardsUpToTheFirstThresholdItMisses) {
    using enum AwardCode;
    struct Case {
        uint8_t score;
        std::array<bool, 5> claimed;
        std::vector<AwardCode> statuses;
        float progress;
    };
    // The score is checked before the claimed flag: 45 with the second reward marked as claimed
    // still gives 未满足, because the second threshold is 60. Progress is score / 150, so 30 gives
    // 0.2, and it isn't capped: 200 gives about 1.33.
    for (const Case& c : {
             Case{0, {true, true}, {未满足, 未满足, 未满足, 未满足, 未满足}, 0.0f},
             Case{30, {}, {可领取, 未满足, 未满足, 未满足, 未满足}, 0.2f},
             Case{30, {true}, {已领取, 未满足, 未满足, 未满足, 未满足}, 0.2f},
             Case{45, {false, true}, {可领取, 未满足, 未满足, 未满足, 未满足}, 0.3f},
             Case{200, {true, false, true}, {已领取, 可领取, 已领取, 可领取, 可领取}, 200.0f / 150.0f},
         }) {
        PushList({}, c.score, c.claimed);
        EXPECT_EQ(Statuses(), c.statuses) << int{c.score};
        EXPECT_FLOAT_EQ(screen.ActivityProgress, c.progress);
        EXPECT_EQ(screen.Rewards.Chests[0]->Claimable, c.statuses[0] == 可领取);
    }
    // These read what the last case left behind. A claimed chest shows 已领取, while one that is
    // claimable but unclaimed keeps showing its threshold.
    EXPECT_EQ(*screen.Rewards.Chests[0]->Tag, "已领取");
    EXPECT_EQ(*screen.Rewards.Chests[1]->Tag, "60活跃");
    EXPECT_EQ(screen.ActiveDayAmount, 12);
}

TEST_F(ActivitiesTest, JoiningAndClaimingAreSentWhateverTheStateAndTheListIsRebuilt) {
    OpenNode("其他", "活动界面");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2700})});
    PushList({Activity(1, "行侠仗义"), Activity(9, "未知活动", false)}, 10);
    // The second push must replace both rows of the first. With a score of 10 no reward is
    // unlocked and the one activity is unavailable, yet the clicks below must still send their
    // requests.
    PushList({Activity(2, "神农百草园", false)}, 10);
    ASSERT_EQ(screen.ItemList.size(), 1u);
    const auto& row = *screen.ItemList[0];
    EXPECT_FALSE(row.Available);
    EXPECT_EQ(*row.Tag1, "全天");
    EXPECT_EQ(*row.UnAvailableAlert, "20级开放");

    screen.ItemList[0]->ClickCommand.Execute();
    screen.Rewards.Reward5Click.Execute();
    // Chest indexes start at 0 but the request counts from 1, so Chests[1] sends 2, in the same
    // form as Reward5Click sends 5.
    screen.Rewards.Chests[1]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{2703}, {{1, uint8_t{2}}}),
                                       Request(OperationEventCode{2702}, {{1, uint8_t{5}}}),
                                       Request(OperationEventCode{2702}, {{1, uint8_t{2}}})}));
}

TEST_F(ActivitiesTest, TheDetailOpensForAKnownActivityAndAnUnknownOneIsToldTooNew) {
    // Activity 9 gets a row although the table lacks it. The lookup matters only when its detail
    // is asked for, and then a toast appears instead of the view.
    PushList({Activity(1, "行侠仗义"), Activity(9, "未知活动")}, 0);
    screen.ItemList[1]->ShowDetailCommand.Execute();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"客户端版本过低,无法查看"});

    screen.ItemList[0]->ShowDetailCommand.Execute();
    StepUntil([] { return 视图_活动详情::Instance && 视图_活动详情::Instance->IsVisible(); });
    EXPECT_EQ(*视图_活动详情::Instance->ItemName, "行侠仗义");
    EXPECT_EQ(*视图_活动详情::Instance->ItemDesc, "替百姓办事");
    EXPECT_EQ(*视图_活动详情::Instance->PropList, "经验");
}

TEST_F(ActivitiesTest, TheNoticeOfOpenedActivitiesLeavesOutThoseTheTableLacks) {
    // A push with nothing but unknown ids still opens the notice, with an empty list.
    server.Push(SubEventCode{4103}, {{1, List{uint8_t{9}}}});
    StepUntil([] { return 视图_获得活动提示::Instance && 视图_获得活动提示::Instance->IsVisible(); });
    EXPECT_TRUE(视图_获得活动提示::Instance->ViewModelList.empty());

    // The unknown id sits in the middle to show that it is skipped without ending the loop, and
    // that the rest keep the order of the push, not of the table.
    server.Push(SubEventCode{4103}, {{1, List{uint8_t{2}, uint8_t{9}, uint8_t{1}}}});
    Step(3);
    std::vector<std::string> names;
    for (const auto& row : 视图_获得活动提示::Instance->ViewModelList) names.push_back(row->ActivityName);
    EXPECT_EQ(names, (std::vector<std::string>{"神农百草园", "行侠仗义"}));
}

TEST_F(ActivitiesTest, ATutorialStepThatNamesAnActivityIsHandedItsRow) {
    *GuideManager::RelatedInfo = "神农百草园";
    // The push itself triggers the hand-over: when a row matches the name in RelatedInfo, that
    // text is cleared, so a later push can't match it again.
    PushList({Activity(1, "行侠仗义"), Activity(2, "神农百草园")}, 0);
    EXPECT_EQ(*GuideManager::RelatedInfo, "");
}

}  // namespace
}  // namespace vesk::test
