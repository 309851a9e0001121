/*
 * Follows the contests and long-term goals from their menus to their results: the bracket, the sky
 * tower, achievements, dungeons and the main city. The steps check the request that a tap sends
 * and then the text that its answer brings. Battles are left to 自动 and end on their spoils, which
 * are taken before the journey goes on.
 */
#include "client/screens/competitive/bracket.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Competitive = Journey;
VESK_IN_BOTH_ORIENTATIONS(Competitive);

TEST_P(Competitive, TheBracketShowsSixteenEntrantsAndReplaysAMatch) {
    EnterWorld();
    Tap("征战");
    Tap("巅峰赛");
    AwaitRequest(OperationEventCode::新联赛_巅峰赛_打开面板);
    See("本届冠军");
    // The view may not exist yet, so it is tested before its first slot, whose name fills in when
    // the entrants arrive.
    Await("the bracket", [] { return 视图_巅峰赛::Instance && !视图_巅峰赛::Instance->Slot(1).ActorName->empty(); });
    Picture("bracket");
    // Tapping the name that the slot holds keeps the test free of who was drawn into it.
    Tap(*视图_巅峰赛::Instance->Slot(2).ActorName);
    AwaitRequest(OperationEventCode::新联赛_巅峰赛_查看战斗录像);
    See("对阵");
    Picture("bracket_replay");
}

TEST_P(Competitive, TheSkyTowerIsClimbedAFloorByABattle) {
    EnterWorld();
    Tap("征战");
    Tap("通天塔");
    AwaitRequest(OperationEventCode::通天塔_页面数据);
    See("当前第 1 层");
    Picture("tower");
    Tap("挑战本层");
    AwaitRequest(OperationEventCode::点击菜单);
    See("请为人物下令");
    Tap("自动");
    See("战斗胜利");
    See("经验 +50");
    // The tower's battle pays experience and no silver, and a gain of nothing must not be listed.
    SeeNo("银币 +0");
    Tap("收下");
    See("当前第 2 层");
    Tap("通天塔排行");
    AwaitRequest(OperationEventCode::排行榜_通天塔排行榜);
    Picture("tower_board");
}

TEST_P(Competitive, AnAchievementIsClaimed) {
    EnterWorld();
    Tap("成就");
    AwaitRequest(OperationEventCode::成就_最近成就);
    See("初聚英才：拥有3名武将");
    Picture("achievements");
    // The button is found by its row, since its label alone does not tell which achievement is
    // claimed.
    TapBeside("初聚英才：拥有3名武将", "领取");
    AwaitRequest(OperationEventCode::成就_领取奖励);
    See("帐下如云：拥有10名武将");
    See("成就点 10");

    // The silver and the tower are counted as they stand, and a guide leads to its screen.
    See("50000/100000");
    ScrollTo("更上层楼：登上通天塔第10层");
    See("0/10");
    TapBeside("更上层楼：登上通天塔第10层", "前往");
    AwaitRequest(OperationEventCode::成就_查看引导);
    // Standing on floor 1 counts as 0/10 above: the goal counts floors cleared, not the one being
    // tried.
    See("当前第 1 层");
}

using Upright = Journey;
// These journeys run in portrait only.
VESK_IN_ORIENTATIONS(Upright, vesk::Orientation::Portrait);

TEST_P(Upright, ADungeonIsFoughtAtADifficultyAndSweptUntilTheDaysEntriesAreSpent) {
    EnterWorld();
    Tap("征战");
    Tap("副本");
    AwaitRequest(OperationEventCode::竖版_获取副本列表);
    See("神农百草园");
    Picture("dungeons");
    Tap("神农百草园");
    AwaitRequest(OperationEventCode::竖版_获取副本详情);
    See("今日剩余3/3次");
    See("困难银币×1000");
    Tap("困难");
    Picture("dungeon_detail");
    Tap("开始挑战");
    AwaitRequest(OperationEventCode::竖版_开始挑战副本);
    See("请为人物下令");
    Tap("自动");
    See("战斗胜利");
    See("银币 +1000");
    Tap("收下");
    // Each sweep spends an entry of the day, as the challenge did, until none is left.
    See("今日剩余2/3次");
    Tap("扫荡");
    See("扫荡完成");
    See("今日剩余1/3次");
    Tap("扫荡");
    See("今日剩余0/3次");
    // The challenge and two sweeps have used the three entries, so this one must be refused.
    Tap("扫荡");
    See("今日次数已用完，明日再来");
    Picture("dungeon_spent");
}

TEST_P(Upright, TheMainCityPaysForTheTimeAwayAndLeadsToTheStoryDungeon) {
    // The character has been away since it was made.
    sandbox.SkipTime(std::chrono::hours(3) + std::chrono::minutes(25));
    EnterWorld();
    Tap("主城");
    AwaitRequest(OperationEventCode::主城就绪);
    // The last digit of the seconds is left open, as the clock may run on between entry and this
    // look.
    See("03:25:0");
    See("剧情：黄巾之乱");
    Picture("main_city");
    Tap("领取离线奖励");
    AwaitRequest(OperationEventCode::福利_领取离线时长奖励);
    See("领取离线奖励：银币");
    See("00:00:0");
    Tap("前往副本");
    AwaitRequest(OperationEventCode::竖版_获取副本详情);
}

}  // namespace
}  // namespace vesk::test
