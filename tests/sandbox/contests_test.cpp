// The ranked season, the dungeons, the duel king, the lords melee, the league and the position board, as a client
// hears of them: what they show is what was done.

#include <set>

#include "shared/codes/activity_codes.h"
#include "shared/codes/battle_codes.h"
#include "shared/codes/trade_codes.h"
#include "shared/model/battle_unit_id.h"
#include "shared/protocol/messages/hud.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;

// Fixture for the contests, with one client that has reported its map as loaded. Tests open a
// page, do what it offers, often fight through PlayOut, and then compare the next page or balance
// with the one before. Pushes are read in the order in which they come, so a helper that consumes
// one leaves the caller to go on from there.
class SandboxContests : public testing::Test {
protected:
    SandboxContests() {
        demo.Await(SubEventCode::加载地图);
        demo.Send(OperationEventCode::地图加载完成);
        demo.Send(OperationEventCode::客户端就绪);
    }

    /// Attacks round after round until the battle ends.
    void PlayOut() {
        for (;;) {
            const ParameterTable event = demo.Await(EventCode::FightChanelEvent);
            // One attack is sent for each input stage. The zeros are typed because the table
            // carries a byte for the skill and a 16-bit number for the item.
            if (event[0] == Value(FightEventCode::InputStage)) {
                demo.Send(OperationEventCode::战斗_设置角色指令, {{1, BattleInstructionType::普攻},
                                                                  {2, BattleUnitId::B_F_3},
                                                                  {3, uint8_t{0}},
                                                                  {4, int16_t{0}},
                                                                  {5, ObjectId::Empty}});
            } else if (event[0] == Value(FightEventCode::BattleVideo) ||
                       event[0] == Value(FightEventCode::BattleStart)) {
                // The opening and the rounds' videos are both reported as watched. A test that has
                // already consumed the opening must report it itself before calling this.
                demo.Send(OperationCode::SetBattleVideoDone);
            } else if (event[0] == Value(FightEventCode::BattleEnd)) {
                // Who won is not checked here. The reward window and the pages that follow the
                // battle are left for the caller to await.
                return;
            }
        }
    }

    ParameterTable RankedPage() {
        demo.Send(OperationEventCode::新联赛_排位赛_打开面板);
        // The answer comes under the name of another contest than the request.
        return demo.Await(SubEventCode::新联赛_挑战赛_参赛列表);
    }

    int64_t Balance(CurrencyTypeCode currency) {
        // Asks the sandbox directly and not through the client, so no push that a test still waits
        // for is consumed.
        return sandbox.Call("balance", {{1, currency}}, Sandbox::kDemoCharacter).Read<int64_t>(1);
    }

    // Declared before the client, so it is built first and destroyed last; the client refers to
    // it.
    Sandbox sandbox;
    BareClient demo{sandbox, "demo"};
};

/// The row of the ranked page at that place.
ParameterTable RowAt(const ParameterTable& page, int16_t rank) {
    for (const ParameterTable& row : page.Rows(1)) {
        if (row.Read<int16_t>(8) == rank) return row;
    }
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and
    // an empty table returned.
    ADD_FAILURE() << "no row at " << rank;
    return {};
}

TEST_F(SandboxContests, ARankedVictoryTakesTheChallengersPointsAndThePlayerHasItsRow) {
    const ParameterTable before = RankedPage();
    // The page itself holds the player's place under key 3 and points under key 4; the player's
    // row must agree with both.
    const auto own_rank = before.Read<int16_t>(3);
    const auto own_score = before.Read<int16_t>(4);
    EXPECT_EQ(RowAt(before, own_rank).Read<std::string>(3), "云中客");
    EXPECT_EQ(RowAt(before, own_rank).Read<int16_t>(1), own_score);
    // Every place is ranked by its points.
    const std::vector<ParameterTable> rows = before.Rows(1);
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].Read<int16_t>(1), rows[i].Read<int16_t>(1));

    // The one just above: a victory over it swaps the points, and so the places.
    const ParameterTable rival = RowAt(before, static_cast<int16_t>(own_rank - 1));
    demo.Send(OperationEventCode::新联赛_排位赛_挑战开始, {{1, rival.Read<ObjectId>(0)}});
    PlayOut();
    const ParameterTable after = RankedPage();
    EXPECT_EQ(after.Read<int16_t>(2), 4);
    EXPECT_EQ(after.Read<int16_t>(3), own_rank - 1);
    // With 1000 points at place 9 against 1020 at place 8, the player would end at place 8 with
    // 1020 and the rival at place 9 with 1000.
    EXPECT_EQ(after.Read<int16_t>(4), rival.Read<int16_t>(1));
    EXPECT_EQ(RowAt(after, own_rank).Read<ObjectId>(0), rival.Read<ObjectId>(0));
    EXPECT_EQ(RowAt(after, own_rank).Read<int16_t>(1), own_score);

    // The player's own entry is found at the place that the new page gives, as the old place now
    // belongs to the rival.
    demo.Send(OperationEventCode::新联赛_排位赛_挑战开始,
              {{1, RowAt(after, after.Read<int16_t>(3)).Read<ObjectId>(0)}});
    EXPECT_EQ(demo.AwaitToast(), "不能挑战自己");
}

