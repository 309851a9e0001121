// The game masters' robots: characters that no client plays. They are kept among the players, so that the world,
// the teams, the league and the boards take them in as they take in anyone; a robot online stands on a map, where
// the players there see it arrive, walk and leave.

#include "sandbox/features/robots.h"

#include "sandbox/core/realms.h"
#include "sandbox/feature.h"
#include "sandbox/features/admin.h"
#include "sandbox/features/leaderboards.h"
#include "sandbox/features/teams.h"
#include "sandbox/features/world.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/world.h"
#include "shared/protocol/messages/admin.h"
#include "shared/protocol/messages/world.h"

namespace vesk::sandbox {
namespace {

/// Robots belong to this account, which no one can sign in to.
constexpr int32_t kRobotAccount = -1;
/// A robot put online stands this far from the game master, so that both names can be read.
constexpr float kBeside = 4;
/// A robot's walk ends on the roads, at one of its map's free points within these distances.
constexpr float kShortestWalk = 6;
constexpr float kLongestWalk = 24;
constexpr int32_t kLeagueEntryScore = 1000;
constexpr uint8_t kTopFloor = 255;

struct Presence {
    static constexpr auto kSavedAs = "robot";
    bool online = false;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Presence, online)
};

std::vector<Player*> Robots() {
    std::vector<Player*> robots;
    for (Player& player : Players()) {
        if (player.account_id == kRobotAccount) robots.push_back(&player);
    }
    return robots;
}

bool IsOnline(Player& robot) {
    return robot.State<Presence>().online;
}

/// The players of the robot's game server whose clients show its map.
template <DeclaredPush Message>
void TellViewers(Player& robot, Message news) {
    news.Id = robot.Id();
    for (Player* viewer : PlayersOn(PlaceOf(robot).map_id)) {
        if (viewer->realm_id == robot.realm_id) viewer->Push(news);
    }
}

void Arrive(Player& robot) {
    const Place place = PlaceOf(robot);
    for (Player* viewer : PlayersOn(place.map_id)) {
        if (viewer->realm_id == robot.realm_id) ShowAvatar(*viewer, AvatarOf(robot), place);
    }
}

Place BesideOf(Player& game_master) {
    Place place = PlaceOf(game_master);
    const auto map = MetaTable<MapObject>::ById(place.map_id);
    place.position.X += kBeside;
    if (map && place.position.X > map->Size.X) place.position.X -= 2 * kBeside;
    return place;
}

/// The first of the map's free points at a walk's distance; none if the robot stands where none is.
std::optional<Vector> NextStop(Player& robot) {
    const Place place = PlaceOf(robot);
    const auto map = MetaTable<MapObject>::ById(place.map_id);
    if (!map) return std::nullopt;
    for (const Vector stop : map->FreeRegion) {
        const float walk = Vector::Distance(stop, place.position);
        if (walk >= kShortestWalk && walk <= kLongestWalk) return stop;
    }
    return std::nullopt;
}

void SendRobots(Player& player) {
    std::vector<RobotRow> rows;
    for (Player* robot : Robots()) {
        rows.push_back({.Id = robot->Id(),
                        .CharacterId = robot->class_id,
                        .Name = robot->name,
                        .Level = robot->level,
                        .Power = robot->level * 1000 + StandingOf(*robot).tower_floor * 10,
                        .Online = IsOnline(*robot),
                        .PlayerId = robot->number});
    }
    player.Push(push::管理员_机器人列表{.Robots = rows});
}

Player& RobotOf(const ObjectId& id) {
    Player* robot = FindPlayer(id);
    Require(robot && robot->account_id == kRobotAccount, "没有这个机器人");
    return *robot;
}

Player& MakeRobot(const std::string& name, uint8_t class_id, int32_t level) {
    Player& robot = AddPlayer(kRobotAccount, HomeRealm().id, name, class_id, level);
    StandingOf(robot);
    return robot;
}

/// A command on one robot, for game masters alone: the robot is changed, the game master told, the list sent again.
template <class Request>
void OnRobot(std::function<std::string(Player& game_master, Player& robot)> change) {
    OnRequest([change](Player& player, const Request& request) {
        RequireGameMaster(player);
        Player& robot = RobotOf(request.RobotId);
        Toast(player, robot.name + change(player, robot));
        SendRobots(player);
    });
}

std::string GoOnline(Player& game_master, Player& robot) {
    Require(!IsOnline(robot), robot.name + "已经在线");
    robot.realm_id = game_master.realm_id;
    Transport(robot, BesideOf(game_master));
    robot.State<Presence>().online = true;
    Arrive(robot);
    return "已上线";
}

std::string GoOffline(Player&, Player& robot) {
    Require(IsOnline(robot), robot.name + "不在线");
    robot.State<Presence>().online = false;
    TellViewers(robot, push::Mmo_实例_删除{});
    return "已下线";
}

/// Each robot online walks on to the next free point of its map.
void Walk(Player& player) {
    RequireGameMaster(player);
    int walking = 0;
    for (Player* robot : Robots()) {
        if (!IsOnline(*robot)) continue;
        const std::optional<Vector> stop = NextStop(*robot);
        if (!stop) continue;
        Transport(*robot, {PlaceOf(*robot).map_id, *stop});
        TellViewers(*robot, push::Mmo_实例_移动{.Destination = *stop});
        ++walking;
    }
    Toast(player, walking > 0 ? Format("{0}个机器人开始移动", walking) : "没有可以移动的机器人");
}

std::string JoinTeam(Player& game_master, Player& robot) {
    JoinTeamOf(game_master, robot);
    return "加入了你的队伍";
}

std::string QuitTeam(Player&, Player& robot) {
    Require(IsInTeam(robot), robot.name + "不在队伍中");
    LeaveTeam(robot);
    return "已离队";
}

std::string EnterLeague(Player&, Player& robot) {
    int32_t& score = StandingOf(robot).league_score;
    Require(score == 0, robot.name + "已经在联赛中");
    score = kLeagueEntryScore;
    return "已参加联赛";
}

std::string QuitLeague(Player&, Player& robot) {
    int32_t& score = StandingOf(robot).league_score;
    Require(score > 0, robot.name + "不在联赛中");
    score = 0;
    return "已退出联赛";
}

std::string ClimbTower(Player& robot, int step) {
    uint8_t& floor = StandingOf(robot).tower_floor;
    Require(step > 0 ? floor < kTopFloor : floor > 0, robot.name + (step > 0 ? "已在通天塔顶层" : "还没有登上通天塔"));
    floor = static_cast<uint8_t>(floor + step);
    return floor > 0 ? "登上通天塔第" + std::to_string(floor) + "层" : "退出了通天塔";
}

void Create(Player& player, const request::管理员_创建机器人& request) {
    RequireGameMaster(player);
    Require(!request.Name.empty() && request.Name.size() <= 36, "机器人的名字应有1到12个字");
    Require(!FindPlayer(request.Name), "这个名字已经有人用了");
    Need(MetaTable<CharacterObject>::ById(request.CharacterId), "没有这种角色");
    MakeRobot(request.Name, request.CharacterId, 1);
    Toast(player, "机器人" + request.Name + "已创建");
    SendRobots(player);
}

const Feature robots([] {
    if (Robots().empty()) {
        MakeRobot("机甲一号", 1, 30);
        MakeRobot("机甲二号", 2, 45);
        MakeRobot("机甲三号", 3, 60);
    }
    OnAvatarsWanted([](Player& viewer, uint8_t map_id) {
        for (Player* robot : Robots()) {
            const Place place = PlaceOf(*robot);
            if (IsOnline(*robot) && place.map_id == map_id && robot->realm_id == viewer.realm_id)
                ShowAvatar(viewer, AvatarOf(*robot), place);
        }
    });
    OnRequest<request::管理员_机器人列表>([](Player& player) {
        RequireGameMaster(player);
        SendRobots(player);
    });
    OnRequest(Create);
    OnRequest<request::管理员_机器人移动>(Walk);
    // A robot has no client to hand over, and the game master's connection stays the game master's: nothing is
    // changed, and the game master is told so.
    OnRobot<request::管理员_机器人附身>([](Player&, Player& robot) -> std::string {
        throw Refusal(robot.name + "不能附身：沙盒不会把你的连接交给机器人");
    });
    OnRobot<request::管理员_机器人上线>(GoOnline);
    OnRobot<request::管理员_机器人下线>(GoOffline);
    OnRobot<request::管理员_机器人组队>(JoinTeam);
    OnRobot<request::管理员_机器人离队>(QuitTeam);
    OnRobot<request::管理员_机器人参加联赛>(EnterLeague);
    OnRobot<request::管理员_机器人退出联赛>(QuitLeague);
    OnRobot<request::管理员_机器人通天塔加层>([](Player&, Player& robot) { return ClimbTower(robot, 1); });
    OnRobot<request::管理员_机器人通天塔减层>([](Player&, Player& robot) { return ClimbTower(robot, -1); });
});

}  // namespace

int32_t RobotsOnline() {
    const std::vector<Player*> robots = Robots();
    return static_cast<int32_t>(std::ranges::count_if(robots, [](Player* robot) { return IsOnline(*robot); }));
}

}  // namespace vesk::sandbox
