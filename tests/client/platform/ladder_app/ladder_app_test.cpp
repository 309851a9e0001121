#include "client/platform/adverts.h"
#include "client/platform/ladder_app/register.h"
#include "client/platform/ladder_app/tt_ad_manager.h"
#include "client/platform/ladder_app/tt_game_manager.h"
#include "client/platform/ladder_app/tt_tap_manager.h"
#include "client/platform/stand_ins/ladder_cloud.h"
#include "client/ui/dialogs/gift_notice.h"
#include "foundation/files/files.h"
#include "foundation/time/wall_clock.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

/// The platform's developer services as the test sets them, answering at once.
struct FakeCloud : LadderCloud {
    // No remembered user, so nobody is signed in until a test asks for it.
    std::optional<CloudUser> CachedUser() const override { return std::nullopt; }
    void SignIn(std::function<void(const CloudUser&)> done, PlatformSignIn::Failure) override { done(next_user); }
    void FetchProfile(std::function<void(const PlatformProfile&)> done, PlatformSignIn::Failure) override {
        // The id is built from the username, which lets a test see whose profile was fetched.
        done({.union_id = next_user.username + "-union"});
    }
    // Gives the whole board whatever the query asks, so any trimming seen in a test is the
    // client's own.
    void ReadAroundUser(const LeaderboardQuery&, const CloudUser&,
                        std::function<void(const std::vector<LeaderboardEntry>&)> done, Failure) override {
        done(board);
    }
    void UpdateStatistics(const CloudUser& user, const std::vector<std::pair<std::string, int64_t>>& statistics,
                          std::function<void()> done, Failure failed) override {
        // Noted before the outcome is decided, so a refused write appears in the list as well.
        writes.push_back(user.username);
        for (const auto& [name, value] : statistics) writes.push_back(Format("{0}={1}", name, value));
        writes_fail ? failed("refused") : done();
    }
    void QueryFirst(const std::string&, const std::string&, const std::string& value,
                    std::function<void(const std::optional<std::map<std::string, std::string>>&)> done,
                    Failure) override {
        // Echoes the key it was asked for, so "guide_content" becomes "text of guide_content" on
        // the page.
        done(std::map<std::string, std::string>{{"key", value}, {"value", "text of " + value}});
    }
    void Reach(const std::string& achievement) override { reached.push_back(achievement); }

    CloudUser next_user{.username = "me", .keys = {{"nickname", "我"}}};
    std::vector<LeaderboardEntry> board;
    std::vector<std::string> writes, reached;
    bool writes_fail = false;
};

/// An advert network that loads at once and shows nothing by itself.
struct FakeAdverts : RewardedAdverts {
    bool Load(const Request& request, LoadListener listener) override {
        loads.push_back(request.slot_id);
        load = std::move(listener);
        return true;
    }
    bool Show(int32_t, ShowListener listener) override {
        ++shown;
        show = std::move(listener);
        return true;
    }
    std::vector<std::string> loads;
    int shown = 0;
    LoadListener load;
    ShowListener show;
};

// Ranks count from zero here, as the cloud gives them; the client shows them one higher.
LeaderboardEntry Entry(int64_t rank, const std::string& username, std::string nickname, double value) {
    return {.rank = rank,
            .value = value,
            .user = {.username = username, .keys = {{"nickname", nickname}}},
            .statistic = "world"};
}

/// The wall clock is in place before the mode starts its pacing from it.
struct FixedWallClock {
    ScopedWallClock wall{DateTime(2026, 3, 1, 12)};
};

// FixedWallClock comes first among the bases, so time is already fixed while ScreenTest starts the
// mode.
struct LadderAppTest : FixedWallClock, ScreenTest {
    LadderAppTest() : ScreenTest({RegisterLadderApp}, Stage::Ladder) {
        LadderCloud::Current = cloud;
        RewardedAdverts::Current = adverts;
        // The waits of 29 and 31 seconds in the tests below are chosen around this gap of 30.
        TTAdManager::Instance->WaitSecond = 30;
        ScreenTest::Load<视图_礼物提示框>();
    }
    TTGameManager& Game() { return *TTGameManager::Instance; }
    void SignIn() {
        // Signing in sets off further work, such as the profile and the board, which the steps let
        // finish.
        TTTapManager::开始登录();
        Step(3);
    }
    std::vector<int32_t> Ranks() {
        std::vector<int32_t> ranks;
        for (const auto& row : Game().ItemList) ranks.push_back(*row->Rank);
        return ranks;
    }
    /// Answers the oldest slot request.
    void AnswerSlot(int status, std::string body) {
        http.Answer("/api/ask/adid", {.status = status, .body = std::move(body)});
        Step(2);
    }
    std::vector<std::string> GiftLines() {
        std::vector<std::string> lines;
        for (const auto& line : 视图_礼物提示框::Instance->ItemList) lines.push_back(line->Content);
        return lines;
    }

