#include "client/screens/competitive/register.h"

#include "client/items/leaderboard_entries.h"
#include "client/screens/competitive/events.h"
#include "client/screens/competitive/ladder.h"
#include "client/screens/competitive/leaderboard.h"
#include "client/screens/competitive/personal_league.h"
#include "client/screens/competitive/ranked_match.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterCompetitive() {
    const std::vector world{Stage::World};

    // The leaderboard exists from the world's loading on, so that other screens can set its board before it shows.
    Screens::Add<视图_排行榜>(
        {.layout = "client/screens/competitive/Leaderboard.qml", .node = nodes::排行榜, .with = world});
    Screens::Add<视图_排位赛>({.layout = "client/screens/competitive/RankedMatch.qml", .node = nodes::排位赛});
    Screens::Add<视图_我是单挑王>({.layout = "client/screens/competitive/DuelKing.qml", .node = nodes::我是单挑王});
    Screens::Add<视图_诸侯混战>({.layout = "client/screens/competitive/LordsMelee.qml", .node = nodes::诸侯混战});
    Screens::Add<视图_个人联赛>({.layout = "client/screens/competitive/PersonalLeague.qml", .node = nodes::个人联赛});
    Screens::Add<视图_天梯赛>({.layout = "client/screens/competitive/Ladder.qml", .node = nodes::天梯赛});

    LeaderboardEntries::Show = [](uint8_t board) { 视图_排行榜::Show(static_cast<视图_排行榜::RankTypeCode>(board)); };
    LeaderboardEntries::ShowHeroRank = [](int32_t id) { 视图_排行榜::ShowHeroRank(id); };
}

}  // namespace vesk