TEST_F(SandboxContests, ARankedChallengerFightsAsStrongAsItIs) {
    BareClient rival(sandbox, "friend");
    rival.Send(OperationEventCode::新联赛_排位赛_打开面板);  // which enters the season
    rival.Await(SubEventCode::新联赛_挑战赛_参赛列表);
    rival.Send(OperationEventCode::角色_详情);
    // The strength is taken from the rival's own record before the fight, to be compared with what
    // the challenger meets.
    const CreatureAttribute strength =
        MessageContract::Read<push::角色_详情>(rival.Await(SubEventCode::角色_详情)).Attribute.value();

    std::optional<ObjectId> entry;
    for (const ParameterTable& row : RankedPage().Rows(1)) {
        // The challenge needs the id of the season's entry, which is looked up by the player's
        // name.
        if (row.Read<std::string>(3) == Sandbox::kFriendCharacter) entry = row.Read<ObjectId>(0);
    }
    ASSERT_TRUE(entry);
    demo.Send(OperationEventCode::新联赛_排位赛_挑战开始, {{1, *entry}});
    ParameterTable start;
    do start = demo.Await(EventCode::FightChanelEvent);
    while (start[0] != Value(FightEventCode::BattleStart));
    // The snapshot's keys: 1 the seat, 2 the name, 4 to 7 health, most health, mana and most mana.
    std::optional<ParameterTable> opponent;
    for (const ParameterTable& unit : start.Rows(6)) {
        if (unit.Read<BattleUnitId>(1) == BattleUnitId::B_F_3) opponent = unit;
    }
    ASSERT_TRUE(opponent);
    EXPECT_EQ(opponent->Read<std::string>(2), Sandbox::kFriendCharacter);
    // Health and mana are compared with their limits, so an opponent scaled down or merely given
    // the right maximum would fail.
    EXPECT_EQ(std::tuple(opponent->Read<int32_t>(4), opponent->Read<int32_t>(5), opponent->Read<int32_t>(6),
                         opponent->Read<int32_t>(7)),
              std::tuple(strength.Hp, strength.HpMax, strength.Mp, strength.MpMax));
    // The loop above has consumed the opening, so PlayOut will not see it and it is reported here.
    demo.Send(OperationCode::SetBattleVideoDone);
    PlayOut();
}