    std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>();
    std::shared_ptr<FakeAdverts> adverts = std::make_shared<FakeAdverts>();
};

TEST_F(LadderAppTest, TheRankListRunsWorstFirstAndStopsFiveBelowThePlayer) {
    for (int64_t rank = 0; rank < 10; ++rank) {
        cloud->board.push_back(
            Entry(rank, rank == 2 ? "me" : Format("p{0}", rank), rank == 5 ? "" : "某人", 1000 - rank));
    }
    SignIn();
    // The player has rank 2 on the board and so 3 on the page. Five places below is 8, and ranks 9
    // and 10 are cut off.
    EXPECT_THAT(Ranks(), ElementsAre(8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_EQ(*TTGameManager::MyRank, 3);
    // The score is 1000 minus the zero-based rank of 2.
    EXPECT_EQ(*TTGameManager::MyScore, 998);
    // Row 2 is rank 6, the entry given an empty nickname; it gets a general name instead.
    EXPECT_EQ(*Game().ItemList[2]->Username, "匿名玩家");
    EXPECT_TRUE(*Game().ItemList[5]->IsMe);
    EXPECT_TRUE(*Game().IsLogin);
    EXPECT_TRUE(*Game().ShowGuide);
    EXPECT_EQ(*Game().GuideContent, "text of guide_content");
    EXPECT_EQ(*PangleManager::PlayerId, "me-union");
}

TEST_F(LadderAppTest, APlayerOffTheBoardSeesOnlyTheFirstFive) {
    for (int64_t rank = 0; rank < 10; ++rank) cloud->board.push_back(Entry(rank, Format("p{0}", rank), "某人", 10));
    SignIn();
    EXPECT_THAT(Ranks(), ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(LadderAppTest, AchievementsFollowThePoints) {
    // The first achievement comes at exactly 100 points and not at 99, while 200,000 points are
    // enough for all five.
    const std::pair<double, std::vector<std::string>> cases[] = {
        {99, {}},
        {100, {"ach001"}},
        {9999, {"ach001", "ach002"}},
        {200000, {"ach001", "ach002", "ach003", "ach004", "ach005"}},
    };
    for (const auto& [points, reached] : cases) {
        cloud->board = {Entry(0, "me", "我", points)};
        // Cleared for each row, since every sign-in reports its achievements again and the lists
        // would add up.
        cloud->reached.clear();
        SignIn();
        EXPECT_THAT(cloud->reached, ElementsAreArray(reached)) << points;
    }
}

TEST_F(LadderAppTest, PointsAreAnnouncedOnlyWhenTheyWereWritten) {
    cloud->board = {Entry(0, "me", "我", 500)};
    SignIn();
    TTTapManager::Instance->StartRoutine(TTTapManager::Instance->StartUpdateStatisticsAsync(120));
    Step(3);
    // One gain is written to four statistics in a single update, the overall one and those for the
    // day, week and month.
    EXPECT_THAT(cloud->writes, ElementsAre("me", "world=120", "world_day=120", "world_week=120", "world_month=120"));
    EXPECT_THAT(GiftLines(), ElementsAre("手机战力+120"));
    EXPECT_EQ(*视图_礼物提示框::Instance->Title, "恭喜");

    // Removes the line from the successful write, so that an empty list proves the refused one
    // announced nothing.
    视图_礼物提示框::Instance->ItemList.Clear();
    cloud->writes_fail = true;
    TTTapManager::Instance->StartRoutine(TTTapManager::Instance->StartUpdateStatisticsAsync(120));
    Step(3);
    EXPECT_THAT(GiftLines(), IsEmpty());
    EXPECT_TRUE(log.Has("更新失败:refused"));
}

TEST_F(LadderAppTest, AfterSignOutNoPointsGoToTheAccountThatLeft) {
    SignIn();
    TTTapManager::退出登录();
    EXPECT_FALSE(*Game().IsLogin);
    // Sets aside whatever signing in and out may have written, leaving just the effect of the
    // update below.
    cloud->writes.clear();
    TTTapManager::Instance->StartRoutine(TTTapManager::Instance->StartUpdateStatisticsAsync(50));
    Step(3);
    EXPECT_THAT(cloud->writes, IsEmpty());

    // A different account signs in next. Both the points and the player id for adverts have to
    // follow it, with nothing kept from the one that left.
    cloud->next_user = {.username = "other", .keys = {{"nickname", "另一位"}}};
    SignIn();
    TTTapManager::Instance->StartRoutine(TTTapManager::Instance->StartUpdateStatisticsAsync(50));
    Step(3);
    EXPECT_EQ(cloud->writes.front(), "other");
    EXPECT_EQ(*PangleManager::PlayerId, "other-union");
}

TEST_F(LadderAppTest, AdvertsArePacedAndAWatchedOneIsWorthWhatTheServiceSays) {
    SignIn();
    // The ampersand would split the query if it were sent as it is, so the request must carry it
    // as %26.
    PangleManager::PlayerId = "u&1";
    Game().看广告.Execute();
    Step();
    ASSERT_EQ(http.requests.size(), 1u);
    // No slot has been used yet, so the last one is sent empty.
    EXPECT_THAT(http.requests[0].url, HasSubstr("/api/ask/adid?app_id=zozur&last_slot_id=&device_id="));
    EXPECT_THAT(http.requests[0].url, HasSubstr("&union_id=u%261"));
    AnswerSlot(200, "slot a");
    // The run starts ten minutes after the last advert: no wait.
    EXPECT_TRUE(*Game().LoadingAd);
    EXPECT_EQ(*Game().AdLoadingSecond, 60);
    EXPECT_THAT(adverts->loads, ElementsAre("slot a"));
    // A cached advert is shown at once, and the loading page goes away with it.
    adverts->load.cached();
    EXPECT_EQ(adverts->shown, 1);
    EXPECT_FALSE(*Game().LoadingAd);

    // Completion does not grant points by itself. It asks the service for the value, with the slot
    // and the reward id escaped, and the answer of 140 is what gets written.
    adverts->show.completed("r/1");
    Step();
    ASSERT_EQ(http.requests.size(), 2u);
    EXPECT_THAT(http.requests[1].url, HasSubstr("/api/ask/advalue?app_id=zozur&last_slot_id=slot%20a&"));
    EXPECT_THAT(http.requests[1].url, HasSubstr("&rid=r%2F1"));
    http.Answer("/api/ask/advalue", {.status = 200, .body = "140"});
    Step(3);
    EXPECT_THAT(cloud->writes, testing::Contains("world=140"));

    // The next one waits out the gap, while the page counts down by itself.
    Game().看广告.Execute();
    Step();
    AnswerSlot(200, "slot b");
    // One second short of the gap of 30, so the slot is known but must not be loaded yet. Two more
    // seconds pass the gap.
    StepSeconds(29);
    EXPECT_THAT(adverts->loads, ElementsAre("slot a"));
    EXPECT_LT(*Game().AdLoadingSecond, 33);
    StepSeconds(2);
    EXPECT_THAT(adverts->loads, ElementsAre("slot a", "slot b"));
}

TEST_F(LadderAppTest, AWaitingLoadIsCancelledByStoppingOrReplacedByANewRequest) {
    // Setting the last show to the present makes the next load wait the full gap, which gives the
    // test time to step in.
    TTAdManager::LastShowAt = DateTime::Now();
    Game().看广告.Execute();
    Step();
    AnswerSlot(200, "first");
    Game().看广告.Execute();
    Step();
    AnswerSlot(200, "second");
    StepSeconds(31);
    // The second request replaced the waiting load, so the first slot is never loaded although its
    // wait has run out as well.
    EXPECT_THAT(adverts->loads, ElementsAre("second"));

    TTAdManager::LastShowAt = DateTime::Now();
    Game().看广告.Execute();
    Step();
    AnswerSlot(200, "third");
    // Unlike closing the page, this cancels the waiting load for good: after 31 seconds the list
    // is unchanged.
    Game().停止加载.Execute();
    StepSeconds(31);
    EXPECT_THAT(adverts->loads, ElementsAre("second"));
    EXPECT_FALSE(*Game().LoadingAd);

    // Closing the page only flags it; the load clears the flag when it starts.
    TTAdManager::LastShowAt = DateTime::Now();
    Game().看广告.Execute();
    Step();
    AnswerSlot(200, "fourth");
    Game().打开广告加载页面(false);
    StepSeconds(31);
    EXPECT_THAT(adverts->loads, ElementsAre("second", "fourth"));
    adverts->load.cached();
    // The advert is shown although the page had been closed, because the start of the load cleared
    // that flag.
    EXPECT_EQ(adverts->shown, 1);
}

TEST_F(LadderAppTest, AFailedLoadTriesANewSlotAndAFailedRequestEndsTheCycle) {
    Game().看广告.Execute();
    Step();
    AnswerSlot(200, "slot-1");
    adverts->load.failed(40001, "no fill");
    Step();
    // The slot that failed is sent along as the last one used when the new slot is requested.
    EXPECT_THAT(http.requests.back().url, HasSubstr("last_slot_id=slot-1"));
    AnswerSlot(200, "slot-2");
    // The retry has a shorter wait than the gap of 30: nothing is loaded after four seconds, and
    // the new slot is loaded by the sixth.
    StepSeconds(4);
    EXPECT_THAT(adverts->loads, ElementsAre("slot-1"));
    StepSeconds(2);
    EXPECT_THAT(adverts->loads, ElementsAre("slot-1", "slot-2"));

    adverts->load.failed(40001, "no fill");
    Step();
    // An error from the service stops the retrying here. The page closes and the last show is set
    // to the present, so the next request has to wait its gap again.
    AnswerSlot(500, "");
    EXPECT_FALSE(*Game().LoadingAd);
    EXPECT_EQ(*TTAdManager::LastShowAt, DateTime::Now());
}

TEST_F(LadderAppTest, AFailedSlotRequestOpensNothing) {
    Game().看广告.Execute();
    Step();
    AnswerSlot(404, "no");
    // The page must not be left loading when there is no slot to load.
    EXPECT_FALSE(*Game().LoadingAd);
    EXPECT_THAT(adverts->loads, IsEmpty());
}

}  // namespace
}  // namespace vesk::test

namespace vesk::test {
namespace {

struct LadderCloudStandInTest : FixedWallClock, ScreenTest {
    LadderCloudStandInTest() : ScreenTest({RegisterLadderApp}, Stage::Ladder) {}

    // The answer arrives during the Step, so that has to come before the return, while the
    // callback's reference to the local list is still valid.
    std::vector<LeaderboardEntry> Read(LadderCloudStandIn& cloud, const CloudUser& user) {
        std::vector<LeaderboardEntry> read;
        cloud.ReadAroundUser({.statistic = "world", .limit = 10}, user, [&](const auto& rows) { read = rows; }, {});
        Step();
        return read;
    }
};

TEST_F(LadderCloudStandInTest, ItKeepsThePointsInItsFileAndSignsInTheDemoAccountsInTurn) {
    WriteFileAtomically(data_directory.Path() / LadderCloudStandIn::kFile, R"({"users": [{"username": 5}]})");
    LadderCloudStandIn cloud;
    std::vector<std::string> names;
    // Three sign-ins for two accounts, so the third shows the turn coming round to the first
    // again.
    for (int i = 0; i < 3; ++i) cloud.SignIn([&](const CloudUser& user) { names.push_back(user.username); }, {});
    Step();
    EXPECT_THAT(names, ElementsAre("zozur_demo", "zozur_friend", "zozur_demo"));
    EXPECT_EQ(Read(cloud, {.username = "zozur_demo"}).size(), 10u);  // the sample's board, not the broken file

    bool written = false;
    // The two updates add up to 600 instead of the second replacing the first.
    for (int i = 0; i < 2; ++i)
        cloud.UpdateStatistics({.username = "zozur_demo"}, {{"world", 300}}, [&] { written = true; }, {});
    Step();
    EXPECT_TRUE(written);
    LadderCloudStandIn again;
    const auto rows = Read(again, {.username = "zozur_demo"});
    const auto mine =
        std::ranges::find(rows, std::string("zozur_demo"), [](const auto& row) { return row.user.username; });
    // Has to stop the test on failure, because the lines below read through the iterator.
    ASSERT_NE(mine, rows.end());
    EXPECT_EQ(mine->value, 600);
    EXPECT_EQ(mine->user.Key("nickname"), "演示玩家");
}

TEST_F(LadderCloudStandInTest, PointsThatAnInt64CannotHoldStopAtItsEnds) {
    LadderCloudStandIn cloud;
    constexpr int64_t most = std::numeric_limits<int64_t>::max(), least = std::numeric_limits<int64_t>::min();
    // Adds the points and gives the total as the board then shows it, or nothing if the player has
    // no row. The board's value is a double, so the expected ends are converted as well.
    const auto points = [&](int64_t value) {
        cloud.UpdateStatistics({.username = "zozur_demo"}, {{"world", value}}, [] {}, {});
        Step();
        const auto rows = Read(cloud, {.username = "zozur_demo"});
        const auto mine =
            std::ranges::find(rows, std::string("zozur_demo"), [](const auto& row) { return row.user.username; });
        return mine == rows.end() ? std::nullopt : std::optional(mine->value);
    };
    points(most);
    EXPECT_EQ(points(most), static_cast<double>(most));  // twice the most that an advert answer can say
    // The sum is 9223372036854775807 - 9223372036854775808 = -1. A total kept as a double would
    // have rounded the top up to the same size as the step and given 0.
    EXPECT_EQ(points(least), -1.0);                      // from the top, down by the whole of the step
    // A further step down from -1 would pass the lowest value, so the total stops there and does
    // not wrap round to the top.
    EXPECT_EQ(points(least), static_cast<double>(least));
}

}  // namespace
}  // namespace vesk::test
