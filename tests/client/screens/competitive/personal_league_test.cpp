/*
 * Drives the personal league screen from both sides: commands and navigation produce requests that
 * server.Take() hands over, and server.Push() feeds the page data that the bound fields then show.
 * The screen keeps the matching state and the countdown, so the order of pushes, commands and
 * one-second steps decides each result.
 */
#include "client/screens/competitive/personal_league.h"

#include "client/screens/competitive/register.h"
#include "shared/meta/rows/activities.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

// Not in the world, so that the screen starts once the league's activity is in the table.
struct PersonalLeagueTest : ScreenTest {
    PersonalLeagueTest() : ScreenTest({RegisterCompetitive}, Stage::Creation) {}

    // Members initialise in declaration order after the base, so this must stay above screen for
    // the row to exist when Load runs.
    bool filled = [this] {
        tables.Add(ActivityObject{.Id = 10, .Name = "个人联赛"});
        return true;
    }();
    视图_个人联赛& screen = Load<视图_个人联赛>();
};

const auto kMenu = [](uint8_t code) { return Request(OperationEventCode{3404}, {{1, uint8_t{10}}, {2, code}}); };

TEST_F(PersonalLeagueTest, MatchingAsksUntilThePageSaysSoAndHidingStopsIt) {
    OpenNode("联赛", "个人联赛");
    screen.MatchCommand.Execute();
    screen.MatchCommand.Execute();  // the page has not said that matching is on
    EXPECT_EQ(server.Take(), (Requests{kMenu(104), kMenu(102), kMenu(102)}));
    // Key 4 turns matching on, and the same MatchCommand now sends 103 instead of 102.
    server.Push(SubEventCode{3430}, {{4, true}});
    screen.MatchCommand.Execute();
    screen.CancelCommand.Execute();
    // Leaving the page while matching sends the third 103.
    OpenNode("联赛", "default");
    EXPECT_EQ(server.Take(), (Requests{kMenu(103), kMenu(103), kMenu(103)}));
}

TEST_F(PersonalLeagueTest, ThePageSetsTheCountdownWhichRunsOutToNotStarted) {
    server.Push(SubEventCode{3430}, {{1, uint8_t{2}},
                                     {2, int16_t{3}},
                                     {3, DateTime(2021, 3, 5, 20, 0, 0)},
                                     {5, uint8_t{7}},
                                     {6, int16_t{1200}},
                                     {7, List{ParameterTable{{1, uint8_t{1}}, {2, "甘宁"}, {3, int16_t{1500}}}}}});
    EXPECT_EQ(screen.EndDate, "2021年03月05日20:00:00");
    EXPECT_EQ(screen.Score, 1200);
    ASSERT_EQ(screen.RankItemList.size(), 1u);
    EXPECT_EQ(screen.RankItemList[0]->Score, 1500);
    std::vector<std::string> shown;
    // From 3 seconds, zero is shown for one step before the text replaces it and stays.
    for (int i = 0; i < 5; ++i) {
        StepSeconds(1);
        shown.push_back(screen.RemainString);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:02", "00:00:01", "00:00:00", "未开始", "未开始"}));
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(视图_个人联赛::RemainText(3725), "01:02:05");
}

}  // namespace
}  // namespace vesk::test
