// The siege war on the battle server, as a player hears of it.

#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;

/// The demo character on the game and on the battle server.
struct SiegeClients {
    explicit SiegeClients(Sandbox& sandbox) : game(sandbox, "demo"), siege(sandbox.SiegeAddress()) {
        ParameterTable nine = BareClient::AuthArguments(sandbox.SignIn("demo"));
        nine.Remove(10);
        nine.Remove(11);
        siege.Ask(OperationCode::Auth, nine);
        siege.Ask(OperationCode::EnterGame, {{1, sandbox.Find().number}});
    }
    BareClient game, siege;
};

TEST(SandboxSiege, AGeneralMarchesOnACityIsSpedUpAndRecalled) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    SiegeClients demo(sandbox);
    demo.siege.Send(攻城战_城池列表, {{1, uint8_t{1}}});  // 扬州
    const auto cities = demo.siege.Await(SubEventCode::攻城战_城池列表).Rows(1);
    ASSERT_EQ(cities.size(), 2u);
    EXPECT_EQ(cities[0].Read<int16_t>(1), 2);

    demo.siege.Send(攻城战_我的武将);
    const auto mine = demo.siege.Await(SubEventCode::攻城战_我的武将).Rows(1);
    ASSERT_FALSE(mine.empty());
    const ObjectId general = mine[0].Read<ObjectId>(1);
    demo.siege.Send(攻城战_城池详情, {{1, int16_t{3}}});
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_城池详情).Read<int16_t>(8), 0);
    demo.siege.Send(攻城战_进攻, {{1, int16_t{3}}, {2, general}});
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_我的武将_更新).Read<uint8_t>(2), 1);  // 进攻中
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_进攻列表_添加).Read<ObjectId>(1), general);
    demo.siege.Send(攻城战_加速, {{1, general}});
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_我的武将_更新).Read<int16_t>(4), 3);
    sandbox.Call("skip-time", {{1, int64_t{4000}}});
    demo.siege.Await(SubEventCode::攻城战_进攻列表_更新);
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_我的武将_更新).Read<uint8_t>(2), 3);  // 已抵达
    // The city that the player has open counts the general among its attackers.
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_城池详情).Read<int16_t>(8), 1);

    demo.siege.Send(攻城战_撤退, {{1, general}});
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_我的武将_更新).Read<uint8_t>(2), 2);  // 返回中
    demo.siege.Send(攻城战_加速, {{1, general}});
    sandbox.Call("skip-time", {{1, int64_t{4000}}});
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_进攻列表_删除).Read<ObjectId>(1), general);
}

TEST(SandboxSiege, ACitysBattleIsWatchedAndReplayedOverTheBattleServer) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    SiegeClients demo(sandbox);
    demo.siege.Send(攻城战_观战, {{1, int16_t{3}}});
    EXPECT_EQ(demo.siege.Await(EventCode::FightChanelEvent).Read<uint8_t>(0), ToNumber(FightEventCode::BattleStart));

    demo.siege.Send(攻城战_城池战报, {{1, int16_t{3}}});
    const auto logs = demo.siege.Await(SubEventCode::攻城战_城池战报).Rows(1);
    ASSERT_EQ(logs.size(), 1u);
    demo.siege.Send(战斗_退出观战);
    demo.siege.Send(战斗_战斗录像, {{1, logs[0].Read<ObjectId>(1)}});
    EXPECT_TRUE(demo.siege.Await(SubEventCode::战斗_战斗录像).Get<List>(1).has_value());
}

TEST(SandboxSiege, TheBattleServerStopsAndStartsAgain) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    SiegeClients demo(sandbox);
    sandbox.StopBattleServer();
    EXPECT_EQ(demo.siege.AwaitEnd(), PeerStatus::DisconnectByServer);
    sandbox.StopBattleServer(false);
    SiegeClients again(sandbox);
    again.siege.Send(攻城战_城池列表_我的地盘);
    EXPECT_TRUE(again.siege.Await(SubEventCode::攻城战_城池列表).Rows(1).empty());
}

}  // namespace
}  // namespace vesk::test