TEST_F(SandboxContests, ADungeonsSweepsSpendItsDailyEntriesAndStopAtTheLimit) {
    constexpr uint8_t kHerbGarden = 2;  // three entries a day
    demo.Send(OperationEventCode::竖版_获取副本详情, {{1, kHerbGarden}});
    const ParameterTable detail = demo.Await(SubEventCode::竖版_发送副本详情);
    EXPECT_EQ(detail.Read<std::string>(14), "今日剩余3/3次");
    EXPECT_THAT(detail.Read<std::string>(2), testing::HasSubstr("普通银币×500，困难银币×1000，地狱银币×1500"));
    // A sweep needs an earlier victory at the same difficulty. The refusal must not use up an
    // entry, as the count after the battle shows.
    demo.Send(OperationEventCode::活动_扫荡, {{1, kHerbGarden}, {2, ActivityDifficultyType::普通}});
    EXPECT_EQ(demo.AwaitToast(), "通关这个难度之后才能扫荡");

    demo.Send(OperationEventCode::竖版_开始挑战副本, {{1, kHerbGarden}, {2, ActivityDifficultyType::普通}});
    PlayOut();
    ASSERT_EQ(demo.Await(SubEventCode::礼物提示框).Read<std::string>(1), "战斗胜利");
    // The battle takes the first of the three entries, and the detail is pushed without being
    // asked for.
    EXPECT_EQ(demo.Await(SubEventCode::竖版_发送副本详情).Read<std::string>(14), "今日剩余2/3次");
    for (const char* left : {"今日剩余1/3次", "今日剩余0/3次"}) {
        // Taken anew before each sweep, so both sweeps are held to the same price and reward: 5
        // stamina for 500 silver.
        const int64_t stamina = Balance(CurrencyTypeCode::体力), silver = Balance(CurrencyTypeCode::银币);
        demo.Send(OperationEventCode::活动_扫荡, {{1, kHerbGarden}, {2, ActivityDifficultyType::普通}});
        EXPECT_EQ(demo.AwaitToast(), "扫荡完成：神农百草园，获得银币×500");
        EXPECT_EQ(demo.Await(SubEventCode::竖版_发送副本详情).Read<std::string>(14), left);
        EXPECT_EQ(Balance(CurrencyTypeCode::体力), stamina - 5);
        EXPECT_EQ(Balance(CurrencyTypeCode::银币), silver + 500);
    }
    // Sweeps and battles draw on the same count, so neither is possible once it is used up.
    for (const auto code : {OperationEventCode::活动_扫荡, OperationEventCode::竖版_开始挑战副本}) {
        demo.Send(code, {{1, kHerbGarden}, {2, ActivityDifficultyType::普通}});
        EXPECT_EQ(demo.AwaitToast(), "今日次数已用完，明日再来");
    }

    // A whole day crosses midnight at whatever hour the test runs. The entries come back, and the
    // earlier victory still allows a sweep.
    sandbox.SkipTime(24h);
    demo.Send(OperationEventCode::活动_扫荡, {{1, kHerbGarden}, {2, ActivityDifficultyType::普通}});
    EXPECT_EQ(demo.AwaitToast(), "扫荡完成：神农百草园，获得银币×500");
}

TEST_F(SandboxContests, TheDuelKingIsAKnockoutWithOneChampion) {
    // The generals of each stage are those who won the one before; the champion won the final.
    std::set<int16_t> advanced;
    for (uint8_t stage = 0; stage <= 6; ++stage) {
        demo.Send(OperationEventCode::我是单挑王_查看我的武将, {{1, stage}});
        std::set<int16_t> present, won;
        for (const ParameterTable& row : demo.Await(SubEventCode::我是单挑王_查看我的武将).Rows(1)) {
            present.insert(row.Read<int16_t>(1));
            if (row.Read<bool>(2)) won.insert(row.Read<int16_t>(1));
            EXPECT_FALSE(row.Read<ObjectId>(3).IsEmpty()) << +stage;
        }
        // Without this, empty sets would satisfy all the later comparisons.
        if (stage == 0) EXPECT_FALSE(present.empty());
        if (stage > 0) EXPECT_EQ(present, advanced) << +stage;
        // Whoever is listed at stage 6 has won the final, so nobody there may be marked as beaten.
        if (stage == 6) EXPECT_EQ(won, present);
        // None is allowed as well, since the listed generals may all have been knocked out
        // earlier.
        if (stage == 6) EXPECT_LE(present.size(), 1u);
        // Replaced only after the checks, which need the winners of the stage before.
        advanced = won;
    }
}

TEST_F(SandboxContests, TheLordsMeleeCountsItsBattlesAndIsOneForAll) {
    demo.Send(OperationEventCode::诸侯混战_面板信息);
    const ParameterTable page = demo.Await(SubEventCode::诸侯混战_面板信息);
    const std::vector<ParameterTable> battles = page.Rows(3);
    ASSERT_EQ(battles.size(), 6u);
    int32_t won = 0;
    for (const ParameterTable& battle : battles) {
        // Keys 3 and 5 tell for either side whether it won, so exactly one of them is true.
        EXPECT_NE(battle.Read<bool>(3), battle.Read<bool>(5));
        // The condition adds 1 when the player is named under key 4 and key 5 marks a win.
        won += battle.Read<std::string>(4) == "云中客" && battle.Read<bool>(5);
    }
    // Four wins out of six would give 120 points.
    EXPECT_EQ(page.Read<int32_t>(1), 30 * won);
    const std::vector<ParameterTable> ranking = page.Rows(4);
    const auto own = std::ranges::find(ranking, std::string("云中客"),
                                       [](const ParameterTable& row) { return row.Read<std::string>(1); });
    ASSERT_NE(own, ranking.end());
    // The player's row in the ranking repeats the two totals at the head of the page.
    EXPECT_EQ(own->Read<int32_t>(2), page.Read<int32_t>(1));
    EXPECT_EQ(own->Read<int32_t>(3), page.Read<int32_t>(2));
    for (size_t i = 1; i < ranking.size(); ++i) EXPECT_GE(ranking[i - 1].Read<int32_t>(2), ranking[i].Read<int32_t>(2));
    // Every win of the melee is somebody's 30 points, and six battles are the player's.
    int32_t points = 0;
    for (const ParameterTable& row : ranking) points += row.Read<int32_t>(2);
    EXPECT_EQ(points % 30, 0);

    // Another lord sees the same melee, the first one in it.
    BareClient other{sandbox, "friend"};
    other.Send(OperationEventCode::诸侯混战_面板信息);
    const std::vector<ParameterTable> seen = other.Await(SubEventCode::诸侯混战_面板信息).Rows(4);
    // The extra row is the friend, who joins the melee by opening its page.
    EXPECT_EQ(seen.size(), ranking.size() + 1);
    EXPECT_TRUE(std::ranges::any_of(seen, [&](const ParameterTable& row) {
        // The points are those of the page read earlier, so another player's visit must not have
        // drawn the battles anew.
        return row.Read<std::string>(1) == "云中客" && row.Read<int32_t>(2) == page.Read<int32_t>(1);
    }));
}

