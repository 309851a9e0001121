// The game master's commands, as a client hears of them.

#include "shared/model/avatars.h"
#include "shared/protocol/messages/daily_checkin.h"
#include "shared/protocol/messages/leaderboards.h"
#include "shared/protocol/messages/lottery.h"
#include "shared/protocol/messages/teams.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;
using namespace std::chrono_literals;

struct Counts {
    int32_t total, online, offline;
    bool operator==(const Counts&) const = default;
};

Counts AskCounts(BareClient& admin) {
    admin.Send(管理员_获取在线人数);
    const ParameterTable push = admin.Await(SubEventCode::管理员_获取在线人数);
    return {push.Read<int32_t>(1), push.Read<int32_t>(2), push.Read<int32_t>(3)};
}

/// The robot tab's rows.
std::vector<ParameterTable> AwaitRobots(BareClient& admin) {
    std::vector<ParameterTable> rows;
    for (const Value& row : admin.Await(SubEventCode::管理员_机器人列表).Read<List>(1))
        rows.push_back(row.As<ParameterTable>().value());
    return rows;
}

/// Gives the position at which the client is told to show the hero.
Vector LoadMap(BareClient& client) {
    const ParameterTable map = client.Await(SubEventCode::加载地图);
    client.Send(地图加载完成);
    return map.Read<Vector>(2);
}

/// The avatar of this name in the next arrivals, and where it stands.
std::pair<MmoClientItem, Vector> AwaitArrival(BareClient& client, const std::string& name) {
    for (;;) {
        const ParameterTable arrival = client.Await(SubEventCode::Mmo_实例_添加);
        const auto avatar = arrival.Read<MmoClientItem>(1);
        if (avatar.Name == name) return {avatar, arrival.Read<Vector>(4)};
    }
}

/// What a board shows of a character: its score, or 0 when it has no line.
template <class Request, class Board>
int64_t BoardValue(BareClient& client, const std::string& name, auto member) {
    client.Send(Request::kCode);
    for (const auto& line : MessageContract::Read<Board>(client.Await(Board::kCode)).Lines) {
        if (line.PlayerName == name) return line.*member;
    }
    return 0;
}

class SandboxRobots : public testing::Test {
protected:
    SandboxRobots() {
        sandbox.Call("empty-streets");
        beside = LoadMap(admin);
        LoadMap(viewer);
        admin.Send(管理员_机器人列表);
        const ParameterTable row = AwaitRobots(admin).front();
        id = row.Read<ObjectId>(1);
        name = row.Read<std::string>(3);
    }

    Sandbox sandbox;
    BareClient admin{sandbox, "admin"}, viewer{sandbox, "demo"};
    Vector beside;
    ObjectId id;
    std::string name;
};

TEST_F(SandboxRobots, EachCommandLeavesTheRobotWhereTheWorldTheCountsAndTheBoardsSeeIt) {
    const Counts before = AskCounts(admin);
    EXPECT_EQ(before.total, before.online + before.offline);
    struct Row {
        OperationEventCode command;
        /// What the player beside the game master sees of the robot.
        std::optional<SubEventCode> seen;
        bool online;
        /// Whether the game master's team, when it changes, takes the robot in.
        std::optional<bool> in_team;
        int32_t league_score;
        uint8_t tower_floor;
    };
    const Row rows[] = {
        {管理员_机器人上线, SubEventCode::Mmo_实例_添加, true, {}, 0, 0},
        {管理员_机器人移动, SubEventCode::Mmo_实例_移动, true, {}, 0, 0},
        {管理员_机器人组队, {}, true, true, 0, 0},
        {管理员_机器人参加联赛, {}, true, {}, 1000, 0},
        {管理员_机器人通天塔加层, {}, true, {}, 1000, 1},
        {管理员_机器人通天塔加层, {}, true, {}, 1000, 2},
        {管理员_机器人通天塔减层, {}, true, {}, 1000, 1},
        {管理员_机器人退出联赛, {}, true, {}, 0, 1},
        {管理员_机器人离队, {}, true, false, 0, 1},
        {管理员_机器人下线, SubEventCode::Mmo_实例_删除, false, {}, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.command));
        admin.Send(row.command, row.command == 管理员_机器人移动 ? ParameterTable{} : ParameterTable{{1, id}});
        if (row.command != 管理员_机器人移动) EXPECT_EQ(AwaitRobots(admin).front().Read<bool>(6), row.online);
        if (row.seen == SubEventCode::Mmo_实例_添加) {
            const auto [avatar, position] = AwaitArrival(viewer, name);
            EXPECT_EQ(avatar.Id, id);
            EXPECT_FLOAT_EQ(Vector::Distance(position, beside), 4);
        } else if (row.seen) {
            EXPECT_EQ(viewer.Await(*row.seen).Read<ObjectId>(1), id);
        }
        if (row.in_team) {
            const auto team = MessageContract::Read<push::队伍_全队信息>(admin.Await(SubEventCode::队伍_全队信息));
            EXPECT_EQ(std::ranges::find(team.Members, id, &TeamMemberRow::Id) != team.Members.end(), *row.in_team);
        }
        EXPECT_EQ(AskCounts(admin), (Counts{before.total, before.online + row.online, before.offline - row.online}));
        EXPECT_EQ((BoardValue<request::排行榜_个人联赛榜, push::排行榜_个人联赛榜>(admin, name,
                                                                                   &LeagueScoreRankItem::LeagueScore)),
                  row.league_score);
        EXPECT_EQ((BoardValue<request::排行榜_通天塔排行榜, push::排行榜_通天塔排行榜>(admin, name,
                                                                                       &TowerFloorRankItem::Floor)),
                  row.tower_floor);
    }
}

