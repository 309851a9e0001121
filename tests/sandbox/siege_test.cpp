// The siege war on the battle server, as a player hears of it.

#include "foundation/text/format.h"
#include "shared/codes/territory_codes.h"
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
    /// Asks to hurry the general, agrees to the price once it is asked, and waits until the general is hurried.
    void SpeedUp(const ObjectId& general) {
        siege.Send(OperationEventCode::攻城战_加速, {{1, general}});
        game.Await(EventCode::OpenConfirmPanelEvent);
        game.Send(OperationCode::ConfirmOperation, {{1, true}});
        EXPECT_EQ(siege.Await(SubEventCode::攻城战_我的武将_更新).Read<int16_t>(4), 3);
    }
    /// Sends the first general against the city and lets it reach the walls, where the city's battle is fought. Gives
    /// the general's row.
    ParameterTable Besiege(Sandbox& sandbox, int16_t city) {
        siege.Send(攻城战_我的武将);
        const ParameterTable general = siege.Await(SubEventCode::攻城战_我的武将).Rows(1).at(0);
        siege.Send(攻城战_进攻, {{1, city}, {2, general[1]}});
        siege.Await(SubEventCode::攻城战_我的武将_更新);
        sandbox.Call("skip-time", {{1, int64_t{301000}}});
        EXPECT_EQ(siege.Await(SubEventCode::攻城战_我的武将_更新).Read<uint8_t>(2), 3);  // 已抵达
        return general;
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
    demo.SpeedUp(general);
    sandbox.Call("skip-time", {{1, int64_t{4000}}});
    demo.siege.Await(SubEventCode::攻城战_进攻列表_更新);
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_我的武将_更新).Read<uint8_t>(2), 3);  // 已抵达
    // The city that the player has open counts the general among its attackers.
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_城池详情).Read<int16_t>(8), 1);

    demo.siege.Send(攻城战_撤退, {{1, general}});
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_我的武将_更新).Read<uint8_t>(2), 2);  // 返回中
    demo.SpeedUp(general);
    sandbox.Call("skip-time", {{1, int64_t{4000}}});
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_进攻列表_删除).Read<ObjectId>(1), general);
}

// A city's battle is the one fought at its walls: none while nobody stands there, and then the generals there against
// its holder's first three, whom the city's screens count; the log tells how it ended.
TEST(SandboxSiege, ACitysBattleIsTheOneAtItsWallsWatchedAndReplayedOverTheBattleServer) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    SiegeClients demo(sandbox);
    demo.siege.Send(攻城战_观战, {{1, int16_t{3}}});
    EXPECT_EQ(demo.siege.AwaitToast(), "柴桑现在没有战斗");
    demo.siege.Send(攻城战_城池战报, {{1, int16_t{3}}});
    EXPECT_TRUE(demo.siege.Await(SubEventCode::攻城战_城池战报).Rows(1).empty());
    // A resident holds 柴桑, with three generals at its walls.
    demo.siege.Send(攻城战_城池详情, {{1, int16_t{3}}});
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_城池详情).Read<int16_t>(6), 3);
    demo.siege.Send(攻城战_获取战力排名, {{1, int16_t{3}}});
    const auto ranks = demo.siege.Await(SubEventCode::攻城战_占城武将战力排名).Rows(1);
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].Read<uint8_t>(3), 3);
    EXPECT_GT(ranks[0].Read<int32_t>(4), 0);

    const ParameterTable general = demo.Besiege(sandbox, 3);
    demo.siege.Send(攻城战_观战, {{1, int16_t{3}}});
    const ParameterTable start = demo.siege.Await(EventCode::FightChanelEvent);
    EXPECT_EQ(start.Read<uint8_t>(0), ToNumber(FightEventCode::BattleStart));
    std::vector<std::string> attackers;
    for (const Value& unit : start.Get<List>(6).value_or(List{})) {
        const ParameterTable snapshot = unit.As<ParameterTable>().value_or(ParameterTable{});
        if (snapshot.Read<BattleUnitId>(1).Camp == BattleCamp::红方) attackers.push_back(snapshot.Read<std::string>(2));
    }
    EXPECT_EQ(attackers, std::vector{general.Read<std::string>(3)});  // the general sent, and not the hero

    demo.siege.Send(攻城战_城池战报, {{1, int16_t{3}}});
    const auto logs = demo.siege.Await(SubEventCode::攻城战_城池战报).Rows(1);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_THAT(logs[0].Read<std::string>(2),
                testing::MatchesRegex(".*进攻柴桑，(击败了.*|.*守住了城池|与.*不分胜负)"));
    demo.siege.Send(战斗_退出观战);
    demo.siege.Send(战斗_战斗录像, {{1, logs[0].Read<ObjectId>(1)}});
    EXPECT_TRUE(demo.siege.Await(SubEventCode::战斗_战斗录像).Get<List>(1).has_value());

    // Once the general has left the walls there is nothing to watch, and the log keeps what was fought.
    demo.siege.Send(攻城战_撤退, {{1, general[1]}});
    demo.siege.Await(SubEventCode::攻城战_我的武将_更新);
    demo.siege.Send(攻城战_观战, {{1, int16_t{3}}});
    EXPECT_EQ(demo.siege.AwaitToast(), "柴桑现在没有战斗");
    demo.siege.Send(攻城战_城池战报, {{1, int16_t{3}}});
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_城池战报).Rows(1).size(), 1u);
}