TEST_F(SandboxContests, ThePositionBoardRanksThePositionThatThePositionScreenShows) {
    demo.Send(OperationEventCode::VIP_当前官职信息);
    const auto level = demo.Await(SubEventCode::官职信息).Read<uint8_t>(1);
    demo.Send(OperationEventCode::排行榜_VIP);
    const ParameterTable board = demo.Await(SubEventCode::排行榜_VIP);
    // Key 2 holds a table of its own with the player's row, whose key 4 is the level. It is
    // checked first because the next line reads into it.
    ASSERT_TRUE(board.Contains(2));
    EXPECT_EQ(board.Read<ParameterTable>(2).Read<uint8_t>(4), level);
}

TEST_F(SandboxContests, TheLeagueIsFoughtInTheHourThatTheActivityListNames) {
    // Typed as bytes so that the menu request carries them as such.
    constexpr uint8_t kLeague = 10, kStartMatching = 102;
    demo.Send(OperationEventCode::点击菜单, {{1, kLeague}, {2, uint8_t{104}}});
    ParameterTable page = demo.Await(SubEventCode::个人联赛_页面数据);
    const auto end = page.Read<DateTime>(3);
    EXPECT_EQ(end.DayOfWeek(), std::chrono::Saturday);
    EXPECT_EQ(end.ToString("HH:mm:ss"), "21:00:00");
    const DateTime start = end - 1h;
    // The test runs on the real clock. Before the hour it checks the refusal and skips ahead;
    // within the hour it goes straight on to matching.
    if (DateTime::Now() < start) {
        EXPECT_EQ(page.Read<int16_t>(2), 0) << "not begun";
        demo.Send(OperationEventCode::点击菜单, {{1, kLeague}, {2, kStartMatching}});
        EXPECT_EQ(demo.AwaitToast(), "个人联赛周六20:00-21:00开赛，届时再来匹配");
        // Lands one minute after the start, clear of the edge. On Saturday at 19:30 this skips 31
        // minutes.
        sandbox.SkipTime(std::chrono::duration_cast<std::chrono::milliseconds>(start - DateTime::Now() + 1min));
        demo.Send(OperationEventCode::点击菜单, {{1, kLeague}, {2, uint8_t{104}}});
        page = demo.Await(SubEventCode::个人联赛_页面数据);
        EXPECT_EQ(page.Read<DateTime>(3), end) << "the same hour";
    }
    EXPECT_GT(page.Read<int16_t>(2), 0);
    // Key 2 is 0 before the start and then counts the seconds left, at most one hour's 3600.
    EXPECT_LE(page.Read<int16_t>(2), 3600);
    demo.Send(OperationEventCode::点击菜单, {{1, kLeague}, {2, kStartMatching}});
    // Key 4 tells that the search for an opponent is on.
    EXPECT_TRUE(demo.Await(SubEventCode::个人联赛_页面数据).Read<bool>(4));
    // The opponent is found and the duel decided within these three seconds, with no command from
    // the client.
    sandbox.SkipTime(3s);
    EXPECT_EQ(demo.AwaitToast(), "联赛对决获胜，积分+15");
    page = demo.Await(SubEventCode::个人联赛_页面数据);
    EXPECT_EQ(page.Read<uint8_t>(1), 1);
    // The page pushed after the duel must hold the 15 points that the toast announced.
    EXPECT_EQ(page.Read<int16_t>(6), 15);
}

}  // namespace
}  // namespace vesk::test
