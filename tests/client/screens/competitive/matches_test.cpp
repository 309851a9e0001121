/*
 * Covers the ladder and the ranked match, two screens that list opponents and send requests for
 * battles. The ladder tests deal with tier names, the shift between region numbers and screen
 * indexes, the row limit and the random wait before matching. The ranked match tests deal with
 * pages that lack some counts and with finding the player's own row.
 */
#include "client/screens/competitive/ladder.h"
#include "client/screens/competitive/ranked_match.h"
#include "client/screens/competitive/register.h"
#include "engine/core/random.h"
#include "tests/support/log_capture.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct LadderTest : ScreenTest {
    LadderTest() : ScreenTest({RegisterCompetitive}) {}

    static ParameterTable Line(int32_t rank, uint8_t tier, std::string name = "甘宁") {
        return {{0, rank}, {2, std::move(name)}, {4, tier}, {5, "一区"}, {7, int32_t{1500}}};
    }
    void PushRegion(uint8_t shown, uint8_t own, List lines = {}) {
        server.Push(SubEventCode{6203}, {{1, std::move(lines)}, {2, shown}, {3, own}});
    }

    视图_天梯赛& screen = Load<视图_天梯赛>();
};

TEST_F(LadderTest, TheTopThreeOfTheTopTierAreCrownedButTheOwnLineNamesItsTier) {
    // Ranks 1 and 3 of tier 4 get the crowned name, while rank 4 gets the plain tier name 钻石. Rank
    // 1 of tier 3 isn't crowned either, and tier 9, which has no name, is shown as its number.
    PushRegion(1, 1, {Line(1, 4), Line(3, 4), Line(4, 4), Line(1, 3), Line(1, 9)});
    std::vector<std::string> steps;
    for (const auto& row : screen.RankList) steps.push_back(row->StepName);
    EXPECT_EQ(steps, (std::vector<std::string>{"无敌爸爸", "无敌爸爸", "钻石", "黄金", "9"}));

    // The same rank and tier would be crowned in the list; the own line keeps 钻石.
    server.Push(SubEventCode{6202}, Line(1, 4, "云中客"));
    EXPECT_EQ((*screen.MyRank)->StepName, "钻石");
    EXPECT_EQ((*screen.MyRank)->PlayerName, "云中客");
    EXPECT_EQ((*screen.MyRank)->Score, 1500);
}

TEST_F(LadderTest, RegionsCountFromOneOnTheWireAndOnlyAnotherRegionIsAskedFor) {
    // Region 3 on the wire becomes index 2 on the screen, and the own region 1 becomes index 0.
    PushRegion(3, 1);
    EXPECT_EQ(screen.SelectedRegionId, 2);
    EXPECT_EQ(screen.MyRegionId, 0);
    EXPECT_FALSE(screen.IsSameRegion);

    screen.OnRegionChanged.Execute(int32_t{2});  // the region shown: nothing to ask
    EXPECT_FALSE(screen.IsSameRegion);
    screen.OnRegionChanged.Execute(int32_t{0});
    // The flag follows the choice at once, before an answer arrives. Index 0 goes out as region 1.
    EXPECT_TRUE(screen.IsSameRegion);
    PushRegion(1, 1);
    screen.返回我的赛区.Execute();  // shown already, and asked all the same
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{6204}, {{1, uint8_t{1}}}),
                                       Request(OperationEventCode{6204}, {{1, uint8_t{1}}})}));

    PushRegion(0, 0);  // regions that are missing read as none
    // The wire's 0 less one gives -1, which can't be mistaken for the first region, index 0.
    EXPECT_EQ(screen.SelectedRegionId, -1);
}

TEST_F(LadderTest, ARegionShowsTheFirstTwoHundredLinesCutOnceWhereThePushIsRead) {
    // Hides the fixture's own log inside this test.
    LogCapture log;
    List lines;
    // Ranks rise with the position in the list, so rank 200 in the last row kept proves that the
    // tail was cut and not the head.
    for (int32_t rank = 1; rank <= 300; ++rank) lines.push_back(Line(rank, 1));
    PushRegion(1, 1, lines);
    ASSERT_EQ(screen.RankList.size(), 200u);
    EXPECT_EQ(*screen.RankList[199]->Rank, 200);
    EXPECT_EQ(log.Count("rows came"), 1u);
    EXPECT_TRUE(log.Has("天梯赛_天梯排行.Lines: 300 rows came, of which the first 200 are kept"));
}

