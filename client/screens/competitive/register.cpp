#include "client/screens/competitive/register.h"

#include "client/screens/competitive/achievement_panel.h"
#include "client/screens/competitive/bracket.h"
#include "client/screens/competitive/dungeons.h"
#include "client/screens/competitive/events.h"
#include "client/screens/competitive/ladder.h"
#include "client/screens/competitive/leaderboard.h"
#include "client/screens/competitive/main_city.h"
#include "client/screens/competitive/personal_league.h"
#include "client/screens/competitive/ranked_match.h"
#include "client/screens/competitive/tower.h"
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

    ScreenRequests::Answer<open::排行榜>([](const open::排行榜& request) { 视图_排行榜::Show(request.Board); });
    ScreenRequests::Answer<open::武将国服榜>(
        [](const open::武将国服榜& request) { 视图_排行榜::ShowHeroRank(request.AnimalType); });
    Screens::Add<视图_巅峰赛>({.layout = "client/screens/competitive/Bracket.qml", .node = nodes::巅峰赛});
    Screens::Add<视图_通天塔>({.layout = "client/screens/competitive/Tower.qml", .node = nodes::通天塔});
    Screens::Add<视图_成就面板>({.layout = "client/screens/competitive/AchievementPanel.qml", .node = nodes::成就面板});
    // The dungeons and the main city come with the world: the detail must hear its answer as soon as an entry is
    // tapped, and the city the story task that the world sends.
    Screens::Add<竖版_副本列表>(
        {.layout = "client/screens/competitive/DungeonList.qml", .node = nodes::副本, .with = world});
    Screens::Add<竖版_副本详情>(
        {.layout = "client/screens/competitive/DungeonDetail.qml", .node = nodes::副本详情, .with = world});
    Screens::Add<视图_主城>({.layout = "client/screens/competitive/MainCity.qml", .node = nodes::主城, .with = world});
}

}  // namespace vesk
