#include "client/screens/competitive/ranked_match.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;

using Matches = Journey;
VESK_IN_BOTH_ORIENTATIONS(Matches);

TEST_P(Matches, ChallengesInTheRankedMatchAndClimbsOnTheVictory) {
    EnterWorld();
    Tap("征战");
    Tap("排位赛");
    AwaitRequest(OperationEventCode::新联赛_排位赛_打开面板);
    See("我的排名：第13名");
    See("醉卧沙场");
    Await("the player's own row, among the challengers", [] {
        return 视图_排位赛::Instance &&
               std::ranges::any_of(视图_排位赛::Instance->LeagueEntityList, [](const auto& row) {
                   return *row->Mine && *row->PlayerName == "云中客" && *row->Rank == 13;
               });
    });
    Picture("ranked_match");

    TapBeside("醉卧沙场", "挑战");
    AwaitRequest(OperationEventCode::新联赛_排位赛_挑战开始);
    See("请为人物下令");
    Tap("自动");

    // The page opens again by itself, with the challenger's points taken and so its place: a rank, not spoils of
    // nothing.
    AwaitRequest(OperationEventCode::新联赛_排位赛_打开面板);
    See("我的排名：第9名");
    See("1160");
    See("剩余挑战次数");
    See("4");
    SeeNo("银币 +0");
    Picture("ranked_match_after");
}

TEST_P(Matches, MatchesOnTheLadderAndSeesTheBattleAgain) {
    EnterWorld();
    Tap("征战");
    Tap("天梯赛");
    AwaitRequest(OperationEventCode::天梯赛_打开面板);
    See("第1赛区");
    See("还没有天梯战报");
    Tap("开始匹配");
    See("匹配中…取消");
    Picture("ladder_matching");
    AwaitRequest(OperationEventCode::天梯赛_匹配);
    See("请为人物下令");
    Tap("自动");

    // The ladder comes back with the battle in the log.
    See("我的战报");
    SeeNo("经验 +0");
    See("录像");
    Picture("ladder");
    Tap("›");
    AwaitRequest(OperationEventCode::天梯赛_查看大区排名);
    See("第2赛区");
    Tap("我的赛区");
    See("第1赛区");

    Tap("录像");
    AwaitRequest(OperationEventCode::战斗_战斗录像);
    See("退出录像");
    Tap("退出录像");
}

TEST_P(Matches, MatchesInThePersonalLeagueAndOpensItsBoard) {
    EnterWorld();
    Tap("征战");
    Tap("个人联赛");
    See("积分：0");
    // The league is fought in the hour that the activity list names; before it, matching is refused.
    const DateTime now = DateTime::Now();
    DateTime start = now.Date() + 20h;
    while (start.DayOfWeek() != std::chrono::Saturday || start + 1h <= now) start += 24h;
    See(start.ToString("yyyy年MM月dd日") + "21:00:00");
    if (now < start) {
        See("未开始");
        Tap("开始匹配");
        See("个人联赛周六20:00-21:00开赛，届时再来匹配");
        sandbox.SkipTime(std::chrono::duration_cast<std::chrono::milliseconds>(start - now + 1min));
    }
    Tap("开始匹配");
    See("停止匹配");
    See("联赛对决获胜，积分+15");
    See("开始匹配");
    Picture("personal_league");
    Tap("查看排名");
    See("联赛积分");
    See("云中客");
}

}  // namespace
}  // namespace vesk::test