TEST_F(LadderTest, MatchingWaitsOneToFiveSecondsAndStoppingSendsNothing) {
    server.Take();
    // A fixed seed makes the random wait the same on each run.
    Random::Seed(7);
    screen.开始匹配.Execute();
    screen.开始匹配.Execute();  // pending: ignored
    EXPECT_TRUE(screen.Matching);
    // 0.9 seconds is below the shortest wait of 1, and the 4.5 that follow make 5.4, beyond the
    // longest wait of 5. The check therefore holds for whatever wait is drawn.
    StepSeconds(0.9);
    EXPECT_EQ(server.Take(), Requests{});
    StepSeconds(4.5);
    // A single request, although the start was pressed twice.
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{6201})});
    EXPECT_FALSE(screen.Matching);

    screen.开始匹配.Execute();
    StepSeconds(0.5);
    screen.停止匹配.Execute();
    EXPECT_FALSE(screen.Matching);
    // Six seconds outlast the longest wait, so a timer that had survived the stop would have sent
    // its request by now.
    StepSeconds(6);
    EXPECT_EQ(server.Take(), Requests{});
}

TEST_F(LadderTest, ALoggedBattleIsSeenAgainByItsId) {
    const ObjectId battle = ObjectId::FromNumber(0xb7);
    server.Push(SubEventCode{6204}, {{1, List{ParameterTable{{1, battle}, {4, "甘宁"}, {5, uint8_t{2}}, {6, true}}}}});
    ASSERT_EQ(screen.BattleLogList.size(), 1u);
    // Tier 2 of the logged opponent is shown by its name, as in the ranking.
    EXPECT_EQ(screen.BattleLogList[0]->StepName, "白银");
    server.Take();
    screen.BattleLogList[0]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{5001}, {{1, battle}})});
}

struct RankedMatchTest : ScreenTest {
    RankedMatchTest() : ScreenTest({RegisterCompetitive}) {}

    视图_排位赛& screen = Load<视图_排位赛>();
};

TEST_F(RankedMatchTest, APageKeepsTheCountsThatItLacksAndAChallengeNamesTheEntry) {
    const ObjectId entry = ObjectId::FromNumber(0xe1);
    server.Push(SubEventCode{4037},
                {{1, List{ParameterTable{{0, entry}, {1, int16_t{1040}}, {3, "甘宁"}, {8, int16_t{4}}}}},
                 {2, int16_t{5}},
                 {3, int16_t{9}},
                 {4, int16_t{1020}}});
    ASSERT_EQ(screen.LeagueEntityList.size(), 1u);
    EXPECT_EQ(screen.LeagueEntityList[0]->Level, 0);  // absent: the default
    EXPECT_EQ(screen.LeagueEntityList[0]->PlayerName, "甘宁");
    server.Take();
    screen.LeagueEntityList[0]->ChallengeCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{6002}, {{1, entry}})});

    // Only the remaining count is sent. Rank and score keep 9 and 1020, but a missing list counts
    // as an empty one and clears the entries.
    server.Push(SubEventCode{4037}, {{2, int16_t{4}}});
    EXPECT_EQ(screen.RemainCount, 4);
    EXPECT_EQ(screen.MyRank, 9);
    EXPECT_EQ(screen.MyScore, 1020);
    EXPECT_TRUE(screen.LeagueEntityList.empty());
}

TEST_F(RankedMatchTest, ThePlayersOwnPlaceIsMarkedAsItsOwn) {
    // The own rank 9 comes in the same push as the rows, so the marking has to use the new rank
    // and not the one held before. Place 8 is then a rival and place 9 the player.
    server.Push(SubEventCode{4037},
                {{1, List{ParameterTable{{3, "甘宁"}, {8, int16_t{8}}}, ParameterTable{{3, "云中客"}, {8, int16_t{9}}},
                          ParameterTable{{3, "无名"}}}},
                 {3, int16_t{9}}});
    ASSERT_EQ(screen.LeagueEntityList.size(), 3u);
    EXPECT_FALSE(screen.LeagueEntityList[0]->Mine);
    EXPECT_TRUE(screen.LeagueEntityList[1]->Mine);
    EXPECT_FALSE(screen.LeagueEntityList[2]->Mine);  // a row without a place is nobody's own
}

}  // namespace
}  // namespace vesk::test