// 柴桑 asks for power from 2000 to 30000 and 200 grain an attack; 建业 for 10000 and more.
TEST(SandboxSiege, AnAttackMeetsTheCitysConditionsPaysItsGrainAndFightsForTheFaction) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    SiegeClients demo(sandbox);
    sandbox.Call("join-faction", {{1, std::string("桃园结义")}});
    demo.siege.Send(攻城战_我的武将);
    const auto mine = demo.siege.Await(SubEventCode::攻城战_我的武将).Rows(1);
    ASSERT_GE(mine.size(), 2u);
    const ObjectId general = mine[0].Read<ObjectId>(1), second = mine[1].Read<ObjectId>(1);
    ASSERT_GE(mine[0].Read<int32_t>(8), 2000);
    ASSERT_LT(mine[0].Read<int32_t>(8), 10000);
    const auto attack = [&](int16_t city, const ObjectId& id) { demo.siege.Send(攻城战_进攻, {{1, city}, {2, id}}); };

    sandbox.Call("siege-grain", {{1, int32_t{199}}});
    attack(3, general);
    EXPECT_EQ(demo.siege.AwaitToast(), "粮食不足200，不能出征");
    sandbox.Call("siege-grain", {{1, int32_t{1000}}});
    attack(2, general);
    EXPECT_EQ(demo.siege.AwaitToast(), "武将战力不足10000，不能进攻建业");

    attack(3, general);
    EXPECT_EQ(demo.siege.Await(SubEventCode::货币_更新粮食).Read<int32_t>(1), 800);
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_进攻列表_添加).Read<std::string>(7), "桃园结义");
    attack(3, second);
    EXPECT_EQ(demo.siege.Await(SubEventCode::货币_更新粮食).Read<int32_t>(1), 600);
}

// The list and the detail tell one status of a city: it is fought over while any general stands at its walls, and
// the list hears of it as that starts and ends.
TEST(SandboxSiege, ACitysStatusIsOneOnEveryScreenAndItsRowFollowsIt) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    SiegeClients demo(sandbox);
    demo.siege.Send(攻城战_我的武将);
    const ObjectId general = demo.siege.Await(SubEventCode::攻城战_我的武将).Rows(1).at(0).Read<ObjectId>(1);
    demo.siege.Send(攻城战_进攻, {{1, int16_t{3}}, {2, general}});
    demo.siege.Await(SubEventCode::攻城战_我的武将_更新);  // on its way, before time runs
    sandbox.Call("skip-time", {{1, int64_t{301000}}});
    const ParameterTable fought = demo.siege.Await(SubEventCode::攻城战_城池列表_更新);
    EXPECT_EQ(fought.Read<int16_t>(1), 3);
    EXPECT_EQ(fought.Read<uint8_t>(2), ToNumber(CityStatus::战斗中));
    demo.siege.Send(攻城战_城池列表, {{1, uint8_t{1}}});
    const auto cities = demo.siege.Await(SubEventCode::攻城战_城池列表).Rows(1);
    ASSERT_EQ(cities.size(), 2u);
    EXPECT_EQ(cities[1].Read<int16_t>(1), 3);
    EXPECT_EQ(cities[1].Read<uint8_t>(2), ToNumber(CityStatus::战斗中));
    demo.siege.Send(攻城战_城池详情, {{1, int16_t{3}}});
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_城池详情).Read<uint8_t>(2), ToNumber(CityStatus::战斗中));

    demo.siege.Send(攻城战_撤退, {{1, general}});
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_城池列表_更新).Read<uint8_t>(2), ToNumber(CityStatus::空闲中));
    demo.siege.Send(攻城战_城池详情, {{1, int16_t{3}}});
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_城池详情).Read<uint8_t>(2), ToNumber(CityStatus::空闲中));
}