TEST_F(SandboxRobots, APlayerWhoComesLaterFindsTheRobotWhereItWalked) {
    admin.Send(管理员_机器人上线, {{1, id}});
    admin.Send(管理员_机器人移动);
    const Vector stop = viewer.Await(SubEventCode::Mmo_实例_移动).Read<Vector>(2);
    BareClient later{sandbox, "friend"};
    LoadMap(later);
    EXPECT_EQ(AwaitArrival(later, name).second, stop);

    // Only a game master commands robots, and a robot is where it is only once.
    viewer.Send(管理员_机器人下线, {{1, id}});
    EXPECT_EQ(viewer.AwaitToast(), "你没有管理员权限");
    admin.Send(管理员_机器人上线, {{1, id}});
    while (admin.AwaitToast() != name + "已经在线") {
    }
}

TEST_F(SandboxRobots, APossessionThatTheSandboxCantMakeIsRefusedAndChangesNothing) {
    admin.Send(管理员_机器人附身, {{1, id}});
    EXPECT_EQ(admin.AwaitToast(), name + "不能附身：沙盒不会把你的连接交给机器人");
    admin.Send(管理员_机器人列表);
    EXPECT_FALSE(AwaitRobots(admin).front().Read<bool>(6));
}

TEST_F(SandboxRobots, ACreatedRobotCountsAsAnOfflinePlayer) {
    const Counts before = AskCounts(admin);
    admin.Send(管理员_创建机器人, {{1, std::string("铁甲")}, {2, uint8_t{1}}});
    AwaitRobots(admin);
    EXPECT_EQ(AskCounts(admin), (Counts{before.total + 1, before.online, before.offline + 1}));
    admin.Send(管理员_创建机器人, {{1, std::string("铁甲")}, {2, uint8_t{1}}});
    while (admin.AwaitToast() != "这个名字已经有人用了") {
    }
}

TEST(SandboxAdmin, AGameMasterAloneRefreshesTheDaysDrawsAndTheSignInCalendar) {
    Sandbox sandbox;
    BareClient admin{sandbox, "admin"}, player{sandbox, "demo"};
    const auto ring = [&] {
        return MessageContract::Read<push::福利_抽奖_奖品列表>(admin.Await(SubEventCode::福利_抽奖_奖品列表));
    };
    admin.Send(福利_抽奖_单次抽奖, {{1, false}});
    EXPECT_FALSE(ring().Free);
    admin.Send(福利_抽奖_强制刷新);
    const auto refreshed = ring();
    EXPECT_TRUE(refreshed.Free);
    EXPECT_EQ(refreshed.TodayAmount, 0);

    // A ready-made character is well into its period; the reset starts a new one today.
    admin.Send(福利_签到_测试重置);
    const auto calendar =
        MessageContract::Read<push::福利_签到_奖励列表>(admin.Await(SubEventCode::福利_签到_奖励列表));
    EXPECT_EQ(calendar.CheckinAmount, 0);
    ASSERT_FALSE(calendar.Days.empty());
    EXPECT_EQ(calendar.Days.front().Status, DailyCheckinStatus::可签到);

    for (const OperationEventCode code : {福利_抽奖_强制刷新, 福利_签到_测试重置}) {
        player.Send(code);
        EXPECT_EQ(player.AwaitToast(), "你没有管理员权限");
    }
}

// The game master's codes say what they did: the tables are not read again, and the helping hand on the market lists
// again what the residents no longer offer.
TEST(SandboxAdmin, TheGameMastersCodesSayWhatTheyDid) {
    Sandbox sandbox;
    BareClient admin{sandbox, "admin"}, buyer{sandbox, "demo"};
    admin.Send(管理员_刷新配置文件, {{1, sandbox.Find("太史令").number}});
    EXPECT_EQ(admin.AwaitToast(), "沙盒只在启动时读取配置文件，这次没有重新读取");

    const auto help = [&](const std::string& server, const std::string& group) {
        admin.Send(管理员_辅助上架, {{1, server}, {2, group}});
        return admin.AwaitToast();
    };
    const auto on_sale = [&] {
        buyer.Send(交易_商品列表, {{1, int16_t{100}}, {2, 1}});  // the first category
        return buyer.Await(SubEventCode::交易_商品列表).Rows(1).size();
    };
    EXPECT_EQ(help("洛阳", ""), "没有名为洛阳的服务器");
    EXPECT_EQ(help("桃园结义", "掌上江山"), "桃园结义不在掌上江山中");
    EXPECT_EQ(help("桃园结义", "群雄逐鹿"), "桃园结义：居民的货品都在架上");
    const size_t offered = on_sale();
    ASSERT_GT(offered, 0u);
    // A day on, the residents' offers have expired, until the game master lends a hand.
    sandbox.SkipTime(25h);
    EXPECT_EQ(on_sale(), 0u);
    EXPECT_THAT(help("桃园结义", ""), testing::MatchesRegex("桃园结义：居民重新上架了[0-9]+件货品"));
    EXPECT_GE(on_sale(), offered);
    buyer.Send(管理员_辅助上架, {{1, std::string("桃园结义")}, {2, std::string()}});
    EXPECT_EQ(buyer.AwaitToast(), "你没有管理员权限");
}

}  // namespace
}  // namespace vesk::test
