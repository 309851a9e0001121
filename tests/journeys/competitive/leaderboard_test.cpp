#include "client/screens/competitive/leaderboard.h"

#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Leaderboards = Journey;
VESK_IN_BOTH_ORIENTATIONS(Leaderboards);

TEST_P(Leaderboards, BrowsesEveryBoardAndFindsThePlayersOwnLine) {
    EnterWorld();
    Tap("排行");
    See("名次");
    See("云中客");  // the player's own line, on the level board
    Picture("leaderboard_level");

    // Each tab shows its board under the column that it ranks by.
    const std::pair<const char*, const char*> boards[] = {
        {"武将战力榜", "战力"}, {"个人联赛榜", "联赛积分"}, {"通天塔榜", "层数"},   {"帮战积分榜", "积分"},
        {"官职排行榜", "官职"}, {"城堡等级榜", "城堡等级"}, {"杀敌排行榜", "杀敌"}, {"帮派兵力榜", "兵力"},
    };
    for (const auto& [tab, column] : boards) {
        Tap(tab);
        See(column);
    }
    See("兵力");
    Picture("leaderboard_soldiers");

    // The position board ranks the position that the position screen shows: the player's is 县令.
    Tap("官职排行榜");
    See("县令");
    Await("the own position", [] { return 视图_排行榜::Instance && *视图_排行榜::Instance->RankValue == "县令"; });
    Picture("leaderboard_positions");

    Tap("武将国服榜");
    See("华佗");
    Tap("选择武将");
    Tap("关羽");
    See("关羽");
    See("评分");
    Picture("leaderboard_general");
}

}  // namespace
}  // namespace vesk::test