// The server names the price before it takes it; a no leaves the general on its way and the purse as it was.
TEST(SandboxSiege, ASpeedUpIsPricedAndAskedForBeforeItIsCharged) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    SiegeClients demo(sandbox);
    demo.siege.Send(攻城战_我的武将);
    const ParameterTable row = demo.siege.Await(SubEventCode::攻城战_我的武将).Rows(1).at(0);
    const ObjectId general = row.Read<ObjectId>(1);
    demo.siege.Send(攻城战_进攻, {{1, int16_t{3}}, {2, general}});
    demo.siege.Await(SubEventCode::攻城战_我的武将_更新);
    const int64_t gold = demo.game.Await(SubEventCode::货币_更新).Read<int64_t>(3);  // as the grain was paid
    for (const bool accepted : {false, true}) {
        demo.siege.Send(攻城战_加速, {{1, general}});
        // Five minutes of the way saved.
        EXPECT_EQ(demo.game.Await(EventCode::OpenConfirmPanelEvent).Read<std::string>(1),
                  Format("花费10元宝，让{0}3秒后到达？", row.Read<std::string>(3)));
        demo.game.Send(OperationCode::ConfirmOperation, {{1, accepted}});
    }
    // Balances come with other news too: the first that differs is the charge.
    int64_t charged = gold;
    while (charged == gold) charged = demo.game.Await(SubEventCode::货币_更新).Read<int64_t>(3);
    EXPECT_EQ(charged, gold - 10);
    EXPECT_EQ(demo.siege.Await(SubEventCode::攻城战_我的武将_更新).Read<int16_t>(4), 3);
}

// 柴桑 makes one 精铁锭 each half hour, up to 24: its holder takes what was made, and nobody else takes anything.
TEST(SandboxSiege, TheHolderCollectsWhatTheCityMade) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    SiegeClients demo(sandbox);
    // A refusal answers on the battle server's connection; the news of what was taken comes on the game's.
    const auto collect = [&](bool taken = false) {
        demo.siege.Send(攻城战_领取奖励, {{1, int16_t{3}}});
        return (taken ? demo.game : demo.siege).AwaitToast();
    };
    EXPECT_EQ(collect(), "只有城主才能领取奖励");
    sandbox.Call("siege-hold", {{1, int16_t{3}}});
    EXPECT_EQ(collect(), "奖励还在产出中");
    sandbox.Call("skip-time", {{1, int64_t{3 * 1800 * 1000 + 1000}}});
    EXPECT_EQ(collect(true), "领取了城池奖励：精铁锭×3");
    demo.siege.Await(SubEventCode::攻城战_领取奖励);
    EXPECT_EQ(collect(), "奖励还在产出中");
    sandbox.Call("skip-time", {{1, int64_t{30 * 1800 * 1000}}});
    EXPECT_EQ(collect(true), "领取了城池奖励：精铁锭×24");  // the stock is full
}

// A client drops the map's avatars while a battle runs, so the end of a battle watched over the battle server must
// reach it ahead of them, on the connection that brings them: whether the player leaves or the battle runs out.
TEST(SandboxSiege, AWatchedBattlesEndComesBeforeTheAvatarsThatFollowIt) {
    for (const bool leaves : {true, false}) {
        SCOPED_TRACE(leaves ? "leaves" : "runs out");
        const TemporaryDirectory data;
        Sandbox sandbox(data.Path());
        SiegeClients demo(sandbox);
        demo.game.Await(SubEventCode::加载地图);
        demo.game.Send(地图加载完成);
        demo.game.Await(SubEventCode::Mmo_实例_添加);  // someone is about
        demo.Besiege(sandbox, 3);
        demo.siege.Send(攻城战_观战, {{1, int16_t{3}}});
        demo.siege.Await(EventCode::FightChanelEvent);
        demo.game.Await(SubEventCode::Mmo_显示战斗);
        const size_t watching = demo.game.Arrivals().size();
        if (leaves) {
            // As the client says it: on the game's connection first.
            demo.game.Send(战斗_退出观战);
            demo.siege.Send(战斗_退出观战);
        } else {
            for (int round = 0; round < 100; ++round) demo.siege.Send(OperationCode::SetBattleVideoDone);
        }
        EXPECT_EQ(demo.game.Await(EventCode::FightChanelEvent).Read<uint8_t>(0), ToNumber(FightEventCode::BattleEnd));
        demo.game.Await(SubEventCode::Mmo_显示战斗);
        // Where each came first since the battle began.
        const auto first = [&](PushCode code) {
            const std::vector<PushCode>& all = demo.game.Arrivals();
            return std::find(all.begin() + static_cast<ptrdiff_t>(watching), all.end(), code) - all.begin();
        };
        const PushCode avatar = SubEventCode::Mmo_实例_添加;
        while (first(avatar) == std::ssize(demo.game.Arrivals())) demo.game.Await(avatar);
        EXPECT_LT(first(EventCode::FightChanelEvent), first(avatar));
    }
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
